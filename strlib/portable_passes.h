// Block fills and moves as word passes with naturally aligned word accesses
// only, for processors where the compiler promises no cheap misaligned
// access: riscv64 cores may trap and emulate a misaligned load or store, and
// 32-bit arm cores fault on some of them. The destination is aligned first;
// a source at another alignment is read as aligned words merged with shifts.
// Only the few bytes before the destination's first word and after its last
// one are moved one at a time.
//
// An aligned word that holds any byte of a block lies in the block's pages,
// so reading the whole of it never faults; the bytes outside the block are
// never stored. A block below two words is moved a byte at a time by the
// bits of its count, with no loop, inlined into each routine; the word passes
// behind it are calls of their own, reached by a jump, so that a short block
// sets up no frame and saves no register for them.
// fill, fill32 and copy are whole routines, their range checks included;
// copy_up and copy_down are memmove's passes, checked by move_by_direction.
// With kUnit (the routines' own object), the processor's best unit takes
// every block where unit_choice.h chooses it.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "strlib/block_check.h"
#include "strlib/local_names.h"
#include "strlib/unit_choice.h"
#include "strlib/unroll.h"

namespace strlib::portable {

using Word = std::uintptr_t;
inline constexpr std::size_t kWord = sizeof(Word);
// Words per loop turn: one branch per turn.
inline constexpr std::size_t kTurn = 8;
// Below this the word loop does not pay for aligning the destination.
inline constexpr std::size_t kShort = 2 * kWord;

// Loads and stores through this type may alias any object.
using AliasedWord [[gnu::may_alias]] = Word;

// Addresses are integers: an aligned word may start before the block, where
// no pointer into the block may be formed. AddressSanitizer would report the
// bytes of such a word that lie outside the block: the routines' range
// checks stand in for it.
[[gnu::no_sanitize_address]] inline Word load(std::uintptr_t at) {
  return *reinterpret_cast<const AliasedWord*>(at);  // NOLINT(performance-no-int-to-ptr)
}
inline void store(std::uintptr_t at, Word w) {
  *reinterpret_cast<AliasedWord*>(at) = w;  // NOLINT(performance-no-int-to-ptr)
}
inline std::uintptr_t address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }
inline std::size_t misalignment(std::uintptr_t at) { return at & (kWord - 1); }

// A word's bytes moved `shift` bits toward its lowest address, or toward
// its highest; the byte order decides which way the bits go.
inline constexpr bool kLittle = std::endian::native == std::endian::little;
inline Word toward_low(Word w, unsigned shift) { return kLittle ? w >> shift : w << shift; }
inline Word toward_high(Word w, unsigned shift) { return kLittle ? w << shift : w >> shift; }

// The word that starts `shift` bits into lo, lo being the word at the lower
// address and hi the one after it; 0 < shift < 8 * kWord.
inline Word merge(Word lo, Word hi, unsigned shift) {
  return toward_low(lo, shift) | toward_high(hi, 8 * kWord - shift);
}

