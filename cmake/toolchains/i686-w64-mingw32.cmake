# 32-bit Windows with Debian's g++-mingw-w64-i686-posix, run under wine
# (wine32:i386).
set(processor i686)
include(${CMAKE_CURRENT_LIST_DIR}/w64-mingw32.cmake)
# Doubles in SSE2 registers, as strlib's own are: the tests' reference
# values are then rounded once per step, as atof's are.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
