# cmake -DMAP=<wasm-ld --Map file> [-DLIBC_CALLS=ON] [-DMARKERS=ON]
# -P link_map.cmake: in a
# linked WebAssembly program, strlen, memset and memcpy are strlib's plain
# names (the C library's objects of those names were never taken in: there
# is one definition of a name in a module, which every call reaches), and no
# source's object comes from two archives (one copy of each routine). With
# LIBC_CALLS, the C library's code is in the program too. With MARKERS (a
# program linked with --no-gc-sections, so that every object taken in shows),
# the objects that the markers name are in it, the fortify entry points'
# too, which nothing else calls.
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${MAP} lines)
set(objects)
set(libc OFF)
foreach(line IN LISTS lines)
  if(line MATCHES "^ +- +[0-9a-f]+ +[0-9a-f]+ +([^ ].*):\\(([^)]+)\\)$")
    list(APPEND objects "${CMAKE_MATCH_1}")
    set(object_of_${CMAKE_MATCH_2} "${CMAKE_MATCH_1}")
    if(CMAKE_MATCH_1 MATCHES "libc\\.a\\(")
      set(libc ON)
    endif()
  endif()
endforeach()
foreach(name strlen memset memcpy)
  if(NOT DEFINED object_of_${name})
    message(FATAL_ERROR "${MAP}: the program has no ${name}")
  endif()
  message("${name}: ${object_of_${name}}")
  if(NOT object_of_${name} MATCHES "libstrlib\\.a\\(c_${name}\\.cpp\\.o\\)$")
    message(FATAL_ERROR "${name} is not strlib's")
  endif()
endforeach()
# Each source's object once, from whichever archive the linker took it.
foreach(object IN LISTS objects)
  if(object MATCHES "\\(([^)]+\\.cpp\\.o)\\)$")
    set(member ${CMAKE_MATCH_1})
    if(DEFINED from_${member} AND NOT from_${member} STREQUAL object)
      message(FATAL_ERROR "${member} twice: ${from_${member}} and ${object}")
    endif()
    set(from_${member} ${object})
  endif()
endforeach()
if(LIBC_CALLS AND NOT libc)
  message(FATAL_ERROR "${MAP}: nothing of the C library is linked, so nothing shows that its calls reach strlib")
endif()
if(MARKERS)
  foreach(object c_strlen c_memset c_memcpy memcpy_chk memset_chk)
    set(taken ${objects})
    list(FILTER taken INCLUDE REGEX "libstrlib\\.a\\(${object}\\.cpp\\.o\\)$")
    if(NOT taken)
      message(FATAL_ERROR "${MAP}: the markers did not bring in ${object}.cpp.o")
    endif()
  endforeach()
endif()
