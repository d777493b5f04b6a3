// strlen, memset and memcpy under their plain C names on aarch64: strlen and
// memset jump to their routines' hidden second names (local_names.h), as in
// plain_names.cpp; memcpy is a second copy of the routine itself (copy.h),
// with no jump, since the calls most programs make take only about ten
// instructions and the jump would be one more. Only the strlib archive and
// the preload object hold this object, as they hold plain_names.cpp
// elsewhere.
#include "strlib/block_check.h"
#include "strlib/local_names.h"
#include "strlib/strlib.h"

extern "C" std::size_t strlen(const char* s) STRLIB_C_NOEXCEPT { return strlib::detail::local_strlen(s); }

extern "C" void* memset(void* dst, int value, std::size_t n) STRLIB_C_NOEXCEPT {
  return strlib::detail::local_memset(dst, value, n);
}

// Under AddressSanitizer, strlib::memcpy is C++'s, with the block checks
// (memory.cpp), and the plain name jumps to it.
#ifdef STRLIB_ASAN
extern "C" void* memcpy(void* dst, const void* src, std::size_t n) STRLIB_C_NOEXCEPT {
  return strlib::detail::local_memcpy(dst, src, n);
}
#else
#include "strlib/aarch64/copy.h"

asm(R"(
  .pushsection .text
  strlib_function memcpy
  strlib_copy_upto128 9f
9:strlib_copy_up
  strlib_end_function memcpy
  .popsection
)");
#endif

// Named to the linker (--undefined) by strlib::strlib and strlib.pc, as in
// plain_names.cpp.
namespace strlib::detail {
STRLIB_HIDDEN extern const char plain_names_object[] = "";
}
