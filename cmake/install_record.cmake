# The record of what cmake --install puts down, which the uninstall target
# removes: begun before the first install rule (this file is included before
# any), written after the last (at the end of the top directory), by the
# steps of install_record_steps.cmake. The directories named here are the
# install's destinations: a directory of the record is one the install made,
# beneath a destination or above it up to the prefix.
set(_wrenfold_install_record ${PROJECT_BINARY_DIR}/install_record.txt)
set(_wrenfold_install_dirs ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  ${CMAKE_INSTALL_LIBDIR}/cmake/strlib ${CMAKE_INSTALL_INCLUDEDIR}/strlib ${CMAKE_INSTALL_INCLUDEDIR}/wrenfold/harness
  ${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME}/docs ${CMAKE_INSTALL_MANDIR}/man1 ${CMAKE_INSTALL_MANDIR}/man3
  ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides)
install(CODE "include(\"${PROJECT_SOURCE_DIR}/cmake/install_record_steps.cmake\")
wrenfold_install_record_begin(\"${_wrenfold_install_dirs}\")" ALL_COMPONENTS)
function(_wrenfold_install_record_end)
  install(CODE "wrenfold_install_record_end(\"${_wrenfold_install_record}\")" ALL_COMPONENTS)
endfunction()
cmake_language(DEFER CALL _wrenfold_install_record_end)
