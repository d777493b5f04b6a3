// memcpy's and memmove's code on aarch64, as assembler macros, defined in
// each object that includes this header (its top-level asm statement comes
// before the includer's own). Each macro starts with the block in x0 (the
// destination, returned unchanged), x1 (the source) and x2 (the length).
// aarch64 allows misaligned loads and stores of normal memory at full speed,
// so nothing is aligned first; only x3-x6, q0-q7 and q16-q23 are used (none
// that a caller keeps), and no stack.
//
// Written in assembler because the calls programs make are short: 16 to 31
// bytes take 9 instructions here, and the compiler's code for the same C++
// spends more on moving the return value, tests in a worse order, and
// offsets from the start in place of pointers to the end.
//
//   strlib_copy_upto128 above
//       Moves up to 128 bytes and returns; a longer block branches to
//       `above` with x4 and x5 the source's and the destination's ends.
//       The smallest blocks are tested for first: below 32 bytes,
//       the bits of n choose the width, and the first and last word of that
//       width overlap; 32 to 64 bytes are two 32-byte pairs, one from each
//       end; 65 to 128, four pairs. Everything is loaded before anything is
//       stored, which is right for any overlap.
//   strlib_copy_up
//       More than 128 bytes from `above`, 128 a turn from the lowest, the
//       last 128 loaded before the loop and stored after it: also right for
//       an overlap with the destination below the source, since each turn's
//       stores land below the source bytes still to be loaded.
//   strlib_copy_down
//       The same, highest turn first, the first 128 loaded before the loop:
//       right for an overlap with the destination above the source.
//   strlib_function name ... strlib_end_function name
//       A global function's symbol, aligned as -falign-functions=64 aligns
//       the compiler's, with its unwinding table entry.
#pragma once

static_assert(sizeof(void*) == 8, "the macros use 64-bit pointers (LP64)");

// A program built with branch protection (-mbranch-protection=bti or
// standard, some distributions' default) marks its objects as landing only
// on BTI instructions, which a core that has BTI enforces: each entry point
// then starts with one, reached by an indirect call or a PLT's branch. It is
// a no-op on cores without BTI.
#if defined(__ARM_FEATURE_BTI_DEFAULT)
#define STRLIB_AARCH64_LANDING "  hint #34\n"  // bti c, in any -march
#else
#define STRLIB_AARCH64_LANDING ""
#endif

asm(R"(
  .macro strlib_function name
  .globl \name
  .type \name, %function
  .p2align 6
\name:
  .cfi_startproc
)" STRLIB_AARCH64_LANDING R"(
  .endm

  .macro strlib_end_function name
  .cfi_endproc
  .size \name, . - \name
  .endm

  .macro strlib_copy_upto128 above
  cmp   x2, #31
  b.hi  32f
  tbnz  w2, #4, 16f
  tbnz  w2, #3, 8f
  tbnz  w2, #2, 4f
  tbnz  w2, #1, 2f
  cbz   x2, 1f
  ldrb  w3, [x1]
  strb  w3, [x0]
1:ret
16:                          // 16 to 31 bytes
  sub   x3, x2, #16
  ldr   q0, [x1]
  ldr   q1, [x1, x3]
  str   q0, [x0]
  str   q1, [x0, x3]
  ret
8:                           // 8 to 15
  sub   x3, x2, #8
  ldr   x4, [x1]
  ldr   x5, [x1, x3]
  str   x4, [x0]
  str   x5, [x0, x3]
  ret
4:                           // 4 to 7
  sub   x3, x2, #4
  ldr   w4, [x1]
  ldr   w5, [x1, x3]
  str   w4, [x0]
  str   w5, [x0, x3]
  ret
2:                           // 2 or 3
  sub   x3, x2, #2
  ldrh  w4, [x1]
  ldrh  w5, [x1, x3]
  strh  w4, [x0]
  strh  w5, [x0, x3]
  ret
32:                          // 32 to 64
  add   x4, x1, x2
  add   x5, x0, x2
  cmp   x2, #64
  b.hi  64f
  ldp   q0, q1, [x1]
  ldp   q2, q3, [x4, #-32]
  stp   q0, q1, [x0]
  stp   q2, q3, [x5, #-32]
  ret
64:                          // 65 to 128
  cmp   x2, #128
  b.hi  \above
  ldp   q0, q1, [x1]
  ldp   q2, q3, [x1, #32]
  ldp   q4, q5, [x4, #-64]
  ldp   q6, q7, [x4, #-32]
  stp   q0, q1, [x0]
  stp   q2, q3, [x0, #32]
  stp   q4, q5, [x5, #-64]
  stp   q6, q7, [x5, #-32]
  ret
  .endm

  // Loop until x1 passes x6, the source of the last turn.
  .macro strlib_copy_up
  ldp   q16, q17, [x4, #-128]
  ldp   q18, q19, [x4, #-96]
  ldp   q20, q21, [x4, #-64]
  ldp   q22, q23, [x4, #-32]
  sub   x6, x4, #128
  mov   x3, x0
1:ldp   q0, q1, [x1], #128
  ldp   q2, q3, [x1, #-96]
  ldp   q4, q5, [x1, #-64]
  ldp   q6, q7, [x1, #-32]
  stp   q0, q1, [x3], #128
  stp   q2, q3, [x3, #-96]
  stp   q4, q5, [x3, #-64]
  stp   q6, q7, [x3, #-32]
  cmp   x1, x6
  b.lo  1b
  stp   q16, q17, [x5, #-128]
  stp   q18, q19, [x5, #-96]
  stp   q20, q21, [x5, #-64]
  stp   q22, q23, [x5, #-32]
  ret
  .endm

  // Loop until x4 comes down to x6, the end of the first turn.
  .macro strlib_copy_down
  ldp   q16, q17, [x1]
  ldp   q18, q19, [x1, #32]
  ldp   q20, q21, [x1, #64]
  ldp   q22, q23, [x1, #96]
  add   x6, x1, #128
1:ldp   q0, q1, [x4, #-128]!
  ldp   q2, q3, [x4, #32]
  ldp   q4, q5, [x4, #64]
  ldp   q6, q7, [x4, #96]
  stp   q0, q1, [x5, #-128]!
  stp   q2, q3, [x5, #32]
  stp   q4, q5, [x5, #64]
  stp   q6, q7, [x5, #96]
  cmp   x4, x6
  b.hi  1b
  stp   q16, q17, [x0]
  stp   q18, q19, [x0, #32]
  stp   q20, q21, [x0, #64]
  stp   q22, q23, [x0, #96]
  ret
  .endm
)");
