// strlen, memset and memcpy under their plain C names, each a jump to the
// routine's hidden second name (local_names.h), except aarch64's memcpy: a
// second copy of the routine itself (aarch64/copy.h), since the calls most
// programs make take about ten instructions there and the jump would be one
// more. Only the strlib archive holds these objects, one per name
// (object.h), so a program that links strlib_routines keeps the C library's,
// and one that links libstrlib.a without strlib::strlib's markers takes
// only the names it calls.
#include "strlib/block_check.h"
#include "strlib/local_names.h"
#include "strlib/object.h"
#include "strlib/strlib.h"

// On Thumb-1 (Cortex-M0) GCC makes a call of another object's function a
// call and a return, in a frame of its own: its B reaches only 2 KiB, and it
// does not know where the linker puts the routine. Each name is written here
// as the jump instead, through r3 (ip would need a high-register move
// first): the routines take three arguments at most, and the AAPCS leaves r3
// to the callee, which may change it, so every argument register and the
// return are the routine's own. The literal holds the address with the
// Thumb bit, which the linker sets for a Thumb function; position-dependent
// code alone, since in a shared object the literal would need a relocation
// of the text.
#if defined(__thumb__) && !defined(__thumb2__) && !defined(__PIC__)
#define STRLIB_THUMB1_JUMP 1
asm(R"(
  .macro strlib_jump name, target
  .pushsection .text.\name, "ax", %progbits
  .globl \name
  .type \name, %function
  .thumb_func
  .p2align 2
\name:
  ldr r3, 1f
  bx r3
  .p2align 2
1:.word \target
  .size \name, . - \name
  .popsection
  .endm
)");
#endif

#if STRLIB_OBJECT(strlen)
#ifdef STRLIB_THUMB1_JUMP
asm("strlib_jump strlen, _ZN6strlib6detail12local_strlenEPKc");
#else
extern "C" std::size_t strlen(const char* s) STRLIB_C_NOEXCEPT { return strlib::detail::local_strlen(s); }
#endif
STRLIB_MARKER(c_strlen)
#endif

#if STRLIB_OBJECT(memset)
#ifdef STRLIB_THUMB1_JUMP
asm("strlib_jump memset, _ZN6strlib6detail12local_memsetEPvi" STRLIB_MANGLED_SIZE);
#else
extern "C" void* memset(void* dst, int value, std::size_t n) STRLIB_C_NOEXCEPT {
  return strlib::detail::local_memset(dst, value, n);
}
#endif
STRLIB_MARKER(c_memset)
#endif

#if STRLIB_OBJECT(memcpy)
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
#elif defined(STRLIB_THUMB1_JUMP)
asm("strlib_jump memcpy, _ZN6strlib6detail12local_memcpyEPvPKv" STRLIB_MANGLED_SIZE);
#else
extern "C" void* memcpy(void* dst, const void* src, std::size_t n) STRLIB_C_NOEXCEPT {
  return strlib::detail::local_memcpy(dst, src, n);
}
#endif
STRLIB_MARKER(c_memcpy)
#endif
