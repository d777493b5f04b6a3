// strlen, memset and memcpy under their plain C names, each a jump to the
// routine's hidden second name (local_names.h). Only the strlib archive holds
// this object, so a program that links strlib_routines keeps the C library's.
#include "strlib/local_names.h"
#include "strlib/strlib.h"

extern "C" std::size_t strlen(const char* s) STRLIB_C_NOEXCEPT { return strlib::detail::local_strlen(s); }

extern "C" void* memset(void* dst, int value, std::size_t n) STRLIB_C_NOEXCEPT {
  return strlib::detail::local_memset(dst, value, n);
}

extern "C" void* memcpy(void* dst, const void* src, std::size_t n) STRLIB_C_NOEXCEPT {
  return strlib::detail::local_memcpy(dst, src, n);
}

// strlib::strlib and strlib.pc name this to the linker (--undefined), which
// brings the object in from the archive even where a library ahead of it
// already defines the plain names: the sanitizers' runtime, or a shared
// library linked with strlib::strlib, which cannot export this hidden symbol.
namespace strlib::detail {
STRLIB_HIDDEN extern const char plain_names_object[] = "";
}
