# 64-bit ARM Linux, cross-built on a Debian machine from its multiarch packages:
# crossbuild-essential-arm64 for the compilers, the :arm64 -dev packages for the libraries (they
# install beside the machine's own, under /usr/lib/aarch64-linux-gnu), and qemu-user-static to run
# what was built. `./tools/setup.sh arm64` installs all of them.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The libraries live in the machine's own tree, in the target's multiarch folders: CMake's searches
# take /usr/lib/aarch64-linux-gnu for the architecture above, pkg-config only the target's files.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# Tests (and the test discovery) run the built programs through user-mode emulation. -L / makes the
# emulator take the target's dynamic loader and libraries from the machine's own multiarch folders;
# the cross toolchain's folder holds a second loader, under which every thread start hangs.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static;-L;/)
