// Second names of strlen, memset and memcpy, hidden: they bind within
// whatever links them (a program, a shared library, the preload object), so
// the plain names (plain_names.cpp), which live in objects of their own,
// reach the routines by one direct jump. A jump to the namespaced name,
// which another module could interpose, costs a call and a frame on ppc64
// (the TOC pointer is restored after it) and on i686 (the GOT register is
// set up for the PLT), and a pass through the PLT elsewhere.
//
// Each second name is an alias defined in the object of its routine:
// STRLIB_LOCAL_BLOCK_NAMES (object.h: STRLIB_LOCAL_MEMSET and
// STRLIB_LOCAL_MEMCPY, each in its routine's object) in each processor's
// memory.cpp, after memset and memcpy, and
// STRLIB_LOCAL_STRLEN in string.cpp, after strlen. aarch64's memory.cpp
// takes STRLIB_LOCAL_MEMSET alone: its plain memcpy is a copy of the routine
// (plain_names.cpp), with no jump.
#pragma once

#include <cstddef>
#include <type_traits>

// Hidden from other modules. A PE image has no such visibility (what a DLL
// exports is named apart, cmake's export list), so there the attribute,
// which would draw a warning, is left out.
#if defined(_WIN32)
#define STRLIB_HIDDEN
#else
#define STRLIB_HIDDEN [[gnu::visibility("hidden")]]
#endif

namespace strlib::detail {

STRLIB_HIDDEN std::size_t local_strlen(const char* s) noexcept;
STRLIB_HIDDEN void* local_memset(void* dst, int value, std::size_t n) noexcept;
STRLIB_HIDDEN void* local_memcpy(void* dst, const void* src, std::size_t n) noexcept;

// std::size_t's letter in a mangled name: unsigned long long on LLP64
// Windows, unsigned long where it is 64-bit (LP64) and on wasm32 (whose
// std::size_t is a 32-bit unsigned long), unsigned int on the other 32-bit
// targets.
#if defined(_WIN64)
#define STRLIB_MANGLED_SIZE "y"
using MangledSize = unsigned long long;
#elif __SIZEOF_SIZE_T__ == 8 || defined(__wasm32__)
#define STRLIB_MANGLED_SIZE "m"
using MangledSize = unsigned long;
#else
#define STRLIB_MANGLED_SIZE "j"
using MangledSize = unsigned int;
#endif
static_assert(std::is_same_v<std::size_t, MangledSize>, "the aliases name std::size_t by its mangled letter");

}  // namespace strlib::detail

// The aliases' targets are the mangled names of the routines of strlib.h.
#define STRLIB_LOCAL_STRLEN                                                                 \
  namespace strlib::detail {                                                                \
  [[gnu::alias("_ZN6strlib6strlenEPKc")]] std::size_t local_strlen(const char* s) noexcept; \
  }
#define STRLIB_LOCAL_MEMSET                                                                               \
  namespace strlib::detail {                                                                              \
  [[gnu::alias("_ZN6strlib6memsetEPvi" STRLIB_MANGLED_SIZE)]] void* local_memset(void* dst, int value,    \
                                                                                 std::size_t n) noexcept; \
  }
#define STRLIB_LOCAL_MEMCPY                                                                                    \
  namespace strlib::detail {                                                                                   \
  [[gnu::alias("_ZN6strlib6memcpyEPvPKv" STRLIB_MANGLED_SIZE)]] void* local_memcpy(void* dst, const void* src, \
                                                                                   std::size_t n) noexcept;    \
  }
