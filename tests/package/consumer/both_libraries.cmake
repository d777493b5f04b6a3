# Programs that link strlib::strlib and strlib::routines together, in both
# orders: directly, and through a static library of their own (words) on
# strlib::routines. Included by a consumer after its strlib:: targets exist;
# the targets' names begin with ${both_libraries_prefix}.
set(_both ${both_libraries_prefix})
# On Windows a program cannot take both when the routines are a DLL: its
# import library defines every routine too.
get_target_property(_both_routines_type strlib::routines TYPE)
if(WIN32 AND _both_routines_type STREQUAL "SHARED_LIBRARY")
  message(STATUS "strlib::routines is a DLL: no program links it with strlib::strlib")
  return()
endif()
add_library(${_both}words STATIC ${CMAKE_CURRENT_LIST_DIR}/words.cpp)
target_include_directories(${_both}words PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(${_both}words PUBLIC strlib::routines)
foreach(order routines_then_strlib strlib_then_routines words_then_strlib strlib_then_words)
  add_executable(${_both}${order} ${CMAKE_CURRENT_LIST_DIR}/both.cpp)
  string(REPLACE "_then_" ";" _libraries ${order})
  if(order MATCHES "routines")
    target_sources(${_both}${order} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/words.cpp)
    target_include_directories(${_both}${order} PRIVATE ${CMAKE_CURRENT_LIST_DIR})
    list(TRANSFORM _libraries PREPEND strlib::)
  else()
    list(TRANSFORM _libraries REPLACE "^words$" ${_both}words)
    list(TRANSFORM _libraries REPLACE "^strlib$" strlib::strlib)
  endif()
  target_link_libraries(${_both}${order} PRIVATE ${_libraries})
endforeach()
