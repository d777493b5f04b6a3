# Finds GoogleTest for the tests. The installed one is used when a test
# program links with it under this build's compiler and flags. A cross build
# finds none for its target, a libc++ build cannot link Debian's (built
# against libstdc++): they build one from the sources in WRENFOLD_GTEST_SOURCE,
# those of Debian's googletest package by default.
# Sets _wrenfold_gtest to "installed", "source" or "" (none found).
set(WRENFOLD_GTEST_SOURCE /usr/src/googletest CACHE PATH
  "GoogleTest's sources, built for the tests when no installed GoogleTest links")
include(CheckCXXSourceCompiles)
set(_wrenfold_gtest "")
set(CMAKE_REQUIRED_LIBRARIES gtest_main gtest)
set(CMAKE_REQUIRED_LINK_OPTIONS -pthread)
check_cxx_source_compiles("#include <gtest/gtest.h>
  TEST(Installed, Links) {}" WRENFOLD_INSTALLED_GTEST_LINKS)
unset(CMAKE_REQUIRED_LIBRARIES)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(WRENFOLD_INSTALLED_GTEST_LINKS)
  find_package(GTest QUIET)
  if(GTest_FOUND)
    set(_wrenfold_gtest installed)
  endif()
endif()
if(NOT _wrenfold_gtest AND EXISTS ${WRENFOLD_GTEST_SOURCE}/CMakeLists.txt)
  set(_wrenfold_gtest source)
endif()
