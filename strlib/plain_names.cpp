// strlen, memset and memcpy under their plain C names, each a jump to the
// routine's hidden second name (local_names.h), except aarch64's memcpy: a
// second copy of the routine itself (aarch64/copy.h), since the calls most
// programs make take about ten instructions there and the jump would be one
// more. Only the strlib archive holds this object, so a program that links
// strlib_routines keeps the C library's.
#include "strlib/block_check.h"
#include "strlib/local_names.h"
#include "strlib/strlib.h"

extern "C" std::size_t strlen(const char* s) STRLIB_C_NOEXCEPT { return strlib::detail::local_strlen(s); }

extern "C" void* memset(void* dst, int value, std::size_t n) STRLIB_C_NOEXCEPT {
  return strlib::detail::local_memset(dst, value, n);
}

// Under AddressSanitizer aarch64's strlib::memcpy is C++'s, with the block
// checks, and the plain name jumps to it as elsewhere.
#if defined(__aarch64__) && !defined(STRLIB_ASAN)
#include "strlib/aarch64/copy.h"

asm(R"(
  .pushsection .text
  strlib_function memcpy
  strlib_copy_upto128 9f
9:strlib_copy_up
  strlib_end_function memcpy
  .popsection
)");
#else
extern "C" void* memcpy(void* dst, const void* src, std::size_t n) STRLIB_C_NOEXCEPT {
  return strlib::detail::local_memcpy(dst, src, n);
}
#endif

// strlib::strlib and strlib.pc name this to the linker (--undefined), which
// brings the object in from the archive even where a library ahead of it
// already defines the plain names: the sanitizers' runtime, or a shared
// library linked with strlib::strlib, which cannot export this hidden symbol.
namespace strlib::detail {
STRLIB_HIDDEN extern const char plain_names_object[] = "";
}
