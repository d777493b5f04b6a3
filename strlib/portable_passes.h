// Block fills and moves as word passes with naturally aligned word accesses
// only, for processors where the compiler promises no cheap misaligned
// access: riscv64 cores may trap and emulate a misaligned load or store, and
// 32-bit arm cores fault on some of them. The destination is aligned first;
// a source at another alignment is read as aligned words merged with shifts.
// Only the few bytes before the destination's first word and after its last
// one are moved one at a time. On 32-bit cores (the boards: Cortex-M0,
// RV32IMAC) the copies are the smaller code of kSmallCopies.
//
// An aligned word that holds any byte of a block lies in the block's pages,
// so reading the whole of it never faults; the bytes outside the block are
// never stored. A block below two words is moved a byte at a time by the
// bits of its count (memmove's with kSmallCopies: below one word, its first,
// middle and last bytes), with no loop, inlined into each routine; the word
// passes
// behind it are calls of their own, reached by a jump, so that a short block
// sets up no frame and saves no register for them.
// fill, fill32 and copy are whole routines, their range checks included;
// copy_up and copy_down are memmove's passes, checked by move_by_direction
// (move).
// With kUnit (the routines' own object), the processor's best unit takes
// every block where unit_choice.h chooses it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "strlib/aligned_words.h"
#include "strlib/block_check.h"
#include "strlib/local_names.h"
#include "strlib/small_passes.h"
#include "strlib/unit_choice.h"
#include "strlib/unroll.h"

