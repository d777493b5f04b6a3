# The CMake package strlib: one export file per component beside
# strlibConfig.cmake, which loads the components a consumer names and those
# they need (all of them when it names none).
#
# The export sets exist in a subproject too, installed only with
# WRENFOLD_INSTALL: a consumer's own library that links strlib:: targets can
# then be exported by the consumer, naming them as its dependencies. And a
# subproject answers find_package(strlib) anywhere in its consumer's build
# with its own targets, whatever is installed on the machine, so that one
# strlib is linked, not two.

# The components, each after the ones it needs, and the targets of each. A
# component whose targets link another's names it in _strlib_needs_<component>
# (none does).
# There is no preload object where there are no shared objects (bare metal).
set(_strlib_components routines strlib preload harness)
if(NOT TARGET wrenfold_strlib_preload)
  list(REMOVE_ITEM _strlib_components preload)
endif()
set(_strlib_targets_routines wrenfold_strlib_routines)
set(_strlib_targets_strlib wrenfold_strlib wrenfold_strlib_whole)
set(_strlib_targets_preload wrenfold_strlib_preload)
set(_strlib_targets_harness wrenfold_harness)

# Debug builds name their libraries with a d (or the CMAKE_DEBUG_POSTFIX
# given), so that a Debug and an optimised build install side by side into
# one prefix; each configuration's export file names its own files.
set(_debug_postfix d)
if(DEFINED CMAKE_DEBUG_POSTFIX)
  set(_debug_postfix "${CMAKE_DEBUG_POSTFIX}")
endif()

set(_package_install)
if(NOT WRENFOLD_INSTALL)
  set(_package_install EXCLUDE_FROM_ALL)
endif()
# The config file's table of the components, by their targets' exported names.
list(JOIN _strlib_components " " _strlib_component_table)
set(_strlib_component_table "set(_strlib_components ${_strlib_component_table})\n")
foreach(component IN LISTS _strlib_components)
  set(names)
  foreach(target IN LISTS _strlib_targets_${component})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      set_target_properties(${target} PROPERTIES DEBUG_POSTFIX "${_debug_postfix}")
    endif()
    get_target_property(name ${target} EXPORT_NAME)
    list(APPEND names ${name})
  endforeach()
  list(JOIN names " " names)
  list(JOIN _strlib_needs_${component} " " needs)
  string(APPEND _strlib_component_table "set(_strlib_targets_${component} ${names})\n")
  if(needs)
    string(APPEND _strlib_component_table "set(_strlib_needs_${component} ${needs})\n")
  endif()
  # A shared library is an install component (a .deb) of its own; its
  # unversioned link, which only a build links against, is a development file.
  # On Windows a DLL goes beside the programs, its import library with the
  # archives. Each layout has export sets of its own: the lib layout's are the ones a
  # subproject's consumer may name.
  foreach(layout IN LISTS _wrenfold_layouts)
    set(libdir ${_wrenfold_libdir_${layout}})
    set(export strlib_${component})
    if(NOT layout STREQUAL "lib")
      string(APPEND export _${layout})
    endif()
    install(TARGETS ${_strlib_targets_${component}} EXPORT ${export} ${_package_install}
      ${_wrenfold_layout_install_${layout}}
      RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${component}_${layout}
      ARCHIVE DESTINATION ${libdir} COMPONENT development_${layout}
      LIBRARY DESTINATION ${libdir} COMPONENT ${component}_${layout} NAMELINK_COMPONENT development_${layout})
    install(EXPORT ${export} NAMESPACE strlib:: FILE strlib_${component}Targets.cmake
      DESTINATION ${libdir}/cmake/strlib COMPONENT development_${layout} ${_package_install}
      ${_wrenfold_layout_install_${layout}})
  endforeach()
endforeach()
unset(export)
unset(libdir)
unset(names)
unset(needs)
unset(name)
unset(type)

set(_strlib_defined_here OFF)
write_basic_package_version_file(strlibConfigVersion.cmake COMPATIBILITY SameMajorVersion)
foreach(layout IN LISTS _wrenfold_layouts)
  set(_package_dir ${_wrenfold_libdir_${layout}}/cmake/strlib)
  configure_package_config_file(cmake/strlibConfig.cmake.in package/${layout}/strlibConfig.cmake
    INSTALL_DESTINATION ${_package_dir})
  install(FILES ${PROJECT_BINARY_DIR}/package/${layout}/strlibConfig.cmake ${PROJECT_BINARY_DIR}/strlibConfigVersion.cmake
    DESTINATION ${_package_dir} COMPONENT development_${layout} ${_package_install} ${_wrenfold_layout_install_${layout}})
endforeach()

# find_package looks in this directory before any other (CMake clears it at
# each run).
if(NOT PROJECT_IS_TOP_LEVEL)
  set(_strlib_defined_here ON)
  configure_file(cmake/strlibConfig.cmake.in ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/strlibConfig.cmake @ONLY)
  write_basic_package_version_file(${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/strlibConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
endif()
