// Block fills and moves on 32-bit arm: 32 bytes a turn through eight core
// registers, one multiple-word load (LDM) and one multiple-word store (STM)
// per turn. These are in every arm architecture from ARMv4 on, in the ARM
// and the Thumb-2 instruction sets alike, so one pass serves armel
// (ARMv5TE), armhf (ARMv7-A) and the M-profile's Thumb-2 cores (ARMv7-M);
// VFP's d-register moves would need a floating-point unit that soft-float
// ports lack, and on VFPv3-D16 they could use only d0-d7 without saving
// any. The destination is word-aligned first. A source at another
// alignment is read with misaligned single-word loads where the core allows
// them (ARMv6 and later, on normal memory; never LDM), and as aligned words
// merged with shifts elsewhere (ARMv5TE, or -mno-unaligned-access): the
// barrel shifter makes each merge two instructions. Short blocks take no
// turn: below 128 bytes in Thumb-2 code with misaligned access (memcpy's
// below 64 on the M-profile, memmove's up to 32 there by their first and
// last words), one table branch into a row of word copies; below 32 bytes
// in ARM code without it, a computed jump into a row of byte copies. The
// bytes before the first turn, and the words and bytes after the last one,
// are moved by the bits of their count or through such rows. Built for size
// on the M-profile, each routine is instead one small pass of its own
// (compact_copy and the others below). Thumb-1 code (ARMv6-M, or -mthumb on
// ARMv5TE) has no such LDM and STM: there the portable passes do it all, as
// in a build for size without misaligned access (ARMv5TE, or
// -mno-unaligned-access), whose merges the portable passes for size make in
// a fraction of the code.
#include "strlib/block_check.h"
#include "strlib/local_names.h"
#include "strlib/object.h"
#include "strlib/portable_passes.h"
#include "strlib/strlib.h"
#include "strlib/unaligned.h"
#include "strlib/unit_choice.h"
#include "strlib/unroll.h"

using strlib::detail::check_block;
using strlib::detail::load;

