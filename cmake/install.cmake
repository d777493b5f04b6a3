# cmake --install: the headers, the program, the manual pages, and the
# licence, README and manuals under share/doc/wrenfold; package.cmake installs
# the three libraries of strlib and the harness, the pkg-config files and the
# CMake package (strlib::strlib, strlib::routines, strlib::preload,
# strlib::harness). Every installed path outside bin/ and share/man/ names
# the project. The install components are the packages of cmake/cpack.cmake:
# development (headers, archives, the CMake package, the .pc files,
# strlib.3), preload (the shared object), routines (libstrlib_routines.so,
# with BUILD_SHARED_LIBS), program (the program, its manual page and the
# documents) and license.
set(_harness_include_dir ${CMAKE_INSTALL_INCLUDEDIR}/wrenfold/harness)
install(TARGETS wrenfold_program RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(FILES strlib/strlib.h strlib/version.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/strlib COMPONENT development)
install(FILES harness/harness.h DESTINATION ${_harness_include_dir} COMPONENT development)
# Named here: GNUInstallDirs' DOCDIR follows the first project that included it,
# a consumer's when this tree is a subproject.
set(_doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME})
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

if(NOT PROJECT_IS_TOP_LEVEL)
  return()
endif()

# cmake --build build --target uninstall removes what the user's last
# cmake --install of this build put down.
configure_file(cmake/uninstall.cmake.in ${PROJECT_BINARY_DIR}/uninstall.cmake @ONLY)
add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -P ${PROJECT_BINARY_DIR}/uninstall.cmake
  COMMENT "Removing the files of the last install" VERBATIM)

include(cmake/cpack.cmake)
