// Block fills and moves through NEON, for 32-bit arm cores that have it: 64
// bytes a turn through d0-d7, loaded and stored with VLD1 and VST1, which
// take any alignment; the ends are covered by overlapping stores, all of a
// part's loads before any of its stores. d0-d7 are the registers every VFP
// has, caller-saved, so the compiler knows them as clobbers on a baseline
// without NEON. The NEON instructions are inline assembly under `.fpu neon`:
// the code around them is compiled for the port's baseline, and the compiler
// never places NEON code of its own where the core may lack it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "strlib/block_check.h"
#include "strlib/unaligned.h"

namespace strlib::neon {

using Bytes = unsigned char;
inline constexpr std::size_t kTurn = 64;

#define STRLIB_NEON ".fpu neon\n\t"
#define STRLIB_NEON_CLOBBERS "d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "memory"

// The first and last K bytes of n (K <= n <= 2K), both loaded before either
// is stored: right for any overlap. first and last name the registers of K
// bytes.
#define STRLIB_NEON_ENDS(name, K, first, last)                                              \
  [[gnu::always_inline]] inline void name(Bytes* d, const Bytes* s, std::size_t n) {        \
    asm volatile(STRLIB_NEON "vld1.8 {" first                                               \
                             "}, [%[s]]\n\t"                                                \
                             "vld1.8 {" last                                                \
                             "}, [%[s_last]]\n\t"                                           \
                             "vst1.8 {" first                                               \
                             "}, [%[d]]\n\t"                                                \
                             "vst1.8 {" last "}, [%[d_last]]"                               \
                 :                                                                          \
                 : [d] "r"(d), [s] "r"(s), [d_last] "r"(d + n - K), [s_last] "r"(s + n - K) \
                 : STRLIB_NEON_CLOBBERS);                                                   \
  }
STRLIB_NEON_ENDS(ends8, 8, "d0", "d1")
STRLIB_NEON_ENDS(ends16, 16, "d0-d1", "d2-d3")
STRLIB_NEON_ENDS(ends32, 32, "d0-d3", "d4-d7")
#undef STRLIB_NEON_ENDS

// 0 to 64 bytes, everything loaded before anything is stored.
[[gnu::always_inline]] inline void move_short(Bytes* d, const Bytes* s, std::size_t n) {
  if (n > 32) {
    ends32(d, s, n);
  } else if (n >= 16) {
    ends16(d, s, n);
  } else if (n >= 8) {
    ends8(d, s, n);
  } else if (n) {
    detail::move_small(d, s, n);
  }
}

// n bytes, a non-zero multiple of kTurn, from s to d, lowest turn first, each
// turn loaded before it is stored: right for an overlap with d below s.
[[gnu::always_inline]] inline void turns_up(Bytes* d, const Bytes* s, std::size_t n) {
  asm volatile(STRLIB_NEON
               "1:\n\t"
               "vld1.8 {d0-d3}, [%[s]]!\n\t"
               "vld1.8 {d4-d7}, [%[s]]!\n\t"
               "subs %[n], %[n], #64\n\t"
               "vst1.8 {d0-d3}, [%[d]]!\n\t"
               "vst1.8 {d4-d7}, [%[d]]!\n\t"
               "bne 1b"
               : [d] "+r"(d), [s] "+r"(s), [n] "+r"(n)
               :
               : STRLIB_NEON_CLOBBERS, "cc");
}

// n bytes, a non-zero multiple of kTurn, below d_end and s_end, highest turn
// first: right for an overlap with d above s. Each turn's two halves are
// loaded, upper first, before either is stored.
[[gnu::always_inline]] inline void turns_down(Bytes* d_end, const Bytes* s_end, std::size_t n) {
  Bytes* d = d_end - 32;
  const Bytes* s = s_end - 32;
  const std::ptrdiff_t back = -32;
  asm volatile(STRLIB_NEON
               "1:\n\t"
               "vld1.8 {d4-d7}, [%[s]], %[back]\n\t"
               "vld1.8 {d0-d3}, [%[s]], %[back]\n\t"
               "subs %[n], %[n], #64\n\t"
               "vst1.8 {d4-d7}, [%[d]], %[back]\n\t"
               "vst1.8 {d0-d3}, [%[d]], %[back]\n\t"
               "bne 1b"
               : [d] "+r"(d), [s] "+r"(s), [n] "+r"(n)
               : [back] "r"(back)
               : STRLIB_NEON_CLOBBERS, "cc");
}

// Lowest address first: right for an overlap with d below s. The bytes after
// the last whole turn are moved by move_short, whose loads come before its
// stores.
[[gnu::always_inline]] inline void copy_up(Bytes* d, const Bytes* s, std::size_t n) {
  if (n <= kTurn) return move_short(d, s, n);
  const std::size_t turns = n - n % kTurn;
  turns_up(d, s, turns);
  move_short(d + turns, s + turns, n - turns);
}

// Highest address first: right for an overlap with d above s.
[[gnu::always_inline]] inline void copy_down(Bytes* d, const Bytes* s, std::size_t n) {
  if (n <= kTurn) return move_short(d, s, n);
  const std::size_t turns = n - n % kTurn;
  turns_down(d + n, s + n, turns);
  move_short(d, s, n - turns);
}

[[gnu::always_inline]] inline void* copy(void* dst, const void* src, std::size_t n) {
  detail::check_block(src, n, false);
  detail::check_block(dst, n, true);
  auto* d = static_cast<Bytes*>(dst);
  const auto* s = static_cast<const Bytes*>(src);
  if (n <= kTurn) {
    move_short(d, s, n);
    return dst;
  }
  // The blocks do not overlap: the bytes after the last whole turn are the
  // block's last turn, stored over the one before it.
  turns_up(d, s, n - n % kTurn);
  if (n % kTurn) {
    asm volatile(STRLIB_NEON
                 "vld1.8 {d0-d3}, [%[s]]!\n\t"
                 "vld1.8 {d4-d7}, [%[s]]\n\t"
                 "vst1.8 {d0-d3}, [%[d]]!\n\t"
                 "vst1.8 {d4-d7}, [%[d]]"
                 :
                 : [d] "r"(d + n - kTurn), [s] "r"(s + n - kTurn)
                 : STRLIB_NEON_CLOBBERS);
  }
  return dst;
}

// n bytes of value's low byte: the first and last 8, 16 or 32 bytes, or
// whole turns and the block's last turn stored over the one before it.
[[gnu::always_inline]] inline void* fill(void* dst, int value, std::size_t n) {
  detail::check_block(dst, n, true);
  auto* d = static_cast<Bytes*>(dst);
  const auto byte = static_cast<Bytes>(value);
  if (n < 8) {
    const std::uint32_t w = byte * 0x01010101u;
    if (n >= 4) {
      detail::fill_ends(d, n, w);
    } else if (n >= 2) {
      detail::fill_ends(d, n, static_cast<std::uint16_t>(w));
    } else if (n) {
      *d = byte;
    }
  } else if (n <= 16) {
    asm volatile(STRLIB_NEON
                 "vdup.8 d0, %[v]\n\t"
                 "vst1.8 {d0}, [%[d]]\n\t"
                 "vst1.8 {d0}, [%[last]]"
                 :
                 : [d] "r"(d), [last] "r"(d + n - 8), [v] "r"(value)
                 : STRLIB_NEON_CLOBBERS);
  } else if (n <= 32) {
    asm volatile(STRLIB_NEON
                 "vdup.8 q0, %[v]\n\t"
                 "vst1.8 {d0-d1}, [%[d]]\n\t"
                 "vst1.8 {d0-d1}, [%[last]]"
                 :
                 : [d] "r"(d), [last] "r"(d + n - 16), [v] "r"(value)
                 : STRLIB_NEON_CLOBBERS);
  } else if (n <= kTurn) {
    asm volatile(STRLIB_NEON
                 "vdup.8 q0, %[v]\n\t"
                 "vmov q1, q0\n\t"
                 "vst1.8 {d0-d3}, [%[d]]\n\t"
                 "vst1.8 {d0-d3}, [%[last]]"
                 :
                 : [d] "r"(d), [last] "r"(d + n - 32), [v] "r"(value)
                 : STRLIB_NEON_CLOBBERS);
  } else {
    // (n - 1) / kTurn whole turns from d, then the last turn.
    std::size_t before_last = (n - 1) - (n - 1) % kTurn;
    Bytes* last = d + n - kTurn;
    asm volatile(STRLIB_NEON
                 "vdup.8 q0, %[v]\n\t"
                 "vmov q1, q0\n"
                 "1:\n\t"
                 "vst1.8 {d0-d3}, [%[d]]!\n\t"
                 "subs %[k], %[k], #64\n\t"
                 "vst1.8 {d0-d3}, [%[d]]!\n\t"
                 "bne 1b\n\t"
                 "vst1.8 {d0-d3}, [%[last]]!\n\t"
                 "vst1.8 {d0-d3}, [%[last]]"
                 : [d] "+r"(d), [k] "+r"(before_last), [last] "+r"(last)
                 : [v] "r"(value)
                 : STRLIB_NEON_CLOBBERS, "cc");
  }
  return dst;
}

#undef STRLIB_NEON_CLOBBERS
#undef STRLIB_NEON

}  // namespace strlib::neon