namespace strlib::arm {

using Bytes = unsigned char;
using Word = std::uint32_t;

#if (!defined(__thumb__) || defined(__thumb2__)) && !(defined(__OPTIMIZE_SIZE__) && !defined(__ARM_FEATURE_UNALIGNED))
#define STRLIB_ARM_TURNS 1
inline constexpr bool kTurns = true;
#else
inline constexpr bool kTurns = false;
#endif

inline constexpr std::size_t kTurn = 32;

#if defined(__ARM_ARCH_PROFILE) && __ARM_ARCH_PROFILE == 'M'
// Cortex-M3 and M4F: firmware, whose code size counts as much as its speed.
#define STRLIB_ARM_M_PROFILE 1
#endif

// The turns' eight registers are r3-r6, r8-r10 and r12: none of them is a
// frame pointer (r7 in Thumb code, r11 in ARM code), so that unoptimised
// code can keep one. The merges need a ninth, lr.
#define STRLIB_TURN_CLOBBERS "r3", "r4", "r5", "r6", "r8", "r9", "r10", "r12", "cc", "memory"

// A word's bytes toward its lowest address, or its highest, as in the
// portable passes' merge.
#ifdef __ARMEB__
#define STRLIB_TOWARD_LOW "lsl"
#define STRLIB_TOWARD_HIGH "lsr"
#else
#define STRLIB_TOWARD_LOW "lsr"
#define STRLIB_TOWARD_HIGH "lsl"
#endif

#ifdef STRLIB_ARM_TURNS

// The passes below move n bytes, a non-zero multiple of kTurn, and advance
// d and s past them (up) or down to them (down, from one past the ends).
// d is word-aligned.

// s word-aligned.
[[gnu::always_inline]] inline void turns_up_aligned(Bytes*& d, const Bytes*& s, std::size_t n) {
  asm volatile(
      "1:\n\t"
      "ldm %[s]!, {r3-r6, r8-r10, r12}\n\t"
      "subs %[n], %[n], #32\n\t"
      "stm %[d]!, {r3-r6, r8-r10, r12}\n\t"
      "bne 1b"
      : [d] "+r"(d), [s] "+r"(s), [n] "+r"(n)
      :
      : STRLIB_TURN_CLOBBERS);
}

[[gnu::always_inline]] inline void turns_down_aligned(Bytes*& d, const Bytes*& s, std::size_t n) {
  asm volatile(
      "1:\n\t"
      "ldmdb %[s]!, {r3-r6, r8-r10, r12}\n\t"
      "subs %[n], %[n], #32\n\t"
      "stmdb %[d]!, {r3-r6, r8-r10, r12}\n\t"
      "bne 1b"
      : [d] "+r"(d), [s] "+r"(s), [n] "+r"(n)
      :
      : STRLIB_TURN_CLOBBERS);
}

#ifdef __ARM_FEATURE_UNALIGNED

// s misaligned: eight single-word loads, which may be misaligned, one
// multiple-word store.
[[gnu::always_inline]] inline void turns_up_misaligned(Bytes*& d, const Bytes*& s, std::size_t n, std::size_t) {
  asm volatile(
      "1:\n\t"
      "ldr r3, [%[s]], #4\n\t"
      "ldr r4, [%[s]], #4\n\t"
      "ldr r5, [%[s]], #4\n\t"
      "ldr r6, [%[s]], #4\n\t"
      "ldr r8, [%[s]], #4\n\t"
      "ldr r9, [%[s]], #4\n\t"
      "ldr r10, [%[s]], #4\n\t"
      "ldr r12, [%[s]], #4\n\t"
      "subs %[n], %[n], #32\n\t"
      "stm %[d]!, {r3-r6, r8-r10, r12}\n\t"
      "bne 1b"
      : [d] "+r"(d), [s] "+r"(s), [n] "+r"(n)
      :
      : STRLIB_TURN_CLOBBERS);
}

[[gnu::always_inline]] inline void turns_down_misaligned(Bytes*& d, const Bytes*& s, std::size_t n, std::size_t) {
  asm volatile(
      "1:\n\t"
      "ldr r12, [%[s], #-4]!\n\t"
      "ldr r10, [%[s], #-4]!\n\t"
      "ldr r9, [%[s], #-4]!\n\t"
      "ldr r8, [%[s], #-4]!\n\t"
      "ldr r6, [%[s], #-4]!\n\t"
      "ldr r5, [%[s], #-4]!\n\t"
      "ldr r4, [%[s], #-4]!\n\t"
      "ldr r3, [%[s], #-4]!\n\t"
      "subs %[n], %[n], #32\n\t"
      "stmdb %[d]!, {r3-r6, r8-r10, r12}\n\t"
      "bne 1b"
      : [d] "+r"(d), [s] "+r"(s), [n] "+r"(n)
      :
      : STRLIB_TURN_CLOBBERS);
}

#else

// s kOff bytes past a word boundary (0 < kOff < 4): aligned loads only,
// each stored word merged from the two aligned words it straddles. Each
// aligned word loaded holds a byte of the block, so no load leaves its
// pages. r3 (up) or lr (down) carries a turn's last aligned word into the
// next turn. STRLIB_MERGE_UP(out, next) makes out the word kOff bytes into
// out, next being the aligned word above it; STRLIB_MERGE_DOWN(out, prev)
// makes out the word kOff bytes into prev, out being the aligned word above
// prev: two instructions each.
#define STRLIB_MERGE_UP(out, next) \
  STRLIB_TOWARD_LOW " " out ", " out ", %[lo]\n\torr " out ", " out ", " next ", " STRLIB_TOWARD_HIGH " %[hi]\n\t"
#define STRLIB_MERGE_DOWN(out, prev) \
  STRLIB_TOWARD_HIGH " " out ", " out ", %[hi]\n\torr " out ", " out ", " prev ", " STRLIB_TOWARD_LOW " %[lo]\n\t"
// After the turns, the merged passes also move the words of the rest
// (rest < kTurn bytes; its last rest % 4 bytes are left), by a computed
// jump into a row of 7 merges of 16 bytes each: (31 - rest) / 4 of them
// skipped, so that bit 2 of 31 - rest is the skip's parity. The row carries
// the aligned word in r3 and r5 (up) or lr and r3 (down) by turns: an odd
// number skipped starts it with the word in the second one. In ARM code ADD
// to pc reads pc as the ADD's address plus 8, past one unexecuted NOP; in
// Thumb-2 code (-mno-unaligned-access on ARMv7-M) pc takes an address made
// from the row's own, each of its instructions forced to 32 bits.
#ifdef __thumb__
#define STRLIB_WORD_ROW_ENTRY(carry, second) \
  "rsb r4, %[rest], #31\n\t"                 \
  "bic r4, r4, #3\n\t"                       \
  "tst r4, #4\n\t"                           \
  "it ne\n\t"                                \
  "movne " second ", " carry                 \
  "\n\t"                                     \
  "adr.w r6, 2f\n\t"                         \
  "add.w r4, r6, r4, lsl #2\n\t"             \
  "mov pc, r4\n"                             \
  "2:\t"
#define STRLIB_WIDE ".w"
#else
#define STRLIB_WORD_ROW_ENTRY(carry, second) \
  "rsb r4, %[rest], #31\n\t"                 \
  "bic r4, r4, #3\n\t"                       \
  "tst r4, #4\n\t"                           \
  "movne " second ", " carry                 \
  "\n\t"                                     \
  "add pc, pc, r4, lsl #2\n\t"               \
  "nop\n\t"
#define STRLIB_WIDE ""
#endif
#define STRLIB_STEP_UP(out, next)                                                                                     \
  "ldr" STRLIB_WIDE " " next ", [%[s]], #4\n\t" STRLIB_TOWARD_LOW STRLIB_WIDE " " out ", " out                        \
  ", %[lo]\n\torr" STRLIB_WIDE " " out ", " out ", " next ", " STRLIB_TOWARD_HIGH " %[hi]\n\tstr" STRLIB_WIDE " " out \
  ", [%[d]], #4\n\t"
#define STRLIB_STEP_DOWN(out, prev)                                                                                  \
  "ldr" STRLIB_WIDE " " prev ", [%[s], #-4]!\n\t" STRLIB_TOWARD_HIGH STRLIB_WIDE " " out ", " out                    \
  ", %[hi]\n\torr" STRLIB_WIDE " " out ", " out ", " prev ", " STRLIB_TOWARD_LOW " %[lo]\n\tstr" STRLIB_WIDE " " out \
  ", [%[d], #-4]!\n\t"
template <unsigned kOff>
[[gnu::always_inline]] inline void turns_up_merged(Bytes*& d, const Bytes*& s, std::size_t n, std::size_t rest) {
  const Bytes* from = s - kOff;
  asm volatile(
      "ldr r3, [%[s]], #4\n"
      "1:\n\t"
      "ldm %[s]!, {r4-r6, r8-r10, r12, lr}\n\t"
      STRLIB_MERGE_UP("r3", "r4") STRLIB_MERGE_UP("r4", "r5") STRLIB_MERGE_UP("r5", "r6")
      STRLIB_MERGE_UP("r6", "r8") STRLIB_MERGE_UP("r8", "r9") STRLIB_MERGE_UP("r9", "r10")
      STRLIB_MERGE_UP("r10", "r12") STRLIB_MERGE_UP("r12", "lr")
      "subs %[n], %[n], #32\n\t"
      "stm %[d]!, {r3-r6, r8-r10, r12}\n\t"
      "mov r3, lr\n\t"
      "bne 1b\n\t"
      STRLIB_WORD_ROW_ENTRY("r3", "r5")
      STRLIB_STEP_UP("r3", "r5") STRLIB_STEP_UP("r5", "r3") STRLIB_STEP_UP("r3", "r5") STRLIB_STEP_UP("r5", "r3")
      STRLIB_STEP_UP("r3", "r5") STRLIB_STEP_UP("r5", "r3") STRLIB_STEP_UP("r3", "r5")
      : [d] "+r"(d), [s] "+r"(from), [n] "+r"(n)
      : [rest] "r"(rest), [lo] "I"(8 * kOff), [hi] "I"(32 - 8 * kOff)
      : STRLIB_TURN_CLOBBERS, "lr");
  // from is one aligned word past the one carried.
  s = from - sizeof(Word) + kOff;
}
template <unsigned kOff>
[[gnu::always_inline]] inline void turns_down_merged(Bytes*& d, const Bytes*& s, std::size_t n, std::size_t rest) {
  const Bytes* from = s - kOff;
  asm volatile(
      "ldr lr, [%[s]]\n"
      "1:\n\t"
      "ldmdb %[s]!, {r3-r6, r8-r10, r12}\n\t"
      STRLIB_MERGE_DOWN("lr", "r12") STRLIB_MERGE_DOWN("r12", "r10") STRLIB_MERGE_DOWN("r10", "r9")
      STRLIB_MERGE_DOWN("r9", "r8") STRLIB_MERGE_DOWN("r8", "r6") STRLIB_MERGE_DOWN("r6", "r5")
      STRLIB_MERGE_DOWN("r5", "r4") STRLIB_MERGE_DOWN("r4", "r3")
      "subs %[n], %[n], #32\n\t"
      "stmdb %[d]!, {r4-r6, r8-r10, r12, lr}\n\t"
      "mov lr, r3\n\t"
      "bne 1b\n\t"
      STRLIB_WORD_ROW_ENTRY("lr", "r3")
      STRLIB_STEP_DOWN("lr", "r3") STRLIB_STEP_DOWN("r3", "lr") STRLIB_STEP_DOWN("lr", "r3") STRLIB_STEP_DOWN("r3", "lr")
      STRLIB_STEP_DOWN("lr", "r3") STRLIB_STEP_DOWN("r3", "lr") STRLIB_STEP_DOWN("lr", "r3")
      : [d] "+r"(d), [s] "+r"(from), [n] "+r"(n)
      : [rest] "r"(rest), [lo] "I"(8 * kOff), [hi] "I"(32 - 8 * kOff)
      : STRLIB_TURN_CLOBBERS, "lr");
  // from is the aligned word carried.
  s = from + kOff;
}

[[gnu::always_inline]] inline void turns_up_misaligned(Bytes*& d, const Bytes*& s, std::size_t n, std::size_t rest) {
  switch (strlib::portable::misalignment(strlib::portable::address(s))) {
    case 1:
      return turns_up_merged<1>(d, s, n, rest);
    case 2:
      return turns_up_merged<2>(d, s, n, rest);
    default:
      return turns_up_merged<3>(d, s, n, rest);
  }
}

[[gnu::always_inline]] inline void turns_down_misaligned(Bytes*& d, const Bytes*& s, std::size_t n, std::size_t rest) {
  switch (strlib::portable::misalignment(strlib::portable::address(s))) {
    case 1:
      return turns_down_merged<1>(d, s, n, rest);
    case 2:
      return turns_down_merged<2>(d, s, n, rest);
    default:
      return turns_down_merged<3>(d, s, n, rest);
  }
}

#endif

// n bytes of w, a non-zero multiple of kTurn; d word-aligned.
[[gnu::always_inline]] inline void fill_turns(Bytes*& d, Word w, std::size_t n) {
  asm volatile(
      "mov r3, %[w]\n\t"
      "mov r4, %[w]\n\t"
      "mov r5, %[w]\n\t"
      "mov r6, %[w]\n\t"
      "mov r8, %[w]\n\t"
      "mov r9, %[w]\n\t"
      "mov r10, %[w]\n\t"
      "mov r12, %[w]\n"
      "1:\n\t"
      "subs %[n], %[n], #32\n\t"
      "stm %[d]!, {r3-r6, r8-r10, r12}\n\t"
      "bne 1b"
      : [d] "+r"(d), [n] "+r"(n)
      : [w] "r"(w)
      : STRLIB_TURN_CLOBBERS);
}

#else

// Never called: kTurns is false.
inline void turns_up_aligned(Bytes*&, const Bytes*&, std::size_t) {}
inline void turns_down_aligned(Bytes*&, const Bytes*&, std::size_t) {}
inline void turns_up_misaligned(Bytes*&, const Bytes*&, std::size_t, std::size_t) {}
inline void turns_down_misaligned(Bytes*&, const Bytes*&, std::size_t, std::size_t) {}
inline void fill_turns(Bytes*&, Word, std::size_t) {}

#endif

using strlib::portable::address;
using strlib::portable::misalignment;

inline constexpr std::size_t kWord = sizeof(Word);
#ifdef __ARM_FEATURE_UNALIGNED
inline constexpr bool kUnaligned = true;
#else
inline constexpr bool kUnaligned = false;
#endif

// A halfword at an even address.
using AliasedHalf [[gnu::may_alias]] = std::uint16_t;
inline void store16(Bytes* d, std::uint16_t v) { *reinterpret_cast<AliasedHalf*>(d) = v; }
// The bytes from p up to the next word boundary.
inline std::size_t to_word(const void* p) { return -address(p) % kWord; }

// Blocks below 8 bytes, up to 3 bytes before the first turn and after the
// last word, and up to 7 words after the last turn, are moved by the bits of
// their count: straight-line code, the same at every optimisation level,
// where a loop would cost a test and a branch per byte or word.

// K bytes from d and s up, advancing both, or below them, moving both down.
template <std::size_t K>
[[gnu::always_inline]] inline void some_up(Bytes*& d, const Bytes*& s) {
  strlib::detail::each<K>([&](std::size_t i) { d[i] = s[i]; });
  d += K;
  s += K;
}
template <std::size_t K>
[[gnu::always_inline]] inline void some_down(Bytes*& d, const Bytes*& s) {
  d -= K;
  s -= K;
  strlib::detail::each<K>([&](std::size_t i) { d[K - 1 - i] = s[K - 1 - i]; });
}

// n < 8 bytes, one at a time: 1, 2, then 4, so that a destination 1 to 3
// bytes before a word boundary reaches it. Up from d and s, or down below
// them.
[[gnu::always_inline]] inline void bytes_up(Bytes*& d, const Bytes*& s, std::size_t n) {
  if (n & 1) some_up<1>(d, s);
  if (n & 2) some_up<2>(d, s);
  if (n & 4) some_up<4>(d, s);
}
[[gnu::always_inline]] inline void bytes_down(Bytes*& d, const Bytes*& s, std::size_t n) {
  if (n & 1) some_down<1>(d, s);
  if (n & 2) some_down<2>(d, s);
  if (n & 4) some_down<4>(d, s);
}

// K words from word-aligned d up, each from next(), all loaded before any
// is stored.
template <std::size_t K, typename Next>
[[gnu::always_inline]] inline void group_up(Bytes*& d, Next& next) {
  Word w[K];
  strlib::detail::each<K>([&](std::size_t i) { w[i] = next(); });
  strlib::detail::each<K>([&](std::size_t i) { strlib::portable::store(address(d) + i * kWord, w[i]); });
  d += K * kWord;
}

// K words below word-aligned d, each from prev(), highest first.
template <std::size_t K, typename Prev>
[[gnu::always_inline]] inline void group_down(Bytes*& d, Prev& prev) {
  Word w[K];
  strlib::detail::each<K>([&](std::size_t i) { w[i] = prev(); });
  d -= K * kWord;
  strlib::detail::each<K>([&](std::size_t i) { strlib::portable::store(address(d) + (K - 1 - i) * kWord, w[i]); });
}

// The words of n < kTurn bytes from d up, or below it down.
template <typename Next>
[[gnu::always_inline]] inline void words_up(Bytes*& d, std::size_t n, Next next) {
  if (n & 16) group_up<4>(d, next);
  if (n & 8) group_up<2>(d, next);
  if (n & 4) group_up<1>(d, next);
}
template <typename Prev>
[[gnu::always_inline]] inline void words_down(Bytes*& d, std::size_t n, Prev prev) {
  if (n & 16) group_down<4>(d, prev);
  if (n & 8) group_down<2>(d, prev);
  if (n & 4) group_down<1>(d, prev);
}

// The words of n < kTurn bytes from s up, d word-aligned: aligned loads, or
// misaligned ones where the core allows them, or aligned words merged.
[[gnu::always_inline]] inline void rest_up(Bytes*& d, const Bytes*& s, std::size_t n) {
  const std::size_t off = misalignment(address(s));
  const std::size_t words = n - n % kWord;
  if (!off || kUnaligned) {
    words_up(d, n, [&, at = s]() mutable {
      const Word w = kUnaligned ? load<Word>(at) : strlib::portable::load(address(at));
      at += kWord;
      return w;
    });
  } else if (words) {
    const auto shift = static_cast<unsigned>(8 * off);
    words_up(d, n, [&, from = address(s) - off, lo = strlib::portable::load(address(s) - off)]() mutable {
      from += kWord;
      const Word hi = strlib::portable::load(from);
      const Word w = strlib::portable::merge(lo, hi, shift);
      lo = hi;
      return w;
    });
  }
  s += words;
}

// The words of n < kTurn bytes below s, d word-aligned, highest first.
[[gnu::always_inline]] inline void rest_down(Bytes*& d, const Bytes*& s, std::size_t n) {
  const std::size_t off = misalignment(address(s));
  const std::size_t words = n - n % kWord;
  if (!off || kUnaligned) {
    words_down(d, n, [&, at = s]() mutable {
      at -= kWord;
      return kUnaligned ? load<Word>(at) : strlib::portable::load(address(at));
    });
  } else if (words) {
    const auto shift = static_cast<unsigned>(8 * off);
    words_down(d, n, [&, from = address(s) - off, hi = strlib::portable::load(address(s) - off)]() mutable {
      from -= kWord;
      const Word lo = strlib::portable::load(from);
      const Word w = strlib::portable::merge(lo, hi, shift);
      hi = lo;
      return w;
    });
  }
  s -= words;
}

// 0 to 32 bytes, where the core allows misaligned single-word accesses
// (ARMv7-A, ARMv7-M; never LDM, LDRD or their stores): the first and last
// one, two or four words overlapping in the middle, or halfwords, all loaded
// before any is stored, which is right for any overlap. No alignment, no
// loop: the calls most programs make.
inline constexpr std::size_t kShort = 32;
// All loaded before any is stored, for memmove.
template <std::size_t K>
[[gnu::always_inline]] inline void move_words_ends(Bytes* d, const Bytes* s, std::size_t n) {
  Word head[K], tail[K];
  strlib::detail::each<K>([&](std::size_t i) {
    head[i] = load<Word>(s + i * kWord);
    tail[i] = load<Word>(s + n - (K - i) * kWord);
  });
  strlib::detail::each<K>([&](std::size_t i) {
    strlib::detail::store(d + i * kWord, head[i]);
    strlib::detail::store(d + n - (K - i) * kWord, tail[i]);
  });
}

#if defined(STRLIB_ARM_TURNS) && defined(__ARM_FEATURE_UNALIGNED)
// memcpy's blocks do not overlap: two words at a time, through two
// registers, the first 16 bytes and then the last 16 (or 8 and 8, or 4 and
// 4, or two halfwords). Written out: the compiler's own saves registers and
// copies the pointers on the way in.
[[gnu::always_inline]] inline Bytes* copy_short(Bytes* dst, const Bytes* src, std::size_t size) {
  // The argument registers themselves, and the two the calling convention
  // leaves free: the compiler otherwise copies them into saved ones.
  register Bytes* d asm("r0") = dst;
  register const Bytes* s asm("r1") = src;
  register std::size_t n asm("r2") = size;
  register Word a asm("r3");
  register Word b asm("r12");
  asm volatile(
      "cmp %[n], #8\n\t"
      "blo 4f\n\t"
      "ldr %[a], [%[s]]\n\t"
      "ldr %[b], [%[s], #4]\n\t"
      "str %[a], [%[d]]\n\t"
      "str %[b], [%[d], #4]\n\t"
      "cmp %[n], #16\n\t"
      "blo 2f\n\t"
      "ldr %[a], [%[s], #8]\n\t"
      "ldr %[b], [%[s], #12]\n\t"
      "str %[a], [%[d], #8]\n\t"
      "str %[b], [%[d], #12]\n\t"
      "add %[s], %[s], %[n]\n\t"
      "add %[n], %[d], %[n]\n\t"
      "ldr %[a], [%[s], #-16]\n\t"
      "ldr %[b], [%[s], #-12]\n\t"
      "str %[a], [%[n], #-16]\n\t"
      "str %[b], [%[n], #-12]\n\t"
      "b 3f\n"
      "4:\tcmp %[n], #4\n\t"
      "blo 5f\n\t"
      "ldr %[a], [%[s]]\n\t"
      "add %[s], %[s], %[n]\n\t"
      "ldr %[b], [%[s], #-4]\n\t"
      "str %[a], [%[d]]\n\t"
      "add %[n], %[d], %[n]\n\t"
      "str %[b], [%[n], #-4]\n\t"
      "b 9f\n"
      "5:\tcmp %[n], #2\n\t"
      "blo 6f\n\t"
      "ldrh %[a], [%[s]]\n\t"
      "add %[s], %[s], %[n]\n\t"
      "ldrh %[b], [%[s], #-2]\n\t"
      "strh %[a], [%[d]]\n\t"
      "add %[n], %[d], %[n]\n\t"
      "strh %[b], [%[n], #-2]\n\t"
      "b 9f\n"
      "6:\tcmp %[n], #0\n\t"
      "beq 9f\n\t"
      "ldrb %[a], [%[s]]\n\t"
      "strb %[a], [%[d]]\n\t"
      "b 9f\n"
      "2:\tadd %[s], %[s], %[n]\n\t"
      "add %[n], %[d], %[n]\n"
      "3:\tldr %[a], [%[s], #-8]\n\t"
      "ldr %[b], [%[s], #-4]\n\t"
      "str %[a], [%[n], #-8]\n\t"
      "str %[b], [%[n], #-4]\n"
      "9:"
      : [s] "+r"(s), [n] "+r"(n), [a] "=&r"(a), [b] "=&r"(b), [d] "+r"(d)
      :
      : "cc", "memory");
  return d;
}
#endif

#if defined(STRLIB_ARM_TURNS) && defined(__ARM_FEATURE_UNALIGNED) && defined(__thumb2__)
#define STRLIB_ARM_TABLES 1
// Thumb-2: blocks below kTable bytes take one table branch (TBB) on n, to
// code for n below 4, or into a row of single-word copies at the entry that
// leaves (n - 1) / 4 of them to run; the last word, overlapping the others,
// is moved apart. A call costs one or two tests, the branch and two
// instructions a word: no size tests beyond it, no loop, no frame. On the
// M-profile the table stops at 64 bytes, and memmove takes none (its two
// rows and tables cost 500 bytes): there the longer blocks' passes cost
// about 20 instructions more a call than the row, and half the code.
#ifdef STRLIB_ARM_M_PROFILE
inline constexpr std::size_t kTable = 64;
#else
inline constexpr std::size_t kTable = 128;
#endif
// The row's length: words 0 to kRow - 1 of a kTable - 1 byte block.
inline constexpr std::size_t kRow = (kTable - 2) / 4;
// TBB's table for n = 4 up to kTable - 1, row R at label .Lrow%= and each of
// its copies being 2 * kHalves bytes long. Each entry is a count of halfwords
// from the table's start, .Lt%=.
#define STRLIB_ROW_ENTRIES(kHalves)        \
  ".set .Ln%=, 4\n\t"                      \
  ".rept %c[table] - 4\n\t"                \
  ".byte (.Lrow%= - .Lt%=) / 2 + " kHalves \
  " * (%c[row] - (.Ln%= - 1) / 4)\n\t"     \
  ".set .Ln%=, .Ln%= + 1\n\t"              \
  ".endr\n"
// The row from the highest word down, each copied by a 16-bit load and
// store at d and s (free of any overlap with d above s).
#define STRLIB_ROW_DOWN(a, s, d) \
  ".Lrow%=:\n\t"                 \
  ".set .Li%=, %c[row]\n\t"      \
  ".rept %c[row]\n\t"            \
  ".set .Li%=, .Li%= - 1\n\t"    \
  "ldr.n " a ", [" s             \
  ", #4 * .Li%=]\n\t"            \
  "str.n " a ", [" d             \
  ", #4 * .Li%=]\n\t"            \
  ".endr\n\t"

// memcpy below kTable bytes: d, s and n in the argument registers, r3 the
// only other one used.
[[gnu::always_inline]] inline Bytes* copy_table(Bytes* dst, const Bytes* src, std::size_t size) {
  register Bytes* d asm("r0") = dst;
  register const Bytes* s asm("r1") = src;
  register std::size_t n asm("r2") = size;
  register Word a asm("r3");
  asm volatile(
      "tbb [pc, %[n]]\n"
      ".Lt%=:\n\t"
      ".byte (.Le%= - .Lt%=) / 2, (.L1%= - .Lt%=) / 2, (.L2%= - .Lt%=) / 2, (.L3%= - .Lt%=) / 2\n\t"
      STRLIB_ROW_ENTRIES("2")
      ".L3%=:\tldrb %[a], [%[s], #2]\n\t"
      "strb %[a], [%[d], #2]\n"
      ".L2%=:\tldrh %[a], [%[s]]\n\t"
      "strh %[a], [%[d]]\n\t"
      "b.n .Le%=\n"
      ".L1%=:\tldrb %[a], [%[s]]\n\t"
      "strb %[a], [%[d]]\n\t"
      "b.n .Le%=\n"
      STRLIB_ROW_DOWN("%[a]", "%[s]", "%[d]")
      // The last word, n - 4 bytes in.
      "subs %[n], #4\n\t"
      "ldr %[a], [%[s], %[n]]\n\t"
      "str %[a], [%[d], %[n]]\n"
      ".Le%=:"
      : [s] "+r"(s), [n] "+r"(n), [a] "=&r"(a), [d] "+r"(d)
      : [table] "i"(kTable), [row] "i"(kRow)
      : "cc", "memory");
  return d;
}

// memmove below kTable bytes, right for any overlap: the odd word is loaded
// before the row runs and stored after it, and the row runs from the lowest
// word up (its words counted back from the ends) when d - s >= n, so that no
// word is stored over source bytes still to be loaded, and from the highest
// down otherwise (d above s, within the source).
[[gnu::always_inline]] inline void move_table(Bytes* dst, const Bytes* src, std::size_t size) {
  register Bytes* d asm("r0") = dst;
  register const Bytes* s asm("r1") = src;
  register std::size_t n asm("r2") = size;
  register Word a asm("r3");
  register Word odd asm("r12");
  asm volatile(
      "cmp %[n], #4\n\t"
      "blo .Ls%=\n\t"
      "subs %[a], %[d], %[s]\n\t"
      "cmp %[a], %[n]\n\t"
      "bhs .Lup%=\n\t"
      // Down: the last word first.
      "adds %[a], %[s], %[n]\n\t"
      "ldr %[odd], [%[a], #-4]\n\t"
      "tbb [pc, %[n]]\n"
      ".Lt%=:\n\t"
      ".rept 4\n\t"
      ".byte 0\n\t"
      ".endr\n\t"
      STRLIB_ROW_ENTRIES("2")
      STRLIB_ROW_DOWN("%[a]", "%[s]", "%[d]")
      "adds %[a], %[d], %[n]\n\t"
      "str %[odd], [%[a], #-4]\n\t"
      "b .Le%=\n"
      // Up: the first word first, the row's words counted back from the
      // ends (s and a), n free once the branch is taken.
      ".Lup%=:\tldr %[odd], [%[s]]\n\t"
      "adds %[a], %[d], %[n]\n\t"
      "adds %[s], %[s], %[n]\n\t"
      "tbb [pc, %[n]]\n"
      "1:\n\t"
      ".rept 4\n\t"
      ".byte 0\n\t"
      ".endr\n\t"
      ".set .Ln%=, 4\n\t"
      ".rept %c[table] - 4\n\t"
      ".byte (2f - 1b) / 2 + 4 * (%c[row] - (.Ln%= - 1) / 4)\n\t"
      ".set .Ln%=, .Ln%= + 1\n\t"
      ".endr\n"
      "2:\n\t"
      ".set .Li%=, %c[row]\n\t"
      ".rept %c[row]\n\t"
      "ldr.w %[n], [%[s], #-4 * .Li%=]\n\t"
      "str.w %[n], [%[a], #-4 * .Li%=]\n\t"
      ".set .Li%=, .Li%= - 1\n\t"
      ".endr\n\t"
      "str %[odd], [%[d]]\n\t"
      "b .Le%=\n"
      // Below 4 bytes: all loaded before any is stored.
      ".Ls%=:\ttbb [pc, %[n]]\n"
      "3:\n\t"
      ".byte (.Le%= - 3b) / 2, (.L1%= - 3b) / 2, (.L2%= - 3b) / 2, (.L3%= - 3b) / 2\n"
      ".L3%=:\tldrh %[a], [%[s]]\n\t"
      "ldrb %[odd], [%[s], #2]\n\t"
      "strh %[a], [%[d]]\n\t"
      "strb %[odd], [%[d], #2]\n\t"
      "b.n .Le%=\n"
      ".L2%=:\tldrh %[a], [%[s]]\n\t"
      "strh %[a], [%[d]]\n\t"
      "b.n .Le%=\n"
      ".L1%=:\tldrb %[a], [%[s]]\n\t"
      "strb %[a], [%[d]]\n"
      ".Le%=:"
      : [s] "+r"(s), [n] "+r"(n), [a] "=&r"(a), [odd] "=&r"(odd)
      : [d] "r"(d), [table] "i"(kTable), [row] "i"(kRow)
      : "cc", "memory");
}
#endif

#if defined(STRLIB_ARM_TURNS) && !defined(__thumb__) && !defined(__ARM_FEATURE_UNALIGNED)
#define STRLIB_ARM_TABLES 1
// ARM code without misaligned access (ARMv5TE): blocks below kTable bytes
// are single bytes, the computed jump (an ADD to pc) entering a row of
// byte copies where n of them are left to run. Two instructions a byte and
// two more: below kTable, less than any word pass costs once it has aligned
// the destination and chosen its shifts.
inline constexpr std::size_t kTable = 32;
// The row: byte copies at a + offset from b + offset, for offsets from hi
// down to lo (step -1) or from lo up to hi (step 1). ADD to pc reads pc as
// the ADD's address plus 8, the row's start past one unexecuted NOP.
#define STRLIB_BYTE_ROW(step, first, a, s, d) \
  "add pc, pc, %[a], lsl #3\n\t"              \
  "nop\n\t"                                   \
  ".set .Li%=, " first                        \
  "\n\t"                                      \
  ".rept %c[table]\n\t"                       \
  "ldrb " a ", [" s                           \
  ", #.Li%=]\n\t"                             \
  "strb " a ", [" d                           \
  ", #.Li%=]\n\t"                             \
  ".set .Li%=, .Li%= + " step                 \
  "\n\t"                                      \
  ".endr\n"

// memcpy below kTable bytes: from the last byte down, d, s and n in the
// argument registers, r3 the only other one used (the compiler's choice
// saves one).
[[gnu::always_inline]] inline Bytes* copy_table(Bytes* dst, const Bytes* src, std::size_t size) {
  register Bytes* d asm("r0") = dst;
  register const Bytes* s asm("r1") = src;
  register std::size_t n asm("r2") = size;
  register Word a asm("r3");
  asm volatile("rsb %[a], %[n], %[table]\n\t" STRLIB_BYTE_ROW("-1", "%c[table] - 1", "%[a]", "%[s]", "%[d]")
               : [a] "=&r"(a)
               : [d] "r"(d), [s] "r"(s), [n] "r"(n), [table] "i"(kTable)
               : "memory");
  return d;
}

// memmove below kTable bytes, right for any overlap: from the highest byte
// down when s - d >= n (no byte is stored over source bytes still to be
// loaded; the row that needs no ends, for any blocks apart), from the lowest
// up otherwise (d below s, within the source).
[[gnu::always_inline]] inline void move_table(Bytes* dst, const Bytes* src, std::size_t size) {
  register Bytes* d asm("r0") = dst;
  register const Bytes* s asm("r1") = src;
  register std::size_t n asm("r2") = size;
  register Word a asm("r3");
  const Bytes* end;
  asm volatile(
      "sub %[a], %[s], %[d]\n\t"
      "cmp %[a], %[n]\n\t"
      "rsb %[a], %[n], %[table]\n\t"
      "bhs 1f\n\t"
      // Up: the offsets counted back from the ends, s's end in end and d's
      // in s.
      "add %[end], %[s], %[n]\n\t"
      "add %[s], %[d], %[n]\n\t"
      STRLIB_BYTE_ROW("1", "-%c[table]", "%[a]", "%[end]", "%[s]")
      "b 2f\n"
      "1:\t" STRLIB_BYTE_ROW("-1", "%c[table] - 1", "%[a]", "%[s]", "%[d]")
      "2:"
      : [a] "=&r"(a), [end] "=&r"(end), [s] "+r"(s)
      : [d] "r"(d), [n] "r"(n), [table] "i"(kTable)
      : "cc", "memory");
}
// The bytes the word passes leave after their last turn, r < kRowRest: as
// the row, from the highest down, or from the lowest up, counted back from
// the ends. Below 20 bytes, fewer instructions than the words and bytes
// chosen by bits, whose tests and shifts cost about 20 before the first
// byte.
inline constexpr bool kByteRows = true;
inline constexpr std::size_t kRowRest = 20;
[[gnu::always_inline]] inline void row_down(Bytes* d, const Bytes* s, std::size_t r) {
  Word a;
  asm volatile("rsb %[a], %[r], %[table]\n\t" STRLIB_BYTE_ROW("-1", "%c[table] - 1", "%[a]", "%[s]", "%[d]")
               : [a] "=&r"(a)
               : [d] "r"(d), [s] "r"(s), [r] "r"(r), [table] "i"(kTable)
               : "memory");
}
[[gnu::always_inline]] inline void row_up(Bytes* d, const Bytes* s, std::size_t r) {
  Word a;
  asm volatile("rsb %[a], %[r], %[table]\n\t" STRLIB_BYTE_ROW("1", "-%c[table]", "%[a]", "%[s]", "%[d]")
               : [a] "=&r"(a)
               : [d] "r"(d + r), [s] "r"(s + r), [r] "r"(r), [table] "i"(kTable)
               : "memory");
}
#else
inline constexpr bool kByteRows = false;
inline constexpr std::size_t kRowRest = 0;
// Never called: kByteRows is false.
inline void row_down(Bytes*, const Bytes*, std::size_t) {}
inline void row_up(Bytes*, const Bytes*, std::size_t) {}
#endif

#if defined(STRLIB_ARM_M_PROFILE) && defined(STRLIB_ARM_TURNS) && defined(__ARM_FEATURE_UNALIGNED)
// memmove's blocks of at most kShort bytes on the M-profile: as below, each
// size's words in as few registers as it needs, saved on its own path (the
// compiler's saves eight on every call), and 8 to 16 bytes in four words.
[[gnu::always_inline]] inline void move_short(Bytes* dst, const Bytes* src, std::size_t size) {
  register Bytes* d asm("r0") = dst;
  register const Bytes* s asm("r1") = src;
  register std::size_t n asm("r2") = size;
  asm volatile(
      "cmp %[n], #8\n\t"
      "blo .Lb%=\n\t"
      "add r12, %[s], %[n]\n\t"
      "cmp %[n], #16\n\t"
      "add %[n], %[d], %[n]\n\t"
      "bhi .Lw%=\n\t"
      // 8 to 16: the first two words and the last two.
      "push {r4, r5}\n\t"
      "ldr r3, [%[s]]\n\t"
      "ldr r4, [%[s], #4]\n\t"
      "ldr r5, [r12, #-8]\n\t"
      "ldr r12, [r12, #-4]\n\t"
      "str r3, [%[d]]\n\t"
      "str r4, [%[d], #4]\n\t"
      "str r5, [%[n], #-8]\n\t"
      "str r12, [%[n], #-4]\n\t"
      "pop {r4, r5}\n\t"
      "b .Le%=\n"
      // 17 to 32: the first four words and the last four.
      ".Lw%=:\tpush {r4, r5, r6, r8, r9}\n\t"
      "ldr r3, [%[s]]\n\t"
      "ldr r4, [%[s], #4]\n\t"
      "ldr r5, [%[s], #8]\n\t"
      "ldr r6, [%[s], #12]\n\t"
      "ldr r8, [r12, #-16]\n\t"
      "ldr r9, [r12, #-12]\n\t"
      "ldr %[s], [r12, #-8]\n\t"
      "ldr r12, [r12, #-4]\n\t"
      "str r3, [%[d]]\n\t"
      "str r4, [%[d], #4]\n\t"
      "str r5, [%[d], #8]\n\t"
      "str r6, [%[d], #12]\n\t"
      "str r8, [%[n], #-16]\n\t"
      "str r9, [%[n], #-12]\n\t"
      "str %[s], [%[n], #-8]\n\t"
      "str r12, [%[n], #-4]\n\t"
      "pop {r4, r5, r6, r8, r9}\n\t"
      "b .Le%=\n"
      // Below 8: the first and last words, or halfwords, or the one byte.
      ".Lb%=:\tsubs r3, %[n], #4\n\t"
      "blo 1f\n\t"
      "ldr r12, [%[s]]\n\t"
      "ldr %[s], [%[s], r3]\n\t"
      "str r12, [%[d]]\n\t"
      "str %[s], [%[d], r3]\n\t"
      "b .Le%=\n"
      "1:\tsubs r3, %[n], #2\n\t"
      "blo 2f\n\t"
      "ldrh r12, [%[s]]\n\t"
      "ldrh %[s], [%[s], r3]\n\t"
      "strh r12, [%[d]]\n\t"
      "strh %[s], [%[d], r3]\n\t"
      "b .Le%=\n"
      "2:\tcbz %[n], .Le%=\n\t"
      "ldrb r3, [%[s]]\n\t"
      "strb r3, [%[d]]\n"
      ".Le%=:"
      : [s] "+l"(s), [n] "+l"(n)
      : [d] "l"(d)
      : "r3", "r12", "cc", "memory");
}
#else
[[gnu::always_inline]] inline void move_short(Bytes* d, const Bytes* s, std::size_t n) {
  if (n >= 4 * kWord) return move_words_ends<4>(d, s, n);
  if (n >= 2 * kWord) return move_words_ends<2>(d, s, n);
  if (n >= kWord) return move_words_ends<1>(d, s, n);
  if (n >= 2) return strlib::detail::move_ends<std::uint16_t>(d, s, n);
  if (n) *d = *s;
}
#endif

// Lowest address first, each turn and group loaded before it is stored: also
// right for an overlap with d below s.
[[gnu::always_inline]] inline void copy_up_pass(Bytes* d, const Bytes* s, std::size_t n) {
  if (!kTurns) {
    strlib::portable::copy_up(d, s, n);
    return;
  }
  if (n < 2 * kWord) return bytes_up(d, s, n);
  const std::size_t head = to_word(d);
  if (head) bytes_up(d, s, head);
  n -= head;
  if (n >= kTurn) {
    const std::size_t turns = n - n % kTurn;
    if (misalignment(address(s))) {
      const std::size_t rest = n % kTurn;
      turns_up_misaligned(d, s, turns, rest);
      // The merges moved the rest's words too.
      if (!kUnaligned) return bytes_up(d, s, rest % kWord);
    } else {
      turns_up_aligned(d, s, turns);
    }
  }
  if (n % kTurn) {
    if (kByteRows && n % kTurn < kRowRest) return row_up(d, s, n % kTurn);
    rest_up(d, s, n % kTurn);
    bytes_up(d, s, n % kWord);
  }
}

// Highest address first: also right for an overlap with d above s.
[[gnu::always_inline]] inline void copy_down_pass(Bytes* d, const Bytes* s, std::size_t n) {
  if (!kTurns) {
    strlib::portable::copy_down(d, s, n);
    return;
  }
  Bytes* d_end = d + n;
  const Bytes* s_end = s + n;
  if (n < 2 * kWord) return bytes_down(d_end, s_end, n);
  const std::size_t tail = misalignment(address(d_end));
  if (tail) bytes_down(d_end, s_end, tail);
  n -= tail;
  if (n >= kTurn) {
    const std::size_t turns = n - n % kTurn;
    if (misalignment(address(s_end))) {
      const std::size_t rest = n % kTurn;
      turns_down_misaligned(d_end, s_end, turns, rest);
      if (!kUnaligned) return bytes_down(d_end, s_end, rest % kWord);
    } else {
      turns_down_aligned(d_end, s_end, turns);
    }
  }
  if (n % kTurn) {
    if (kByteRows && n % kTurn < kRowRest) return row_down(d_end - n % kTurn, s_end - n % kTurn, n % kTurn);
    rest_down(d_end, s_end, n % kTurn);
    bytes_down(d_end, s_end, n % kWord);
  }
}

// Whether the processor's best unit (unit_choice.h: NEON, on armhf) takes
// the blocks past the short path (memset's) or the table's rows (memcpy's
// and memmove's). Those paths themselves stay: in Thumb-2 code the choice's
// load is three instructions, more than the paths' own test of the length.
[[gnu::always_inline]] inline bool unit_takes_long() { return strlib::unit::chosen(); }

// Where the short path is taken, the passes behind it are calls of their
// own: the registers the turns need are saved there, not on a short call.
// Each returns d.
// They are called for n >= kLong alone, which spares them the tests of the
// shorter sizes.
#if defined(STRLIB_ARM_TABLES) && !defined(STRLIB_ARM_M_PROFILE)
inline constexpr std::size_t kLong = kTable;
#else
inline constexpr std::size_t kLong = kShort + 1;
#endif
[[gnu::noinline]] STRLIB_HIDDEN inline Bytes* copy_up_long(Bytes* d, const Bytes* s, std::size_t n) {
  if (n < kLong) __builtin_unreachable();
  copy_up_pass(d, s, n);
  return d;
}
[[gnu::noinline]] STRLIB_HIDDEN inline Bytes* copy_down_long(Bytes* d, const Bytes* s, std::size_t n) {
  if (n < kLong) __builtin_unreachable();
  copy_down_pass(d, s, n);
  return d;
}
// memmove from kLong bytes, by the direction alone: a test of d - s >= n
// (up for blocks apart) makes GCC save lr in memmove, on its short calls too.
// The unit's test follows the direction's, on each side: before it, GCC
// keeps the choice in a register it saves.
[[gnu::always_inline]] inline Bytes* move_apart(Bytes* d, const Bytes* s, std::size_t n) {
  if (address(d) < address(s)) {
    if (__builtin_expect(unit_takes_long(), false)) return strlib::unit::copy_up(d, s, n);
    return copy_up_long(d, s, n);
  }
  if (__builtin_expect(unit_takes_long(), false)) return strlib::unit::copy_down(d, s, n);
  return copy_down_long(d, s, n);
}
[[gnu::always_inline]] inline void copy_up(Bytes* d, const Bytes* s, std::size_t n) {
  if (!(kUnaligned && kTurns)) return copy_up_pass(d, s, n);
  if (unit_takes_long()) {
    strlib::unit::copy_up(d, s, n);
    return;
  }
  copy_up_long(d, s, n);
}
[[gnu::always_inline]] inline void copy_down(Bytes* d, const Bytes* s, std::size_t n) {
  if (!(kUnaligned && kTurns)) return copy_down_pass(d, s, n);
  if (unit_takes_long()) {
    strlib::unit::copy_down(d, s, n);
    return;
  }
  copy_down_long(d, s, n);
}

// K bytes of w's lowest byte from d up, advancing d.
template <std::size_t K>
[[gnu::always_inline]] inline void fill_some(Bytes*& d, Word w) {
  strlib::detail::each<K>([&](std::size_t i) { d[i] = static_cast<Bytes>(w); });
  d += K;
}

// n bytes of w from d, word-aligned.
[[gnu::always_inline]] inline void fill_aligned(Bytes* d, Word w, std::size_t n) {
  if (n >= kTurn) fill_turns(d, w, n - n % kTurn);
  if (n % kTurn) {
    words_up(d, n % kTurn, [w] { return w; });
    if (n & 2) {
      store16(d, static_cast<std::uint16_t>(w));
      d += 2;
    }
    if (n & 1) *d = static_cast<Bytes>(w);
  }
}

// n bytes of a pattern of period 1 (memset), or n >= 8 bytes of one of
// period 4 (memset32, whose d and n are multiples of 4), w being its word at
// a word boundary; inlined where there is no short path, a call of its own
// behind it where there is.
[[gnu::always_inline]] inline void fill_pass(Bytes* d, Word w, std::size_t n) {
  if (n < 2 * kWord) {
    if (n & 1) fill_some<1>(d, w);
    if (n & 2) fill_some<2>(d, w);
    if (n & 4) fill_some<4>(d, w);
    return;
  }
  const std::size_t head = to_word(d);
  if (head) {
    if (head & 1) *d++ = static_cast<Bytes>(w);
    if (head & 2) {
      store16(d, static_cast<std::uint16_t>(w));
      d += 2;
    }
  }
  fill_aligned(d, w, n - head);
}

// n > kShort bytes; returns d, so that memset reaches it by a jump and sets
// up no frame of its own. A misaligned head is one word stored unaligned,
// which the aligned words after it overlap.
[[gnu::noinline]] STRLIB_HIDDEN inline Bytes* fill_long(Bytes* d, Word w, std::size_t n) {
  if (n <= kShort) __builtin_unreachable();
  Bytes* const to = d;
  if (const std::size_t head = to_word(d)) {
    strlib::detail::store(d, w);
    d += head;
    n -= head;
  }
  fill_aligned(d, w, n);
  return to;
}

// Returns d.
[[gnu::always_inline]] inline Bytes* fill(Bytes* d, Word w, std::size_t n) {
  if (!kUnaligned) {
    fill_pass(d, w, n);
    return d;
  }
  if (n <= kShort) {
    // As move_short: the first and last words, overlapping.
    using strlib::detail::fill_ends;
    using strlib::detail::store;
    if (n >= 4 * kWord) {
      strlib::detail::each<4>([&](std::size_t i) {
        store(d + i * kWord, w);
        store(d + n - (4 - i) * kWord, w);
      });
    } else if (n >= 2 * kWord) {
      strlib::detail::each<2>([&](std::size_t i) {
        store(d + i * kWord, w);
        store(d + n - (2 - i) * kWord, w);
      });
    } else if (n >= kWord) {
      fill_ends(d, n, w);
    } else if (n >= 2) {
      fill_ends(d, n, static_cast<std::uint16_t>(w));
    } else if (n) {
      *d = static_cast<Bytes>(w);
    }
    return d;
  }
  return fill_long(d, w, n);
}

#if defined(__OPTIMIZE_SIZE__) && defined(__thumb2__) && defined(__ARM_FEATURE_UNALIGNED) && \
    defined(__ARM_ARCH_PROFILE) && __ARM_ARCH_PROFILE == 'M'
// Built for size on an M-profile core (Cortex-M3, M4F): each routine is one
// short pass of its own, in line, with no helper call and no table. Blocks
// below 32 bytes are single words, unaligned, counted down from the end, the
// first word (which the others overlap) apart; memcpy's and memset's longer
// ones are 16 bytes a turn through four registers into a word-aligned
// destination (STM), the first and last 16 bytes stored apart, overlapping
// the turns; memmove moves single words in the direction the overlap
// needs, then its last 0 to 3 bytes one at a time. The registers the turns
// take are saved on their path alone, so that a short call sets up no frame.
inline constexpr bool kCompact = true;

[[gnu::always_inline]] inline void compact_copy(Bytes* dst, const Bytes* src, std::size_t size) {
  register Bytes* d asm("r0") = dst;
  register const Bytes* s asm("r1") = src;
  register std::size_t n asm("r2") = size;
  asm volatile(
      "cmp %[n], #32\n\t"
      "bhs .Ll%=\n\t"
      "subs %[n], #4\n\t"
      "blo .Lb%=\n\t"
      // 4 to 31 bytes: the first word loaded, the others down from the
      // last, which ends the block.
      "ldr r3, [%[s]]\n"
      "1:\tldr r12, [%[s], %[n]]\n\t"
      "str r12, [%[d], %[n]]\n\t"
      "subs %[n], #4\n\t"
      "bhi 1b\n\t"
      "str r3, [%[d]]\n\t"
      "b .Le%=\n"
      // Below 4: the first and last halfwords, or the one byte.
      ".Lb%=:\tadds %[n], #4\n\t"
      "beq .Le%=\n\t"
      "subs %[n], #2\n\t"
      "blo 2f\n\t"
      "ldrh r3, [%[s]]\n\t"
      "ldrh r12, [%[s], %[n]]\n\t"
      "strh r3, [%[d]]\n\t"
      "strh r12, [%[d], %[n]]\n\t"
      "b .Le%=\n"
      "2:\tldrb r3, [%[s]]\n\t"
      "strb r3, [%[d]]\n\t"
      "b .Le%=\n"
      // 32 and more: the first word, then from the destination's next word
      // boundary on, 16 bytes a turn (LDM too where the source is then
      // aligned), then the last 16 bytes.
      ".Ll%=:\tpush {r4, r5, r6}\n\t"
      "ldr r3, [%[s]]\n\t"
      "str r3, [%[d]]\n\t"
      "negs r3, %[d]\n\t"
      "and r3, r3, #3\n\t"
      "add r12, %[d], r3\n\t"
      "adds %[s], r3\n\t"
      "subs %[n], r3\n\t"
      "subs %[n], #16\n\t"
      "lsls r3, %[s], #30\n\t"
      "bne 4f\n"
      "3:\tldmia %[s]!, {r3, r4, r5, r6}\n\t"
      "stmia r12!, {r3, r4, r5, r6}\n\t"
      "subs %[n], #16\n\t"
      "bhs 3b\n\t"
      "b 5f\n"
      "4:\tldr r3, [%[s]]\n\t"
      "ldr r4, [%[s], #4]\n\t"
      "ldr r5, [%[s], #8]\n\t"
      "ldr r6, [%[s], #12]\n\t"
      "adds %[s], #16\n\t"
      "stmia r12!, {r3, r4, r5, r6}\n\t"
      "subs %[n], #16\n\t"
      "bhs 4b\n"
      // n + 16 bytes are left, 0 to 15: the block's last 16 start n bytes
      // from here.
      "5:\tadds %[s], %[n]\n\t"
      "add %[n], r12\n\t"
      "ldr r3, [%[s]]\n\t"
      "ldr r4, [%[s], #4]\n\t"
      "ldr r5, [%[s], #8]\n\t"
      "ldr r6, [%[s], #12]\n\t"
      "str r3, [%[n]]\n\t"
      "str r4, [%[n], #4]\n\t"
      "str r5, [%[n], #8]\n\t"
      "str r6, [%[n], #12]\n\t"
      "pop {r4, r5, r6}\n"
      ".Le%=:"
      : [s] "+l"(s), [n] "+l"(n)
      : [d] "l"(d)
      : "r3", "r12", "cc", "memory");
}

// Right for any overlap: the lowest word first when d - s >= n (d below s,
// or the blocks apart), each loaded before it is stored, and the highest
// first otherwise.
[[gnu::always_inline]] inline void compact_move(Bytes* dst, const Bytes* src, std::size_t size) {
  register Bytes* d asm("r0") = dst;
  register const Bytes* s asm("r1") = src;
  register std::size_t n asm("r2") = size;
  asm volatile(
      "subs r3, %[d], %[s]\n\t"
      "cmp r3, %[n]\n\t"
      "bhs .Lup%=\n\t"
      "subs %[n], #4\n\t"
      "blo 2f\n"
      "1:\tldr r3, [%[s], %[n]]\n\t"
      "str r3, [%[d], %[n]]\n\t"
      "subs %[n], #4\n\t"
      "bhs 1b\n"
      // The first 0 to 3 bytes, the highest first.
      "2:\tadds %[n], #4\n\t"
      "beq .Le%=\n"
      "3:\tsubs %[n], #1\n\t"
      "ldrb r3, [%[s], %[n]]\n\t"
      "strb r3, [%[d], %[n]]\n\t"
      "bne 3b\n\t"
      "b .Le%=\n"
      ".Lup%=:\tmov r12, %[d]\n\t"
      "subs %[n], #4\n\t"
      "blo 5f\n"
      "4:\tldr r3, [%[s]], #4\n\t"
      "str r3, [r12], #4\n\t"
      "subs %[n], #4\n\t"
      "bhs 4b\n"
      "5:\tadds %[n], #4\n\t"
      "beq .Le%=\n"
      "6:\tldrb r3, [%[s]], #1\n\t"
      "strb r3, [r12], #1\n\t"
      "subs %[n], #1\n\t"
      "bne 6b\n"
      ".Le%=:"
      : [s] "+l"(s), [n] "+l"(n)
      : [d] "l"(d)
      : "r3", "r12", "cc", "memory");
}

// n bytes of w, a pattern of period 4 at d (memset's byte four times, or
// memset32's word at a word boundary).
[[gnu::always_inline]] inline void compact_fill(Bytes* dst, Word word, std::size_t size) {
  register Bytes* d asm("r0") = dst;
  register Word w asm("r1") = word;
  register std::size_t n asm("r2") = size;
  asm volatile(
      "subs %[n], #4\n\t"
      "blo .Lb%=\n\t"
      "cmp %[n], #28\n\t"
      "bhs .Ll%=\n"
      // 4 to 31 bytes: words down from the last, which ends the block, then
      // the first.
      "1:\tstr %[w], [%[d], %[n]]\n\t"
      "subs %[n], #4\n\t"
      "bhi 1b\n\t"
      "str %[w], [%[d]]\n\t"
      "b .Le%=\n"
      // Below 4: the last byte, and the first halfword before it.
      ".Lb%=:\tadds %[n], #3\n\t"
      "bmi .Le%=\n\t"
      "strb %[w], [%[d], %[n]]\n\t"
      "it ne\n\t"
      "strhne %[w], [%[d]]\n\t"
      "b .Le%=\n"
      // 32 and more: the first and last words, and from the destination's
      // next word boundary on 16 bytes a turn, then the 16 before the last
      // word.
      ".Ll%=:\tpush {r4, r5}\n\t"
      "str %[w], [%[d]]\n\t"
      "str %[w], [%[d], %[n]]\n\t"
      "mov r3, %[w]\n\t"
      "mov r4, %[w]\n\t"
      "mov r5, %[w]\n\t"
      "add %[n], %[d]\n\t"
      "adds r12, %[d], #4\n\t"
      "bic r12, r12, #3\n\t"
      "sub %[n], %[n], r12\n\t"
      "subs %[n], #16\n"
      "2:\tstmia r12!, {%[w], r3, r4, r5}\n\t"
      "subs %[n], #16\n\t"
      "bhs 2b\n\t"
      "add %[n], r12\n\t"
      "str %[w], [%[n]]\n\t"
      "str %[w], [%[n], #4]\n\t"
      "str %[w], [%[n], #8]\n\t"
      "str %[w], [%[n], #12]\n\t"
      "pop {r4, r5}\n"
      ".Le%=:"
      : [n] "+l"(n)
      : [d] "l"(d), [w] "l"(w)
      : "r3", "r12", "cc", "memory");
}
#else
inline constexpr bool kCompact = false;
// Never called: kCompact is false.
inline void compact_copy(Bytes*, const Bytes*, std::size_t) {}
inline void compact_move(Bytes*, const Bytes*, std::size_t) {}
inline void compact_fill(Bytes*, Word, std::size_t) {}
#endif

}  // namespace strlib::arm

