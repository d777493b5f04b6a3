# cmake --install: the headers, the three libraries of strlib and the
# harness, the program, a CMake package (strlib::strlib, strlib::routines,
# strlib::preload, strlib::harness), the pkg-config files, the manual pages,
# and the licence, README and manual under share/doc/wrenfold. Every
# installed path outside bin/ and share/man/ names the project. The install
# components are the packages of cmake/package.cmake: development (headers,
# archives, the CMake package, the .pc files, strlib.3), preload (the shared
# object), routines (libstrlib_routines.so, with BUILD_SHARED_LIBS), program
# (the program, its manual page and the documents) and license.

# Named here: GNUInstallDirs' DOCDIR follows the first project that included it,
# a consumer's when this tree is a subproject.
set(_doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME})
set(_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/strlib)
set(_harness_include_dir ${CMAKE_INSTALL_INCLUDEDIR}/wrenfold/harness)
# The record of what the install puts down, for the uninstall target, is
# begun before the first rule and written after the last, the tree's last
# directory included: every install rule of the tree is in this file.
set(_wrenfold_install_record ${PROJECT_BINARY_DIR}/install_record.txt)
if(PROJECT_IS_TOP_LEVEL)
  set(_wrenfold_install_dirs ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_LIBDIR} ${_pc_dir} ${_package_dir}
    ${CMAKE_INSTALL_INCLUDEDIR}/strlib ${_harness_include_dir} ${_doc_dir}/docs ${CMAKE_INSTALL_MANDIR}/man1
    ${CMAKE_INSTALL_MANDIR}/man3 ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides)
  install(CODE "include(\"${PROJECT_SOURCE_DIR}/cmake/install_record.cmake\")
wrenfold_install_record_begin(\"${_wrenfold_install_dirs}\")" ALL_COMPONENTS)
  function(_wrenfold_install_record_end)
    install(CODE "wrenfold_install_record_end(\"${_wrenfold_install_record}\")" ALL_COMPONENTS)
  endfunction()
  cmake_language(DEFER CALL _wrenfold_install_record_end)
endif()

install(TARGETS wrenfold_strlib wrenfold_strlib_whole wrenfold_harness EXPORT strlibTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
# The shared objects (libstrlib_preload.so, and libstrlib_routines.so with
# BUILD_SHARED_LIBS), each a component of its own with its soname link; the
# unversioned name, which only a build links against, is a development file.
install(TARGETS wrenfold_strlib_preload EXPORT strlibTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT preload NAMELINK_COMPONENT development)
install(TARGETS wrenfold_strlib_routines EXPORT strlibTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT routines NAMELINK_COMPONENT development)
install(TARGETS wrenfold_program RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(FILES strlib/strlib.h ${PROJECT_BINARY_DIR}/include/strlib/version.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/strlib COMPONENT development)
install(FILES harness/harness.h DESTINATION ${_harness_include_dir} COMPONENT development)
install(FILES ${PROJECT_BINARY_DIR}/strlib.pc ${PROJECT_BINARY_DIR}/strlib_routines.pc
  ${PROJECT_BINARY_DIR}/wrenfold_harness.pc DESTINATION ${_pc_dir} COMPONENT development)
install(FILES README.md CHANGELOG.md DESTINATION ${_doc_dir} COMPONENT program)
install(FILES LICENSE DESTINATION ${_doc_dir} COMPONENT license)
install(DIRECTORY docs/ DESTINATION ${_doc_dir}/docs COMPONENT program PATTERN man EXCLUDE)

# The manual pages, compressed as man finds them and distributions ship them.
find_program(WRENFOLD_GZIP gzip)
set(_man_pages)
foreach(page IN ITEMS string_pointer_tests.1 strlib.3)
  string(REGEX MATCH "[0-9]$" section ${page})
  if(WRENFOLD_GZIP)
    set(compressed ${PROJECT_BINARY_DIR}/man/${page}.gz)
    add_custom_command(OUTPUT ${compressed}
      COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/man/${page} ${PROJECT_BINARY_DIR}/man/${page}
      COMMAND ${WRENFOLD_GZIP} -9nf ${PROJECT_BINARY_DIR}/man/${page}
      DEPENDS docs/man/${page} VERBATIM)
    list(APPEND _man_pages ${compressed})
  else()
    set(compressed docs/man/${page})
  endif()
  set(component program)
  if(section STREQUAL "3")
    set(component development)
  endif()
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section} COMPONENT ${component})
endforeach()
add_custom_target(wrenfold_man_pages ALL DEPENDS ${_man_pages})

install(EXPORT strlibTargets NAMESPACE strlib:: DESTINATION ${_package_dir} COMPONENT development)
configure_package_config_file(cmake/strlibConfig.cmake.in strlibConfig.cmake INSTALL_DESTINATION ${_package_dir})
write_basic_package_version_file(strlibConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/strlibConfig.cmake ${PROJECT_BINARY_DIR}/strlibConfigVersion.cmake
  DESTINATION ${_package_dir} COMPONENT development)

if(NOT PROJECT_IS_TOP_LEVEL)
  return()
endif()

# cmake --build build --target uninstall removes what the user's last
# cmake --install of this build put down.
configure_file(cmake/uninstall.cmake.in ${PROJECT_BINARY_DIR}/uninstall.cmake @ONLY)
add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -P ${PROJECT_BINARY_DIR}/uninstall.cmake
  COMMENT "Removing the files of the last install" VERBATIM)

include(cmake/package.cmake)
