# 32-bit x86 Linux with Debian's g++-i686-linux-gnu. An x86-64 kernel runs
# the programs itself, started through the target's own dynamic linker;
# qemu-i386 hangs in fork(), which the tests' child processes need.
set(processor i686)
set(emulator /usr/i686-linux-gnu/lib/ld-linux.so.2 --library-path /usr/i686-linux-gnu/lib)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
# Doubles in SSE2 registers, as strlib's own are: the tests' reference
# values are then rounded once per step, as atof's are.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
