# cmake --install: the headers, the program, the pkg-config files, and the
# licence, README and manual under share/doc/wrenfold; package.cmake installs
# the three libraries of strlib and the harness, and the CMake package
# (strlib::strlib, strlib::routines, strlib::preload, strlib::harness). cpack
# packs the same into a .tar.gz and a .deb.
install(TARGETS wrenfold_program RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES strlib/strlib.h strlib/version.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/strlib)
install(FILES harness/harness.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/harness)
# Named here: GNUInstallDirs' DOCDIR follows the first project that included it,
# a consumer's when this tree is a subproject.
set(_doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME})
install(FILES LICENSE README.md CHANGELOG.md DESTINATION ${_doc_dir})
install(DIRECTORY docs/ DESTINATION ${_doc_dir}/docs)

if(NOT PROJECT_IS_TOP_LEVEL)
  return()
endif()

# cmake --build build --target uninstall removes what the last install put
# down, as listed in its manifest.
configure_file(cmake/uninstall.cmake.in ${PROJECT_BINARY_DIR}/uninstall.cmake @ONLY)
add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -P ${PROJECT_BINARY_DIR}/uninstall.cmake
  COMMENT "Removing the files of the last install" VERBATIM)

set(CPACK_GENERATOR TGZ DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The wrenfold developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_DESCRIPTION "strlib, byte-string and memory routines, number parsing and in-place \
splitting: static libraries with and without strlen, memset and memcpy under their plain names, and a \
shared object that gives them to any program by LD_PRELOAD. Also the harness library and \
string_pointer_tests, a self-checking program of pointer and string handling.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The wrenfold developers <wrenfold@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_DEPENDS libc6)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The target's architecture, not the build machine's, in a cross build.
set(_deb_architectures x86_64=amd64 AMD64=amd64 amd64=amd64 aarch64=arm64 arm64=arm64 i686=i386 i586=i386
  i486=i386 i386=i386 riscv64=riscv64 s390x=s390x)
foreach(pair IN LISTS _deb_architectures)
  if(pair MATCHES "^${CMAKE_SYSTEM_PROCESSOR}=(.*)$")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${CMAKE_MATCH_1})
  endif()
endforeach()
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^arm" AND NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE armhf)
endif()
include(CPack)
