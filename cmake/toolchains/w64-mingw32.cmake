# Shared by the two Windows toolchain files, which set ${processor}: Debian's
# MinGW-w64 compilers of the posix thread model for ${processor}-w64-mingw32
# (GoogleTest needs std::mutex, which the win32 model's lack), the target's
# libraries under /usr/${triple}, and wine to run what is built (the tests,
# and GoogleTest's test discovery), through wine.sh beside this file.
set(triple ${processor}-w64-mingw32)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${processor})
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR sh ${CMAKE_CURRENT_LIST_DIR}/wine.sh)
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The compiler's own run-time libraries (libstdc++, libgcc, winpthread) are
# linked into each program and DLL, so that what is built runs as it is,
# under wine or on Windows, with no DLL of the compiler's beside it.
# (The system's DLLs are still imported: -static names only import libraries
# there.)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
