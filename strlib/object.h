// One routine per object. strlib/CMakeLists.txt compiles each source that
// defines several routines (a processor's memory.cpp, string.cpp,
// number.cpp, the plain names) once per routine, through a small source of
// its own in the build tree that defines STRLIB_ONE_ROUTINE and
// STRLIB_ROUTINE_<name> as 1 and includes the shared one: a program then takes
// from the archive only the objects of the routines it calls, with or
// without --gc-sections. In the shared source each routine's definition
// (and its second name, local_names.h) sits under #if STRLIB_OBJECT(name).
// A pass that several routines call is a function of its own with vague
// linkage ([[gnu::noinline]] STRLIB_HIDDEN inline, in a named namespace):
// each object that calls it carries it in a COMDAT group, and the linker
// keeps one copy. Compiled alone, the shared source defines every routine.
#pragma once

#include "strlib/local_names.h"

#ifdef STRLIB_ONE_ROUTINE
// The other routines' STRLIB_ROUTINE_<name> are left undefined, which #if
// reads as 0 (a macro that expanded to defined() would not be portable).
#define STRLIB_OBJECT(name) STRLIB_ROUTINE_##name
#else
#define STRLIB_OBJECT(name) 1
#endif

// memset's and memcpy's second names (local_names.h), each in its routine's
// object alone, after the routines of a processor's memory.cpp.
#if STRLIB_OBJECT(memset)
#define STRLIB_LOCAL_MEMSET_HERE STRLIB_LOCAL_MEMSET
#else
#define STRLIB_LOCAL_MEMSET_HERE
#endif
#if STRLIB_OBJECT(memcpy)
#define STRLIB_LOCAL_MEMCPY_HERE STRLIB_LOCAL_MEMCPY
#else
#define STRLIB_LOCAL_MEMCPY_HERE
#endif
#define STRLIB_LOCAL_BLOCK_NAMES STRLIB_LOCAL_MEMSET_HERE STRLIB_LOCAL_MEMCPY_HERE

// The hidden symbol strlib::detail::NAME_object, which strlib::strlib and
// strlib.pc name to the linker (--undefined) to bring in the object that
// defines it from the archive, even where a library ahead of it already
// defines the names in that object: the sanitizers' runtime, or a shared
// library linked with strlib::strlib, which cannot export a hidden symbol.
#define STRLIB_MARKER(name)                             \
  namespace strlib::detail {                            \
  STRLIB_HIDDEN extern const char name##_object[] = ""; \
  }
