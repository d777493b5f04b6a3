# WebAssembly (wasm32) programs for the WebAssembly System Interface, with
# Debian's clang-14 and lld-14, wasi-libc and the wasm32 builds of libc++,
# libc++abi and compiler-rt, which the driver finds under /usr/lib/wasm32-wasi
# and /usr/include/wasm32-wasi without a sysroot. The programs run under
# node's WASI through cmake/wasi/run.mjs (the tests, and GoogleTest's test
# discovery).
#
# CMake 3.25 has no platform file for WASI: cmake/platforms/Platform/WASI.cmake
# is the project's.
#
# The wasm32 libc++abi is built without exception support: everything is
# built with -fno-exceptions. -mbulk-memory is not set here: it is strlib's
# own option (strlib/CMakeLists.txt). A program compiled with it turns its
# copies and fills into memory.copy and memory.fill and never calls the plain
# names, and some C sources do not compile with it.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/../platforms)
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_VERSION 1)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_AR llvm-ar-14)
set(CMAKE_RANLIB llvm-ranlib-14)
set(CMAKE_NM llvm-nm-14)
set(CMAKE_OBJDUMP llvm-objdump-14)
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../wasi/run.mjs)
set(CMAKE_FIND_ROOT_PATH /usr/lib/wasm32-wasi /usr/include/wasm32-wasi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
