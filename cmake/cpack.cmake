# cpack: a .tar.gz of the whole install, and the .debs a distribution takes,
# one a component: libstrlib-dev (development), libstrlib-preload1 (preload),
# wrenfold (program) and, with BUILD_SHARED_LIBS, libstrlib-routines1
# (routines). package_source packs the tracked files alone.

# The Maintainer field of the .debs and the name in their changelog. The
# default says outright that no address is set: the .invalid domain is
# reserved for names that reach no one.
set(WRENFOLD_MAINTAINER "The wrenfold developers <maintainer@wrenfold.invalid>" CACHE STRING
  "The Maintainer of the .deb packages, as \"Name <mail>\"")

# A shared library's package is named after its soname, which in a Debug
# build carries the debug postfix (libstrlib_preloadd.so.1 in
# libstrlib-preloadd1); the names below are those of the install rules, in
# which the configuration is known, and cpack names the packages alike
# (cpack_project.cmake.in).
set(_deb_d "$<$<CONFIG:Debug>:${_debug_postfix}>")
set(_deb_development libstrlib-dev)
set(_deb_preload libstrlib-preload${_deb_d}${_wrenfold_soversion})
set(_deb_routines libstrlib-routines${_deb_d}${_wrenfold_soversion})
set(_deb_program ${PROJECT_NAME})
set(_deb_dir ${PROJECT_BINARY_DIR}/debian)
# The shared libraries' components, each a package named after its soname.
set(_deb_shared)
if(TARGET wrenfold_strlib_preload)
  list(APPEND _deb_shared preload)
endif()
get_target_property(_routines_type wrenfold_strlib_routines TYPE)
if(_routines_type STREQUAL "SHARED_LIBRARY")
  list(APPEND _deb_shared routines)
endif()
set(_deb_components development ${_deb_shared} program)
# The objects each package's dependencies are read from at cpack time (the
# program's, the shared libraries'), in each configuration.
set(_deb_targets_program wrenfold_program)
set(_deb_targets_preload wrenfold_strlib_preload)
set(_deb_targets_routines wrenfold_strlib_routines)
set(_deb_objects)
foreach(component IN ITEMS program ${_deb_shared})
  string(APPEND _deb_objects "set(_objects_${component} \"$<TARGET_FILE:${_deb_targets_${component}}>\")\n")
endforeach()
file(GENERATE OUTPUT ${_deb_dir}/objects-$<CONFIG>.cmake CONTENT "${_deb_objects}")

# debian/copyright (machine-readable format 1.0), its licence text the
# LICENSE file's. The size distributions of bench/ come from elsewhere,
# under their own licence (bench/distributions/README.md); no package
# holds them, the source package does.
file(READ LICENSE _license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _ "${_license}")
set(_copyright_holder ${CMAKE_MATCH_1})
string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]*\n\n" "" _license "${_license}")
string(STRIP "${_license}" _license)
string(REGEX REPLACE "\n\n" "\n.\n" _license "${_license}")
string(REGEX REPLACE "\n" "\n " _license "${_license}")
configure_file(cmake/debian/copyright.in ${_deb_dir}/copyright @ONLY)

