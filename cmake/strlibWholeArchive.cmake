# $<LINK_LIBRARY:WHOLE_ARCHIVE,...> is defined by CMake's platform files for
# Linux, the BSDs, Darwin and Windows, not for a system without one
# (CMAKE_SYSTEM_NAME Generic), where the GNU linker still takes the same
# flags. Defined once for C and C++ links alike, in the cache, so that a
# consumer's directories, where the link is made, see it too; a platform's
# own definition is left alone. Included by the tree and by the installed
# package.
if(NOT DEFINED CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE AND NOT DEFINED CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE
   AND NOT DEFINED CMAKE_C_LINK_LIBRARY_USING_WHOLE_ARCHIVE AND NOT APPLE AND NOT WIN32
   AND "${CMAKE_CXX_COMPILER_ID}${CMAKE_C_COMPILER_ID}" MATCHES "^(GNU|Clang)+$")
  set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--push-state,--whole-archive" "<LINK_ITEM>"
    "LINKER:--pop-state" CACHE INTERNAL "How the GNU linker takes a whole archive")
  set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE CACHE INTERNAL "")
endif()