using namespace strlib::arm;

namespace strlib {

#if STRLIB_OBJECT(memset)
void* memset(void* dst, int value, std::size_t n) {
  if (!kTurns) return portable::fill(dst, value, n);
  check_block(dst, n, true);
  if constexpr (kCompact) {
    compact_fill(static_cast<Bytes*>(dst), static_cast<Bytes>(value) * 0x01010101u, n);
    return dst;
  }
  if (kUnaligned && n > kShort && unit_takes_long()) return unit::fill(dst, value, n);
  return fill(static_cast<Bytes*>(dst), static_cast<Bytes>(value) * 0x01010101u, n);
}
#endif

#if STRLIB_OBJECT(memcpy)
void* memcpy(void* dst, const void* src, std::size_t n) {
  check_block(src, n, false);
  check_block(dst, n, true);
  auto* d = static_cast<Bytes*>(dst);
  const auto* s = static_cast<const Bytes*>(src);
  if constexpr (kCompact) {
    compact_copy(d, s, n);
    return dst;
  }
#if defined(STRLIB_ARM_TABLES)
  if (n >= kTable) {
    if (unit_takes_long()) return unit::copy(dst, src, n);
    return copy_up_long(d, s, n);
  }
  return copy_table(d, s, n);
#elif defined(STRLIB_ARM_TURNS) && defined(__ARM_FEATURE_UNALIGNED)
  if (n > kShort) {
    if (unit_takes_long()) return unit::copy(dst, src, n);
    return copy_up_long(d, s, n);
  }
  return copy_short(d, s, n);
#endif
  if (!kTurns) return strlib::portable::copy(dst, src, n);
  copy_up(d, s, n);
  return dst;
}
#endif

#if STRLIB_OBJECT(memset32)
std::uint32_t* memset32(std::uint32_t* dst, std::int32_t value, std::size_t n) {
  if constexpr (kCompact) {
    check_block(dst, n * sizeof *dst, true);
    compact_fill(reinterpret_cast<Bytes*>(dst), static_cast<Word>(value), n * sizeof *dst);
    return dst;
  }
  if (!kTurns || n < 2) return portable::fill32(dst, value, n);
  check_block(dst, n * sizeof *dst, true);
  fill(reinterpret_cast<Bytes*>(dst), static_cast<Word>(value), n * sizeof *dst);
  return dst;
}
#endif

#if STRLIB_OBJECT(memmove)
void* memmove(void* dst, const void* src, std::size_t n) {
  if constexpr (kCompact) {
    check_block(src, n, false);
    check_block(dst, n, true);
    compact_move(static_cast<Bytes*>(dst), static_cast<const Bytes*>(src), n);
    return dst;
  }
#if defined(STRLIB_ARM_TABLES) && !defined(STRLIB_ARM_M_PROFILE)
  check_block(src, n, false);
  check_block(dst, n, true);
  auto* d = static_cast<Bytes*>(dst);
  const auto* s = static_cast<const Bytes*>(src);
  if (n >= kTable) return move_apart(d, s, n);
  move_table(d, s, n);
  return dst;
#elif defined(STRLIB_ARM_TABLES)
  check_block(src, n, false);
  check_block(dst, n, true);
  auto* d = static_cast<Bytes*>(dst);
  const auto* s = static_cast<const Bytes*>(src);
  if (n > kShort) return move_apart(d, s, n);
  move_short(d, s, n);
  return dst;
#endif
  if constexpr (!kTurns) return portable::move(dst, src, n);
  if constexpr (kUnaligned && kTurns)
    return detail::move_by_direction<kShort>(dst, src, n, move_short, copy_up, copy_down);
  return detail::move_by_direction(dst, src, n, copy_up, copy_down);
}
#endif

}  // namespace strlib

STRLIB_LOCAL_BLOCK_NAMES
