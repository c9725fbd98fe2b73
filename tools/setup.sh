#!/usr/bin/env bash
# Installs what the build needs on a Debian machine (non-interactive, idempotent).
#   tools/setup.sh          the game's own build: compilers, libraries, test and benchmark libraries
#   tools/setup.sh arm64    also the cross build for 64-bit ARM: Debian's arm64 architecture, its
#                           cross compilers, the :arm64 libraries and qemu to run what was built
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-sil-andika fonts-quicksand
)
# The same libraries for the target (nlohmann-json is headers only, shared by both). JACK comes
# along with SDL2's audio: named, its arm64 package is the same flavour as the machine's own, and
# the install resolves.
arm64_packages=(
  crossbuild-essential-arm64 qemu-user-static
  libsdl2-dev:arm64 libsdl2-image-dev:arm64 libsdl2-ttf-dev:arm64 libsdl2-mixer-dev:arm64 libvorbis-dev:arm64
  libbox2d-dev:arm64 libsqlite3-dev:arm64 libsodium-dev:arm64
  libgtest-dev:arm64 libgmock-dev:arm64 libjack-dev:arm64
)
arm64=0
for way in "$@"; do
  case "$way" in
    arm64) arm64=1 ;;
    *) echo "setup.sh: unknown argument \"$way\" (only arm64)" >&2; exit 2 ;;
  esac
done

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
updated=0
# Installs those of the named packages that are not installed yet.
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  if [ "$updated" -eq 0 ]; then
    $SUDO apt-get update -qq
    updated=1
  fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing "${packages[@]}"
if [ "$arm64" -eq 1 ]; then
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $SUDO dpkg --add-architecture arm64
    updated=0  # the package lists must now be read again, with arm64's
  fi
  install_missing "${arm64_packages[@]}"
fi

# Art: the emoji set comes pinned from npm; the extracted pictures are committed, so a machine
# without node still builds and only this refresh is skipped.
root="$(cd "$(dirname "$0")/.." && pwd)"
if command -v npm >/dev/null 2>&1; then
  "$root/tools/art/setup.sh" >/dev/null || echo "art setup failed; using the committed pictures" >&2
else
  echo "npm not found; using the committed pictures" >&2
fi