namespace strlib::portable {

using words::kWord;
using words::Word;
// Words per loop turn: one branch per turn.
inline constexpr std::size_t kTurn = 8;
// Words per turn of a copy's loop: on 32-bit cores four, whose rest takes
// half the code of eight's, at one more turn's steps and test per 32 bytes.
inline constexpr std::size_t kCopyTurn = kWord == 4 ? 4 : kTurn;
// Below this the word loop does not pay for aligning the destination.
inline constexpr std::size_t kShort = 2 * kWord;

// A pass that is a function of its own stays one function, shared by every
// routine's object: GCC would otherwise clone it, with internal linkage,
// where the callers can do without its result.
#if defined(__GNUC__) && !defined(__clang__)
#define STRLIB_NO_CLONE [[gnu::noipa]]
#else
#define STRLIB_NO_CLONE
#endif

using words::address;
using words::load;
using words::merge;
using words::misalignment;
using words::store;

// words words: step(i) moves the i-th word past the pass's pointers and
// advance(k) moves the pointers k words on, kCopyTurn words at a time, then
// the rest as its bits say (4, 2, then 1 word), so that no word takes a loop
// turn of its own. The pointers end `words` words on; a whole number of turns
// takes one test past its loop.
template <typename Step, typename Advance>
[[gnu::always_inline]] inline void for_words(std::size_t words, Step step, Advance advance) {
  static_assert(kCopyTurn == 8 || kCopyTurn == 4);
  for (std::size_t turns = words / kCopyTurn; turns; --turns) {
    detail::each<kCopyTurn>(step);
    advance(kCopyTurn);
  }
  words %= kCopyTurn;
  if (!words) return;
  if (kCopyTurn > 4 && (words & 4)) {
    detail::each<4>(step);
    advance(4);
  }
  if (words & 2) {
    detail::each<2>(step);
    advance(2);
  }
  if (words & 1) {
    step(0);
    advance(1);
  }
}

// On 32-bit cores (the boards that take these passes) the copies are short
// code: the words past the whole turns take a loop of one word, and a source
// at another alignment, whose words take more code each, one word a turn.
inline constexpr bool kSmallCopies = kWord == 4;

// As for_words, for a copy's words; kMerged where each is merged from two.
template <bool kMerged, typename Step, typename Advance>
[[gnu::always_inline]] inline void copy_words(std::size_t words, Step step, Advance advance) {
  if constexpr (!kSmallCopies) {
    for_words(words, step, advance);
  } else {
    constexpr std::size_t kPer = kMerged ? 1 : kCopyTurn;
    for (std::size_t turns = words / kPer; turns; --turns) {
      detail::each<kPer>(step);
      advance(kPer);
    }
    if constexpr (kPer > 1) {
      std::size_t rest = words % kPer;
      // Hidden: GCC would write the loop out once per count.
      asm("" : "+r"(rest));
      for (; rest; --rest) {
        step(0);
        advance(1);
      }
    }
  }
}

// K bytes from d and s up, advancing both, or below them, moving both down.
template <std::size_t K>
[[gnu::always_inline]] inline void some_up(unsigned char*& d, const unsigned char*& s) {
  detail::each<K>([&](std::size_t i) { d[i] = s[i]; });
  d += K;
  s += K;
}
template <std::size_t K>
[[gnu::always_inline]] inline void some_down(unsigned char*& d, const unsigned char*& s) {
  d -= K;
  s -= K;
  detail::each<K>([&](std::size_t i) { d[K - 1 - i] = s[K - 1 - i]; });
}

// n < kBelow bytes (a power of two up to 16), one at a time with no loop:
// 1, 2, 4, then 8 as the bits of n say, so that a destination 1 to 3 bytes
// before a word boundary reaches it. Up from d and s, or down below them.
template <std::size_t kBelow>
[[gnu::always_inline]] inline void bytes_up(unsigned char*& d, const unsigned char*& s, std::size_t n) {
  if (n & 1) some_up<1>(d, s);
  if (kBelow > 2 && (n & 2)) some_up<2>(d, s);
  if (kBelow > 4 && (n & 4)) some_up<4>(d, s);
  if (kBelow > 8 && (n & 8)) some_up<8>(d, s);
}
template <std::size_t kBelow>
[[gnu::always_inline]] inline void bytes_down(unsigned char*& d, const unsigned char*& s, std::size_t n) {
  if (n & 1) some_down<1>(d, s);
  if (kBelow > 2 && (n & 2)) some_down<2>(d, s);
  if (kBelow > 4 && (n & 4)) some_down<4>(d, s);
  if (kBelow > 8 && (n & 8)) some_down<8>(d, s);
}

// The bytes below a word (n < kWord) of a long copy, as bytes_up and
// bytes_down; with kSmallCopies, a loop of one byte (end_down: any n >= 1,
// for a descending copy between alignments).
[[gnu::always_inline]] inline void end_up(unsigned char*& d, const unsigned char*& s, std::size_t n) {
  if constexpr (kSmallCopies) {
    // Hidden: GCC would write the loop out once per count.
    asm("" : "+r"(n));
    for (; n; --n) *d++ = *s++;
  } else {
    bytes_up<kWord>(d, s, n);
  }
}
[[gnu::always_inline]] inline void end_down(unsigned char*& d, const unsigned char*& s, std::size_t n) {
  if constexpr (kSmallCopies) {
    asm("" : "+r"(n));
#if defined(__thumb__) && !defined(__thumb2__)
    // Four instructions a byte, the count its index (GCC would test it
    // again after the subtraction that sets the flags); n >= 1 here.
    d -= n;
    s -= n;
    unsigned char byte;
    // (GCC assembles an asm of Thumb-1 code in the divided syntax.)
    asm volatile(
        ".syntax unified\n\t"
        "1: subs %[n], %[n], #1\n\t"
        "ldrb %[byte], [%[s], %[n]]\n\t"
        "strb %[byte], [%[d], %[n]]\n\t"
        "bne 1b\n\t"
        ".syntax divided"
        : [n] "+l"(n), [byte] "=&l"(byte)
        : [s] "l"(s), [d] "l"(d)
        : "cc", "memory");
#else
    for (; n; --n) *--d = *--s;
#endif
  } else {
    bytes_down<kWord>(d, s, n);
  }
}

// K bytes of byte from d up, advancing d.
template <std::size_t K>
[[gnu::always_inline]] inline void fill_some(unsigned char*& d, unsigned char byte) {
  detail::each<K>([&](std::size_t i) { d[i] = byte; });
  d += K;
}

[[gnu::always_inline]] inline void fill_words(std::uintptr_t d, Word w, std::size_t words) {
  for_words(
      words, [&](std::size_t i) { store(d + i * kWord, w); }, [&](std::size_t k) { d += k * kWord; });
}

// A computed jump into a row of stores needs each store's instruction to be
// of one size: RISC-V's byte and word stores are 4 bytes long, none of them
// compressed (the row is assembled without compressed instructions), so the
// jump's target is the row's end less a multiple of the count, with no
// table. Elsewhere the bits of the count pick the stores.
#if defined(__riscv)
#define STRLIB_ROW_BEGIN ".option push\n\t.option norvc\n\t.option norelax\n\t"
#define STRLIB_ROW_END ".option pop\n\t"
// The jump's offset, from label 1 to the row's end at label 2, is a constant
// of the asm (the assembler cannot take a forward label's distance there):
// checked once the row is assembled.
#define STRLIB_ROW_CHECK ".if 2b - 1b != %c[skip]\n\t.error \"the row's jump misses its end\"\n\t.endif\n\t"
#if __riscv_xlen == 64
#define STRLIB_STORE_WORD "sd"
#else
#define STRLIB_STORE_WORD "sw"
#endif
#endif

// The low sizeof(T) bytes of w at an address aligned to sizeof(T).
template <typename T>
[[gnu::always_inline]] inline void store_low(std::uintptr_t at, Word w) {
  using Aliased [[gnu::may_alias]] = T;
  auto& to = *reinterpret_cast<Aliased*>(at);  // NOLINT(performance-no-int-to-ptr)
#if __riscv_xlen == 64
  // GCC would sign-extend the low half into a register of its own first.
  if constexpr (sizeof(T) == 4) {
    asm("sw %1, %0" : "=m"(to) : "r"(w));
    return;
  }
#endif
  to = static_cast<T>(w);
}

// Words per turn of a fill's loop. On RISC-V the words left after the turns
// take one computed jump, however many they are, so a longer turn costs a
// shorter fill nothing.
#if defined(__riscv)
inline constexpr std::size_t kFillTurn = 16;
#else
inline constexpr std::size_t kFillTurn = 8;
#endif

// rest bytes of w below the aligned word end: rest is a multiple of kWord,
// below kFillTurn words.
[[gnu::always_inline]] inline void fill_rest(std::uintptr_t end, Word w, std::size_t rest) {
#if defined(__riscv)
  static_assert(kFillTurn == 16);
  // Each entry of the row stores kWord bytes and is 4 bytes of code.
  std::uintptr_t to;
  std::size_t back = kWord == 8 ? rest / 2 : rest;
  asm volatile(STRLIB_ROW_BEGIN
               "1: auipc %[to], 0\n\t"
               "sub %[to], %[to], %[back]\n\t"
               "jr %c[skip](%[to])\n\t"
               ".irp i, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1\n\t" STRLIB_STORE_WORD
               " %[w], -%c[size] * \\i(%[end])\n\t"
               ".endr\n"
               "2:\n\t" STRLIB_ROW_CHECK STRLIB_ROW_END
               : [to] "=&r"(to)
               : [back] "r"(back), [w] "r"(w), [end] "r"(end), [size] "i"(kWord), [skip] "i"(12 + 15 * 4)
               : "memory");
#else
  static_assert(kFillTurn == 8);
  std::uintptr_t at = end - rest;
  if (rest & 4 * kWord) {
    detail::each<4>([&](std::size_t i) { store(at + i * kWord, w); });
    at += 4 * kWord;
  }
  if (rest & 2 * kWord) {
    detail::each<2>([&](std::size_t i) { store(at + i * kWord, w); });
    at += 2 * kWord;
  }
  if (rest & kWord) store(at, w);
#endif
}

// The bytes of [at, the first K-aligned address) and of [the last one, end)
// with no tests: K - 1 bytes at each end, then, for 8-byte words, the
// 4-byte words that hold the rest. at + 2 * K <= end.
template <std::size_t K>
[[gnu::always_inline]] inline void fill_ends(std::uintptr_t at, std::uintptr_t end, Word byte, Word w) {
  if constexpr (K == 4) {
    detail::each<3>([&](std::size_t i) {
      store_low<unsigned char>(at + i, byte);
      store_low<unsigned char>(end - 1 - i, byte);
    });
  } else {
    static_assert(K == 8);
    fill_ends<4>(at, end, byte, w);
    store_low<std::uint32_t>((at + 3) & ~std::uintptr_t{3}, w);
    store_low<std::uint32_t>((end & ~std::uintptr_t{3}) - 4, w);
  }
}

// n >= 2 * kWord bytes of value's low byte. The bytes before the first word
// boundary and after the last are stored with no tests, some of them twice
// (on 32-bit cores, unless the block starts and ends on one);
// then whole turns of words, and the words left below the last boundary.
// (Value: unsigned char, or int where the caller's jump passes memset's
// argument as it came.)
template <typename Value>
[[gnu::noinline]] STRLIB_HIDDEN inline void* fill_long(void* dst, Value value, std::size_t n) {
  const auto byte = static_cast<unsigned char>(value);
  const std::uintptr_t d = address(dst);
  const std::uintptr_t end = d + n;
  const Word w = byte * (~Word{0} / 0xff);
  // On 32-bit cores a block of whole words skips its ends: there the test
  // makes a 16-byte fill as short as the C library's. (On riscv64 the
  // programs' fills, mostly not of whole words, would pay more for the test
  // than the others save.)
  if (kWord == 8 || ((d | n) & (kWord - 1))) fill_ends<kWord>(d, end, byte, w);
  std::uintptr_t at = (d + kWord - 1) & ~(kWord - 1);
  const std::uintptr_t last = end & ~(kWord - 1);
  const std::size_t rest = (last - at) % (kFillTurn * kWord);
  for (const std::uintptr_t turns_end = last - rest; at != turns_end; at += kFillTurn * kWord)
    detail::each<kFillTurn>([&](std::size_t i) { store(at + i * kWord, w); });
  fill_rest(last, w, rest);
  return dst;
}

// Below 16 bytes a fill is one computed jump into a row of byte stores: on
// RISC-V by the count itself, elsewhere through the jump table the compiler
// makes of the switch, except in Thumb-1 code, where the table's lookup is a
// call of a helper: there, and for copies, whose bytes each take a load too,
// the bits of the count pick the stores.
#if defined(__thumb__) && !defined(__thumb2__)
inline constexpr bool kJumpFill = false;
#else
inline constexpr bool kJumpFill = true;
#endif
inline constexpr std::size_t kShortFill = kJumpFill ? 16 : kShort;
static_assert(kShortFill >= kShort);

// n < 16 bytes of value's low byte, highest first.
[[gnu::always_inline]] inline void fill_jump(unsigned char* d, int value, std::size_t n) {
#if defined(__riscv)
  std::uintptr_t to;
  // In memset's own register: where a long pass's jump shares memset's
  // entry, GCC would otherwise copy n first.
  register std::size_t count asm("a2") = n;
  asm volatile(STRLIB_ROW_BEGIN
               "slli %[n], %[n], 2\n\t"
               "1: auipc %[to], 0\n\t"
               "sub %[to], %[to], %[n]\n\t"
               "jr %c[skip](%[to])\n\t"
               ".irp i, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0\n\t"
               "sb %[value], \\i(%[d])\n\t"
               ".endr\n"
               "2:\n\t" STRLIB_ROW_CHECK STRLIB_ROW_END
               : [to] "=&r"(to), [n] "+r"(count)
               : [d] "r"(d), [value] "r"(value), [skip] "i"(12 + 15 * 4)
               : "memory");
#else
  const auto byte = static_cast<unsigned char>(value);
  switch (n) {
    case 15:
      d[14] = byte;
      [[fallthrough]];
    case 14:
      d[13] = byte;
      [[fallthrough]];
    case 13:
      d[12] = byte;
      [[fallthrough]];
    case 12:
      d[11] = byte;
      [[fallthrough]];
    case 11:
      d[10] = byte;
      [[fallthrough]];
    case 10:
      d[9] = byte;
      [[fallthrough]];
    case 9:
      d[8] = byte;
      [[fallthrough]];
    case 8:
      d[7] = byte;
      [[fallthrough]];
    case 7:
      d[6] = byte;
      [[fallthrough]];
    case 6:
      d[5] = byte;
      [[fallthrough]];
    case 5:
      d[4] = byte;
      [[fallthrough]];
    case 4:
      d[3] = byte;
      [[fallthrough]];
    case 3:
      d[2] = byte;
      [[fallthrough]];
    case 2:
      d[1] = byte;
      [[fallthrough]];
    case 1:
      d[0] = byte;
      [[fallthrough]];
    default:
      break;
  }
#endif
}

template <bool kUnit = false>
[[gnu::always_inline]] inline void* fill(void* dst, int value, std::size_t n) {
  // A build for size takes small_passes.h's passes where no unit does.
  if constexpr (small::kSmall) return kUnit && unit::chosen() ? unit::fill(dst, value, n) : small::fill(dst, value, n);
  detail::check_block(dst, n, true);
  if constexpr (kUnit && unit::kPossible) {
    // The unit's test first: its calls pay no other, and the baseline's
    // long calls none after the length's.
    const std::size_t long_from = unit::long_from<kShortFill, kUnit>();
    if (long_from == 0) return unit::fill(dst, value, n);
    if (n >= long_from) return fill_long(dst, value, n);
  } else if (n >= kShortFill) {
    return fill_long(dst, static_cast<unsigned char>(value), n);
  }
  auto* d = static_cast<unsigned char*>(dst);
  if constexpr (kJumpFill) {
#if defined(__riscv)
    // The row's jump takes any count below the limit, which is kShortFill.
    fill_jump(d, value, n);
#else
    // Against a loaded limit, GCC would test the switch's range again.
    fill_jump(d, value, kUnit && unit::kPossible ? n % kShortFill : n);
#endif
  } else {
    const auto byte = static_cast<unsigned char>(value);
    if (n & 1) fill_some<1>(d, byte);
    if (n & 2) fill_some<2>(d, byte);
    if (n & 4) fill_some<4>(d, byte);
    if (kShort > 8 && (n & 8)) fill_some<8>(d, byte);
  }
  return dst;
}

// The words hold the value in each 32-bit half, which is the same in either
// byte order; dst is aligned to 4 bytes.
[[gnu::always_inline]] inline std::uint32_t* fill32(std::uint32_t* dst, std::int32_t value, std::size_t n) {
  if constexpr (small::kSmall) return small::fill32(dst, value, n);
  detail::check_block(dst, n * sizeof *dst, true);
  const auto v = static_cast<std::uint32_t>(value);
  std::uint32_t* d = dst;
  constexpr std::size_t per_word = kWord / sizeof v;
  if (n && misalignment(address(d))) {
    *d++ = v;
    --n;
  }
  Word w = v;
  if constexpr (per_word == 2) w = w << 32 | v;
  fill_words(address(d), w, n / per_word);
  d += n - n % per_word;
  if (n % per_word) *d = v;
  return dst;
}

// copy_up_long's words and last bytes, from a word-aligned d: merged from
// aligned words of s when it is not aligned, loaded before the store that
// follows them. Returns dst.
template <bool kMerged>
[[gnu::always_inline]] inline unsigned char* copy_up_rest(unsigned char* dst, unsigned char* d, const unsigned char* s,
                                                          std::size_t n) {
  const auto advance = [&](std::size_t k) {
    d += k * kWord;
    s += k * kWord;
  };
  if constexpr (!kMerged) {
    copy_words<false>(
        n / kWord, [&](std::size_t i) { store(address(d) + i * kWord, load(address(s) + i * kWord)); }, advance);
  } else {
    const std::size_t off = misalignment(address(s));
    const auto shift = static_cast<unsigned>(8 * off);
    Word lo = load(address(s) - off);
    copy_words<true>(
        n / kWord,
        [&](std::size_t i) {
          const Word hi = load(address(s) - off + (i + 1) * kWord);
          store(address(d) + i * kWord, merge(lo, hi, shift));
          lo = hi;
        },
        advance);
  }
  if (n % kWord) end_up(d, s, n % kWord);
  return dst;
}

// In Thumb-1 code the merged words are a function of their own: their
// registers would make every call save the high ones.
#if defined(__thumb__) && !defined(__thumb2__)
inline constexpr bool kMergedApart = true;
#else
inline constexpr bool kMergedApart = false;
#endif
STRLIB_NO_CLONE [[gnu::noinline]] STRLIB_HIDDEN inline unsigned char* copy_up_merged(unsigned char* dst,
                                                                                     unsigned char* d,
                                                                                     const unsigned char* s,
                                                                                     std::size_t n) {
  return copy_up_rest<true>(dst, d, s, n);
}

// n >= kShort bytes (n >= kWord with kSmallCopies), lowest address first,
// words loaded before the store that follows them: also right for an overlap
// with d below s. Returns d, so that a routine reaches this pass by a jump.
STRLIB_NO_CLONE [[gnu::noinline]] STRLIB_HIDDEN inline unsigned char* copy_up_long(unsigned char* d,
                                                                                   const unsigned char* s,
                                                                                   std::size_t n) {
  unsigned char* const dst = d;
  if (const std::size_t head = -address(d) & (kWord - 1)) {
    end_up(d, s, head);
    n -= head;
  }
  if (!misalignment(address(s))) return copy_up_rest<false>(dst, d, s, n);
  if constexpr (kMergedApart) return copy_up_merged(dst, d, s, n);
  return copy_up_rest<true>(dst, d, s, n);
}

// Returns d.
template <bool kUnit = false>
[[gnu::always_inline]] inline unsigned char* copy_up(unsigned char* d, const unsigned char* s, std::size_t n) {
  if constexpr (small::kSmall) return kUnit && unit::chosen() ? unit::copy_up(d, s, n) : small::copy_up(d, s, n);
  if (const std::size_t long_from = unit::long_from<kShort, kUnit>(); n >= long_from) {
    if (kUnit && long_from == 0) return unit::copy_up(d, s, n);
    return copy_up_long(d, s, n);
  }
  unsigned char* const dst = d;
  bytes_up<kShort>(d, s, n);
  return dst;
}

// n >= kShort bytes (n >= kWord with kSmallCopies), highest address first,
// from one past the end down: also right for an overlap with d above s, and
// no pointer before either block is formed. Returns d.
STRLIB_NO_CLONE [[gnu::noinline]] STRLIB_HIDDEN inline unsigned char* copy_down_long(unsigned char* d,
                                                                                     const unsigned char* s,
                                                                                     std::size_t n) {
  unsigned char* const dst = d;
  d += n;
  s += n;
  if (const std::size_t tail = misalignment(address(d))) {
    end_down(d, s, tail);
    n -= tail;
  }
  const auto advance = [&](std::size_t k) {
    d -= k * kWord;
    s -= k * kWord;
  };
  const std::size_t off = misalignment(address(s));
  if (off == 0) {
    copy_words<false>(
        n / kWord, [&](std::size_t i) { store(address(d) - (i + 1) * kWord, load(address(s) - (i + 1) * kWord)); },
        advance);
  } else {
    const auto shift = static_cast<unsigned>(8 * off);
    Word hi = load(address(s) - off);
    copy_words<true>(
        n / kWord,
        [&](std::size_t i) {
          const Word lo = load(address(s) - off - (i + 1) * kWord);
          store(address(d) - (i + 1) * kWord, merge(lo, hi, shift));
          hi = lo;
        },
        advance);
  }
  if (n % kWord) end_down(d, s, n % kWord);
  return dst;
}

// Returns d.
template <bool kUnit = false>
[[gnu::always_inline]] inline unsigned char* copy_down(unsigned char* d, const unsigned char* s, std::size_t n) {
  if constexpr (small::kSmall) return kUnit && unit::chosen() ? unit::copy_down(d, s, n) : small::copy_down(d, s, n);
  if (const std::size_t long_from = unit::long_from<kShort, kUnit>(); n >= long_from) {
    if (kUnit && long_from == 0) return unit::copy_down(d, s, n);
    return copy_down_long(d, s, n);
  }
  unsigned char* const dst = d;
  d += n;
  s += n;
  bytes_down<kShort>(d, s, n);
  return dst;
}

// Below this memmove moves bytes of its own (with kSmallCopies, one word: the
// long passes take the blocks from a word up).
inline constexpr std::size_t kMoveShort = kSmallCopies ? kWord : kShort;

// memmove's passes, by direction.
template <bool kUnit = false>
[[gnu::always_inline]] inline void* move(void* dst, const void* src, std::size_t n) {
  if constexpr (kMoveShort < kShort && !small::kSmall) {
    // Below a word: the first, middle and last bytes, all loaded before any
    // is stored, which is right in either direction.
    const auto tiny = [](unsigned char* d, const unsigned char* s, std::size_t k) {
      if (!k) return;
      const unsigned char first = s[0];
      const unsigned char middle = s[k / 2];
      const unsigned char last = s[k - 1];
      d[0] = first;
      d[k / 2] = middle;
      d[k - 1] = last;
    };
    const auto up = [](unsigned char* d, const unsigned char* s, std::size_t k) {
      return k >= kShort ? copy_up<kUnit>(d, s, k) : copy_up_long(d, s, k);
    };
    const auto down = [](unsigned char* d, const unsigned char* s, std::size_t k) {
      return k >= kShort ? copy_down<kUnit>(d, s, k) : copy_down_long(d, s, k);
    };
    return detail::move_by_direction<kMoveShort - 1>(dst, src, n, tiny, up, down);
  }
  return detail::move_by_direction(dst, src, n, copy_up<kUnit>, copy_down<kUnit>);
}

template <bool kUnit = false>
[[gnu::always_inline]] inline void* copy(void* dst, const void* src, std::size_t n) {
  if constexpr (small::kSmall) return kUnit && unit::chosen() ? unit::copy(dst, src, n) : small::copy(dst, src, n);
  detail::check_block(src, n, false);
  detail::check_block(dst, n, true);
  if constexpr (kUnit && unit::kPossible) {
    // The unit's pass is memcpy's own, reached by a jump.
    if (const std::size_t long_from = unit::long_from<kShort, kUnit>(); n >= long_from) {
      if (long_from == 0) return unit::copy(dst, src, n);
      return copy_up_long(static_cast<unsigned char*>(dst), static_cast<const unsigned char*>(src), n);
    }
    auto* d = static_cast<unsigned char*>(dst);
    const auto* s = static_cast<const unsigned char*>(src);
    bytes_up<kShort>(d, s, n);
    return dst;
  }
  return copy_up(static_cast<unsigned char*>(dst), static_cast<const unsigned char*>(src), n);
}

}  // namespace strlib::portable

#undef STRLIB_NO_CLONE
#undef STRLIB_ROW_BEGIN
#undef STRLIB_ROW_END
#undef STRLIB_ROW_CHECK
#undef STRLIB_STORE_WORD
