#!/usr/bin/env bash
# Sets everything up, then builds the game and runs every test three ways, each in its own folder:
#   san    with AddressSanitizer and UndefinedBehaviorSanitizer, lightly optimised    build-test/
#   opt    optimised, in the build type of the game itself (RelWithDebInfo)           build-opt/
#   arm64  cross-built for 64-bit ARM (optimised, no sanitizers), every test run
#          under qemu's user-mode emulation                                          build-arm64/
# With arguments, only the ways named (e.g. `./tools/test.sh opt`). Every way runs even when one
# before it failed; the exit status is 0 only when every way built and passed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

ways=("$@")
[ ${#ways[@]} -eq 0 ] && ways=(san opt arm64)
setup=()
for way in "${ways[@]}"; do
  case "$way" in
    san | opt) ;;
    arm64) setup=(arm64) ;;
    *) echo "test.sh: unknown way \"$way\" (san, opt, arm64)" >&2; exit 2 ;;
  esac
done
"$root/tools/setup.sh" "${setup[@]}"

# Builds take ninja's own number of jobs and tests one per processor, unless the environment's
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL say otherwise.
tests_jobs="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
common=(-G Ninja)
if command -v ccache >/dev/null 2>&1; then
  common+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

summary=()
failed=0
# run <way> <build folder> <cmake options...>: configures, builds everything, runs every test.
run() {
  local way="$1" build="$root/$2" start built status=passed
  shift 2
  echo "=== $way: $build"
  start=$SECONDS
  if cmake -S "$root" -B "$build" "${common[@]}" "$@" && cmake --build "$build"; then
    built=$SECONDS
    ctest --test-dir "$build" --output-on-failure -j "$tests_jobs" || status=failed
  else
    built=$SECONDS
    status="failed to build"
  fi
  [ "$status" = passed ] || failed=1
  summary+=("$way: $status (build $((built - start)) s, tests $((SECONDS - built)) s)")
}

for way in "${ways[@]}"; do
  case "$way" in
    san) run san build-test -DCMAKE_BUILD_TYPE=Debug -DSNACK_SANITIZE=ON ;;
    opt) run opt build-opt -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSNACK_SANITIZE=OFF ;;
    arm64)
      run arm64 build-arm64 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSNACK_SANITIZE=OFF -DSNACK_BENCH=OFF
      ;;
  esac
done
printf '%s\n' "${summary[@]}"
exit "$failed"