# The Debian changelog, one entry a release of CHANGELOG.md, newest first:
# the package is native, its version the project's.
file(STRINGS CHANGELOG.md _releases REGEX "^## [0-9]+\\.[0-9]+\\.[0-9]+ - [0-9]+-[0-9]+-[0-9]+$")
set(_changelog)
foreach(release IN LISTS _releases)
  string(REGEX MATCH "^## ([0-9.]+) - ([0-9]+)-([0-9]+)-([0-9]+)$" _ "${release}")
  set(version ${CMAKE_MATCH_1})
  math(EXPR year "${CMAKE_MATCH_2}")
  math(EXPR month "${CMAKE_MATCH_3}")
  math(EXPR day "${CMAKE_MATCH_4}")
  # The day of the week (Sakamoto's method), which the date must name.
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${year} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday)
  list(GET months ${index} month_name)
  string(APPEND _changelog "${PROJECT_NAME} (${version}) unstable; urgency=medium

  * Release ${version}; the project's CHANGELOG.md lists its changes.

 -- ${WRENFOLD_MAINTAINER}  ${weekday}, ${day} ${month_name} ${year} 00:00:00 +0000

")
endforeach()
string(STRIP "${_changelog}" _changelog)
file(CONFIGURE OUTPUT ${_deb_dir}/changelog CONTENT "${_changelog}\n")

# What the debs hold besides the components' files: each its copyright and
# changelog in /usr/share/doc/PACKAGE. A plain install leaves them out.
if(WRENFOLD_GZIP)
  execute_process(COMMAND ${WRENFOLD_GZIP} -9nc ${_deb_dir}/changelog OUTPUT_FILE ${_deb_dir}/changelog.gz
    COMMAND_ERROR_IS_FATAL ANY)
  foreach(component IN LISTS _deb_components)
    install(FILES ${_deb_dir}/copyright ${_deb_dir}/changelog.gz
      DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${_deb_${component}} COMPONENT ${component} EXCLUDE_FROM_ALL)
  endforeach()
endif()
# A shared library's package holds a note to lintian; cpack writes its
# shlibs line and ldconfig trigger (cpack_project.cmake.in).
foreach(component IN LISTS _deb_shared)
  set(library strlib_${component})
  file(CONFIGURE OUTPUT ${_deb_dir}/${component}/lintian-overrides CONTENT
"# lib${library}.so calls nothing outside itself: it needs no library, the C
# library included.
shared-library-lacks-prerequisites [usr/lib/*/lib${library}*.so.*]
")
  install(FILES ${_deb_dir}/${component}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
    RENAME ${_deb_${component}} COMPONENT ${component} EXCLUDE_FROM_ALL)
  string(TOUPPER ${component} upper)
  set(CPACK_DEBIAN_${upper}_PACKAGE_SECTION libs)
endforeach()

set(CPACK_GENERATOR TGZ DEB)
# The values reach cpack as written here, the patterns' backslashes too.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The wrenfold developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(_wrenfold_package_file_name ${PROJECT_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_PACKAGE_FILE_NAME ${_wrenfold_package_file_name})
set(CPACK_STRIP_FILES ON)
# The packages, and cpack's staging directories, go into the build tree
# whatever directory cpack runs in (cpack -B chooses another).
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
# The .tar.gz is the plain install; the .debs are one a component.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${WRENFOLD_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SOURCE ${PROJECT_NAME})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${_deb_development})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SUGGESTS ${_deb_program})
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "byte-string and memory routines: development files
strlib is a stateless C++20 library of byte-string and memory routines,
number parsing and in-place splitting. This package holds its headers,
libstrlib.a (the routines, and strlen, memset and memcpy under their plain
names for the whole program), libstrlib_routines.a (the routines alone),
the wrenfold harness library, the CMake package strlib, the pkg-config
files and the manual page strlib(3).")

set(CPACK_DEBIAN_PRELOAD_DESCRIPTION "strlib's strlen, memset and memcpy for LD_PRELOAD
A shared object that defines strlen, memset, memcpy, __memcpy_chk and
__memset_chk, exports nothing else and needs no library. A dynamically
linked program started with LD_PRELOAD=libstrlib_preload.so.1 calls
strlib's routines in place of the C library's.")
set(CPACK_DEBIAN_ROUTINES_DESCRIPTION "byte-string and memory routines, number parsing and splitting
strlib is a stateless C++20 library of byte-string and memory routines,
number parsing and in-place splitting. This package holds the shared
library libstrlib_routines.so.${_wrenfold_soversion}: the routines in namespace strlib, with no
plain C name.")

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME ${_deb_program})
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "self-checking program of pointer and string handling
string_pointer_tests runs ten fixed checks of pointer and string handling,
prints a report and exits with the number of checks that failed. The
package also holds the wrenfold documents: the manuals of strlib and of
the harness, the README and the changelog.")

# The target's architecture, not the build machine's, in a cross build: by
# its multiarch triplet, or else by its processor.
set(_deb_architectures x86_64-linux-gnu=amd64 i386-linux-gnu=i386 aarch64-linux-gnu=arm64
  arm-linux-gnueabihf=armhf arm-linux-gnueabi=armel riscv64-linux-gnu=riscv64 s390x-linux-gnu=s390x
  powerpc64le-linux-gnu=ppc64el mips64el-linux-gnuabi64=mips64el mipsel-linux-gnu=mipsel
  x86_64=amd64 AMD64=amd64 amd64=amd64 aarch64=arm64 arm64=arm64 i686=i386 i586=i386 i486=i386 i386=i386
  riscv64=riscv64 s390x=s390x ppc64le=ppc64el)
foreach(key IN ITEMS "${CMAKE_LIBRARY_ARCHITECTURE}" "${CMAKE_SYSTEM_PROCESSOR}")
  foreach(pair IN LISTS _deb_architectures)
    string(FIND "${pair}" "${key}=" at)
    if(key AND at EQUAL 0 AND NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
      string(REGEX REPLACE "^.*=" "" CPACK_DEBIAN_PACKAGE_ARCHITECTURE "${pair}")
    endif()
  endforeach()
endforeach()
# Without a triplet, 32-bit arm is armhf where doubles are passed in
# floating-point registers, armel where they are not, whatever core uname -m
# names; MIPS is mips64el or mipsel when little-endian.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^arm" AND NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
  include(CheckCXXSourceCompiles)
  check_cxx_source_compiles("#ifndef __ARM_PCS_VFP
    #error soft-float calling convention
    #endif
    int main() {}" WRENFOLD_ARM_HARD_FLOAT)
  if(WRENFOLD_ARM_HARD_FLOAT)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE armhf)
  else()
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE armel)
  endif()
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(mips|mips64)(el)?$" AND NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${CMAKE_MATCH_1})
  if(CMAKE_CXX_BYTE_ORDER STREQUAL "LITTLE_ENDIAN")
    string(APPEND CPACK_DEBIAN_PACKAGE_ARCHITECTURE el)
  endif()
endif()

# The source package: the files git tracks, copied at cpack time (git is
# looked for then, on the PATH). A source tree that is not a git checkout
# (an unpacked source package) is packed whole, less the build trees.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION})
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" _binary_dir_pattern "${PROJECT_BINARY_DIR}")
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/\\.git$" "/build[^/]*/" "/_CPack_Packages/" "/\\.cache/" "/compile_commands\\.json$"
  "^${_binary_dir_pattern}/")
configure_file(cmake/cpack_project.cmake.in ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)
include(CPack)