// step(k) for k = 0 .. words - 1, kTurn at a time, the rest as its bits say
// (4, 2, then 1 word), so that no word takes a loop turn of its own.
template <typename Step>
[[gnu::always_inline]] inline void for_words(std::size_t words, Step step) {
  static_assert(kTurn == 8);
  std::size_t k = 0;
  for (; words - k >= kTurn; k += kTurn) detail::each<kTurn>([&](std::size_t i) { step(k + i); });
  if (words & 4) {
    detail::each<4>([&](std::size_t i) { step(k + i); });
    k += 4;
  }
  if (words & 2) {
    detail::each<2>([&](std::size_t i) { step(k + i); });
    k += 2;
  }
  if (words & 1) step(k);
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

// K bytes of byte from d up, advancing d.
template <std::size_t K>
[[gnu::always_inline]] inline void fill_some(unsigned char*& d, unsigned char byte) {
  detail::each<K>([&](std::size_t i) { d[i] = byte; });
  d += K;
}

[[gnu::always_inline]] inline void fill_words(std::uintptr_t d, Word w, std::size_t words) {
  for_words(words, [&](std::size_t k) { store(d + k * kWord, w); });
}

// The low sizeof(T) bytes of w at p, aligned to sizeof(T), advancing p.
template <typename T>
[[gnu::always_inline]] inline void store_part(unsigned char*& p, Word w) {
  using Aliased [[gnu::may_alias]] = T;
  *reinterpret_cast<Aliased*>(p) = static_cast<T>(w);
  p += sizeof(T);
}

// n >= kShort bytes of value's low byte. The bytes before the first word
// boundary and after the last one are a byte, a halfword and a 4-byte word,
// each stored at an address aligned to its size. (Value: unsigned char, or
// int where the caller's jump passes memset's argument as it came.)
template <typename Value>
[[gnu::noinline]] STRLIB_HIDDEN inline void* fill_long(void* dst, Value value, std::size_t n) {
  const auto byte = static_cast<unsigned char>(value);
  auto* d = static_cast<unsigned char*>(dst);
  const Word w = byte * (~Word{0} / 0xff);
  const std::size_t head = -address(d) & (kWord - 1);
  // With 8-byte words the three tests of an aligned end are worth skipping
  // behind one; with 4-byte words, two tests, they are not: most calls'
  // ends are misaligned.
  constexpr bool kSkipAligned = kWord == 8;
  if (!kSkipAligned || head) {
    if (head & 1) *d++ = byte;
    if (head & 2) store_part<std::uint16_t>(d, w);
    if (kWord == 8 && (head & 4)) store_part<std::uint32_t>(d, w);
    n -= head;
  }
  fill_words(address(d), w, n / kWord);
  if (!kSkipAligned || n % kWord) {
    d += n - n % kWord;
    if (kWord == 8 && (n & 4)) store_part<std::uint32_t>(d, w);
    if (n & 2) store_part<std::uint16_t>(d, w);
    if (n & 1) *d = byte;
  }
  return dst;
}

// Below 16 bytes a fill is one computed jump into a row of byte stores, a
// jump table the compiler makes of the switch, except in Thumb-1 code,
// where the table's lookup is a call of a helper: there, and for copies,
// whose bytes each take a load too, the bits of the count pick the stores.
#if defined(__thumb__) && !defined(__thumb2__)
inline constexpr bool kJumpFill = false;
#else
inline constexpr bool kJumpFill = true;
#endif
inline constexpr std::size_t kShortFill = kJumpFill ? 16 : kShort;
static_assert(kShortFill >= kShort);

// n < 16 bytes of byte, highest first.
[[gnu::always_inline]] inline void fill_jump(unsigned char* d, unsigned char byte, std::size_t n) {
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
}

template <bool kUnit = false>
[[gnu::always_inline]] inline void* fill(void* dst, int value, std::size_t n) {
  detail::check_block(dst, n, true);
  const auto byte = static_cast<unsigned char>(value);
  if (const std::size_t long_from = unit::long_from<kShortFill, kUnit>(); n >= long_from) {
    if (kUnit && long_from == 0) return unit::fill(dst, value, n);
    if constexpr (kUnit && unit::kPossible) return fill_long(dst, value, n);
    return fill_long(dst, byte, n);
  }
  auto* d = static_cast<unsigned char*>(dst);
  if constexpr (kJumpFill) {
    fill_jump(d, byte, kUnit && unit::kPossible ? n % kShortFill : n);
  } else {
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

// n >= kShort bytes, lowest address first, words loaded before the store
// that follows them: also right for an overlap with d below s.
[[gnu::noinline]] STRLIB_HIDDEN inline void copy_up_long(unsigned char* d, const unsigned char* s, std::size_t n) {
  if (const std::size_t head = -address(d) & (kWord - 1)) {
    bytes_up<kWord>(d, s, head);
    n -= head;
  }
  const std::size_t words = n / kWord;
  const std::uintptr_t to = address(d);
  const std::size_t off = misalignment(address(s));
  if (off == 0) {
    for_words(words, [&, from = address(s)](std::size_t k) { store(to + k * kWord, load(from + k * kWord)); });
  } else {
    const std::uintptr_t from = address(s) - off;
    const auto shift = static_cast<unsigned>(8 * off);
    Word lo = load(from);
    for_words(words, [&](std::size_t k) {
      const Word hi = load(from + (k + 1) * kWord);
      store(to + k * kWord, merge(lo, hi, shift));
      lo = hi;
    });
  }
  if (n % kWord) {
    d += words * kWord;
    s += words * kWord;
    bytes_up<kWord>(d, s, n % kWord);
  }
}

template <bool kUnit = false>
[[gnu::always_inline]] inline void copy_up(unsigned char* d, const unsigned char* s, std::size_t n) {
  if (const std::size_t long_from = unit::long_from<kShort, kUnit>(); n >= long_from) {
    if (kUnit && long_from == 0) {
      unit::copy_up(d, s, n);
      return;
    }
    copy_up_long(d, s, n);
    return;
  }
  bytes_up<kShort>(d, s, n);
}

// n >= kShort bytes, highest address first, from one past the end down: also
// right for an overlap with d above s, and no pointer before either block is
// formed.
[[gnu::noinline]] STRLIB_HIDDEN inline void copy_down_long(unsigned char* d, const unsigned char* s, std::size_t n) {
  d += n;
  s += n;
  if (const std::size_t tail = misalignment(address(d))) {
    bytes_down<kWord>(d, s, tail);
    n -= tail;
  }
  const std::size_t words = n / kWord;
  const std::uintptr_t to = address(d) - kWord;
  const std::size_t off = misalignment(address(s));
  if (off == 0) {
    for_words(words, [&, from = address(s) - kWord](std::size_t k) { store(to - k * kWord, load(from - k * kWord)); });
  } else {
    const std::uintptr_t from = address(s) - off;
    const auto shift = static_cast<unsigned>(8 * off);
    Word hi = load(from);
    for_words(words, [&](std::size_t k) {
      const Word lo = load(from - (k + 1) * kWord);
      store(to - k * kWord, merge(lo, hi, shift));
      hi = lo;
    });
  }
  if (n % kWord) {
    d -= words * kWord;
    s -= words * kWord;
    bytes_down<kWord>(d, s, n % kWord);
  }
}

template <bool kUnit = false>
[[gnu::always_inline]] inline void copy_down(unsigned char* d, const unsigned char* s, std::size_t n) {
  if (const std::size_t long_from = unit::long_from<kShort, kUnit>(); n >= long_from) {
    if (kUnit && long_from == 0) {
      unit::copy_down(d, s, n);
      return;
    }
    return copy_down_long(d, s, n);
  }
  d += n;
  s += n;
  bytes_down<kShort>(d, s, n);
}

template <bool kUnit = false>
[[gnu::always_inline]] inline void* copy(void* dst, const void* src, std::size_t n) {
  detail::check_block(src, n, false);
  detail::check_block(dst, n, true);
  auto* d = static_cast<unsigned char*>(dst);
  const auto* s = static_cast<const unsigned char*>(src);
  if constexpr (kUnit && unit::kPossible) {
    // The unit's pass is memcpy's own, reached by a jump.
    if (const std::size_t long_from = unit::long_from<kShort, kUnit>(); n >= long_from) {
      if (long_from == 0) return unit::copy(dst, src, n);
      copy_up_long(d, s, n);
    } else {
      bytes_up<kShort>(d, s, n);
    }
    return dst;
  }
  copy_up(d, s, n);
  return dst;
}

}  // namespace strlib::portable
