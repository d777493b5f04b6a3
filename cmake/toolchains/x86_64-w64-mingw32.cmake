# 64-bit Windows with Debian's g++-mingw-w64-x86-64-posix, run under wine
# (wine64).
set(processor x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/w64-mingw32.cmake)
