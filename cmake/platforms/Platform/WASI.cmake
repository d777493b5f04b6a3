# The WebAssembly System Interface, which CMake 3.25 does not know: found
# through CMAKE_MODULE_PATH, which cmake/toolchains/wasm32-wasi.cmake sets.
# A program is one statically linked module, NAME.wasm; there are no shared
# libraries and no dynamic linker.
set(WASI 1)
set(UNIX 1)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set(CMAKE_STATIC_LIBRARY_PREFIX lib)
set(CMAKE_STATIC_LIBRARY_SUFFIX .a)
set(CMAKE_FIND_LIBRARY_PREFIXES lib)
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
set_property(GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS FALSE)
