// Block fills and moves through riscv64's V extension (RVV 1.0), for cores
// that have it: strips of up to VLMAX bytes (eight vector registers a group,
// LMUL 8: 128 bytes at VLEN 128), the strip length set once per call from
// the block's own length. A block of at most VLMAX bytes is one load and
// one store of its length; a longer one is moved in whole strips of the
// length vsetvli grants (which is at least half the block's), the block's
// last strip stored over the one before it. Byte elements are aligned at
// every address.
//
// The instructions are inline assembly under `.option arch, +v`: the code
// around them is compiled for the port's baseline. The vector registers are
// caller-saved, and GCC 12 neither knows nor allocates them (it cannot name
// them as clobbers), so the passes use v0-v15 freely.
#pragma once

#include <cstddef>

#include "strlib/block_check.h"

namespace strlib::rvv {

using Bytes = unsigned char;

#define STRLIB_RVV ".option push\n\t.option arch, +v\n\t"
#define STRLIB_RVV_END "\n\t.option pop"
// The passes' operands d, s and n in the registers of the routines' first
// three arguments, where they arrive: the compiler would otherwise move them
// to leave those registers to the passes' own. (fill's value is left where
// the compiler has it: the routines make it a byte first.)
#define STRLIB_RVV_ARGUMENTS(dst, src, size) \
  register auto d asm("a0") = dst;           \
  register auto s asm("a1") = src;           \
  register std::size_t n asm("a2") = size

// Any n bytes, lowest strip first, the last strip loaded before any store:
// right for an overlap with d below s, since each strip's store lands below
// the source bytes still to be loaded. The arguments' registers are left as
// they are (the routines return d).
[[gnu::always_inline]] inline void copy_up(Bytes* dst, const Bytes* src, std::size_t size) {
  STRLIB_RVV_ARGUMENTS(dst, src, size);
  std::size_t strip;
  Bytes* last;
  Bytes* to;
  const Bytes* at;
  asm volatile(STRLIB_RVV
               "vsetvli %[strip], %[n], e8, m8, ta, ma\n\t"
               "bgeu %[strip], %[n], 3f\n\t"
               "add %[at], %[s], %[n]\n\t"
               "sub %[at], %[at], %[strip]\n\t"
               "add %[last], %[d], %[n]\n\t"
               "sub %[last], %[last], %[strip]\n\t"
               "vle8.v v8, (%[at])\n\t"
               "vle8.v v0, (%[s])\n\t"
               "vse8.v v0, (%[d])\n\t"
               "add %[to], %[d], %[strip]\n\t"
               "add %[at], %[s], %[strip]\n\t"
               "bgeu %[to], %[last], 2f\n"
               "1:\n\t"
               "vle8.v v0, (%[at])\n\t"
               "add %[at], %[at], %[strip]\n\t"
               "vse8.v v0, (%[to])\n\t"
               "add %[to], %[to], %[strip]\n\t"
               "bltu %[to], %[last], 1b\n"
               "2:\n\t"
               "vse8.v v8, (%[last])\n\t"
               "j 4f\n"
               "3:\n\t"
               "vle8.v v0, (%[s])\n\t"
               "vse8.v v0, (%[d])\n"
               "4:" STRLIB_RVV_END
               : [strip] "=&r"(strip), [last] "=&r"(last), [at] "=&r"(at), [to] "=&r"(to)
               : [d] "r"(d), [s] "r"(s), [n] "r"(n)
               : "memory");
}

// Any n bytes, highest strip first, the first strip loaded before any
// store: right for an overlap with d above s.
[[gnu::always_inline]] inline void copy_down(Bytes* dst, const Bytes* src, std::size_t size) {
  STRLIB_RVV_ARGUMENTS(dst, src, size);
  std::size_t strip;
  Bytes* to;
  const Bytes* at;
  Bytes* first_end;
  asm volatile(STRLIB_RVV
               "vsetvli %[strip], %[n], e8, m8, ta, ma\n\t"
               "bgeu %[strip], %[n], 2f\n\t"
               "vle8.v v8, (%[s])\n\t"
               "add %[at], %[s], %[n]\n\t"
               "add %[to], %[d], %[n]\n\t"
               "add %[first_end], %[d], %[strip]\n"
               "1:\n\t"
               "sub %[at], %[at], %[strip]\n\t"
               "sub %[to], %[to], %[strip]\n\t"
               "vle8.v v0, (%[at])\n\t"
               "vse8.v v0, (%[to])\n\t"
               "bltu %[first_end], %[to], 1b\n\t"
               "vse8.v v8, (%[d])\n\t"
               "j 3f\n"
               "2:\n\t"
               "vle8.v v0, (%[s])\n\t"
               "vse8.v v0, (%[d])\n"
               "3:" STRLIB_RVV_END
               : [strip] "=&r"(strip), [to] "=&r"(to), [at] "=&r"(at), [first_end] "=&r"(first_end)
               : [d] "r"(d), [s] "r"(s), [n] "r"(n)
               : "memory");
}

[[gnu::always_inline]] inline void* copy(void* dst, const void* src, std::size_t n) {
  detail::check_block(src, n, false);
  detail::check_block(dst, n, true);
  copy_up(static_cast<Bytes*>(dst), static_cast<const Bytes*>(src), n);
  return dst;
}

// n bytes of value's low byte: the first strip, then, past one strip, the
// whole strips after it and the block's last strip stored over the one
// before it.
[[gnu::always_inline]] inline void* fill(void* dst, int value, std::size_t size) {
  detail::check_block(dst, size, true);
  register auto d asm("a0") = dst;
  register std::size_t n asm("a2") = size;
  std::size_t strip;
  Bytes* last;
  Bytes* to;
  asm volatile(STRLIB_RVV
               "vsetvli %[strip], %[n], e8, m8, ta, ma\n\t"
               "vmv.v.x v0, %[v]\n\t"
               "vse8.v v0, (%[d])\n\t"
               "bgeu %[strip], %[n], 3f\n\t"
               "add %[last], %[d], %[n]\n\t"
               "sub %[last], %[last], %[strip]\n\t"
               "add %[to], %[d], %[strip]\n\t"
               "bgeu %[to], %[last], 2f\n"
               "1:\n\t"
               "vse8.v v0, (%[to])\n\t"
               "add %[to], %[to], %[strip]\n\t"
               "bltu %[to], %[last], 1b\n"
               "2:\n\t"
               "vse8.v v0, (%[last])\n"
               "3:" STRLIB_RVV_END
               : [strip] "=&r"(strip), [last] "=&r"(last), [to] "=&r"(to)
               : [d] "r"(d), [n] "r"(n), [v] "r"(value)
               : "memory");
  return dst;
}

#undef STRLIB_RVV_END
#undef STRLIB_RVV

}  // namespace strlib::rvv
