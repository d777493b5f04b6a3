// Block fills and moves for builds optimised for size (-Os), on processors
// whose routines are portable_passes.h's: each routine is one pass, in line,
// of a few short loops. Naturally aligned word accesses only: a source at
// another alignment than the destination is read as aligned words merged
// with shifts. Only the bytes before the destination's first word and after
// its last one, and a block that holds no whole destination word, are moved
// one at a time.
//
// An aligned word that holds any byte of a block lies in the block's pages,
// so reading the whole of it never faults; the bytes outside the block are
// never stored.
#pragma once

#include <cstddef>
#include <cstdint>

#include "strlib/aligned_words.h"
#include "strlib/block_check.h"

#if defined(__thumb__) && !defined(__thumb2__) && !defined(__ARMEB__)
#include "strlib/arm/small_turns.h"
#endif

namespace strlib::small {

// Whether the routines take these passes: in builds for size alone.
#ifdef __OPTIMIZE_SIZE__
inline constexpr bool kSmall = true;
#else
inline constexpr bool kSmall = false;
#endif

using words::address;
using words::kWord;
using words::load;
using words::merge;
using words::store;
using words::Word;

// words words of w from the aligned address d up.
[[gnu::always_inline]] inline void fill_words(std::uintptr_t d, Word w, std::size_t words) {
#ifdef STRLIB_SMALL_TURNS
  arm::small::fill_words(d, w, words);
#else
  // The odd word and the odd pair first, then four a turn: RISC-V's loop
  // test and increment are two instructions, which a turn of two would pay
  // once per two stores.
  const std::uintptr_t end = d + words * kWord;
  if (words & 1) {
    store(d, w);
    d += kWord;
  }
  if (words & 2) {
    store(d, w);
    store(d + kWord, w);
    d += 2 * kWord;
  }
  // A test of its own before the loop: GCC would share the loop's, and
  // jump back to it from the end of every turn.
  if (words >= 4) {
    do {
      store(d, w);
      store(d + kWord, w);
      store(d + 2 * kWord, w);
      store(d + 3 * kWord, w);
      d += 4 * kWord;
    } while (d != end);
  }
#endif
}

// n bytes of value's low byte. A fill loads nothing, so from one word up
// the bytes before the first word boundary and after the last are stored
// with no tests, some of them twice; then the words between.
[[gnu::always_inline]] inline void* fill(void* dst, int value, std::size_t n) {
  detail::check_block(dst, n, true);
  // A byte store takes the value's low byte as it came.
  const auto byte = static_cast<unsigned char>(value);
  auto* d = static_cast<unsigned char*>(dst);
  if (n < kWord) {
    if (n) {
      unsigned char* const end = d + n;
      do *d++ = byte;
      while (d != end);
    }
    return dst;
  }
  const Word w = byte * (~Word{0} / 0xff);
  const std::uintptr_t at = address(d);
  const std::uintptr_t end = at + n;
  d[0] = byte;
  d[1] = byte;
  d[2] = byte;
  d[n - 3] = byte;
  d[n - 2] = byte;
  d[n - 1] = byte;
  if constexpr (kWord == 8) {
    // The 4-byte words that hold the rest of the bytes before the first
    // 8-byte boundary and after the last.
    using Aliased [[gnu::may_alias]] = std::uint32_t;
    const auto half = static_cast<std::uint32_t>(w);
    *reinterpret_cast<Aliased*>((at + 3) & ~std::uintptr_t{3}) = half;   // NOLINT(performance-no-int-to-ptr)
    *reinterpret_cast<Aliased*>((end & ~std::uintptr_t{3}) - 4) = half;  // NOLINT(performance-no-int-to-ptr)
  }
  const std::uintptr_t first = (at + kWord - 1) & ~(kWord - 1);
  fill_words(first, w, ((end & ~(kWord - 1)) - first) / kWord);
  return dst;
}

// n 32-bit words of value from dst, which is aligned to 4 bytes.
[[gnu::always_inline]] inline std::uint32_t* fill32(std::uint32_t* dst, std::int32_t value, std::size_t n) {
  detail::check_block(dst, n * sizeof *dst, true);
  const auto v = static_cast<std::uint32_t>(value);
  std::uint32_t* d = dst;
  if constexpr (kWord == 8) {
    if (n && (address(d) & 4)) {
      *d++ = v;
      --n;
    }
  }
  Word w = v;
  if constexpr (kWord == 8) w |= w << 16 << 16;
  fill_words(address(d), w, n / (kWord / 4));
  if (kWord == 8 && n % 2) d[n - 1] = v;
  return dst;
}

// words words from s to d up (both aligned), advancing both; loads before
// the store that follows them, so also right for an overlap with d below s.
[[gnu::always_inline]] inline void words_up(std::uintptr_t& d, std::uintptr_t& s, std::size_t words) {
#ifdef STRLIB_SMALL_TURNS
  arm::small::words_up(d, s, words);
#else
  const std::uintptr_t end = d + words * kWord;
  if (words & 1) {
    store(d, load(s));
    d += kWord;
    s += kWord;
  }
  if (words >= 2) {
    do {
      const Word a = load(s);
      const Word b = load(s + kWord);
      store(d, a);
      store(d + kWord, b);
      d += 2 * kWord;
      s += 2 * kWord;
    } while (d != end);
  }
#endif
}

// The same below one past the ends d and s, moving both down: also right for
// an overlap with d above s. One word a turn: the C libraries' own
// backward moves are byte loops, and memmove holds both directions.
[[gnu::always_inline]] inline void words_down(std::uintptr_t& d, std::uintptr_t& s, std::size_t words) {
  const std::uintptr_t end = d - words * kWord;
  do {
    d -= kWord;
    s -= kWord;
    store(d, load(s));
  } while (d != end);
}

// words words to the aligned d from s, which is not aligned, up: each word
// is the two aligned words that hold it, merged.
[[gnu::always_inline]] inline void merged_up(std::uintptr_t& d, std::uintptr_t& s, std::size_t words) {
#ifdef STRLIB_SMALL_TURNS
  arm::small::merged_up(d, s, words);
#else
  const std::uintptr_t end = d + words * kWord;
  const std::size_t off = s & (kWord - 1);
  const auto shift = static_cast<unsigned>(8 * off);
  std::uintptr_t from = s - off;
  Word lo = load(from);
  do {
    from += kWord;
    const Word hi = load(from);
    store(d, merge(lo, hi, shift));
    lo = hi;
    d += kWord;
  } while (d != end);
  s = from + off;
#endif
}

// The same below one past the ends d and s, moving both down.
[[gnu::always_inline]] inline void merged_down(std::uintptr_t& d, std::uintptr_t& s, std::size_t words) {
#ifdef STRLIB_SMALL_TURNS
  arm::small::merged_down(d, s, words);
#else
  const std::uintptr_t end = d - words * kWord;
  const std::size_t off = s & (kWord - 1);
  const auto shift = static_cast<unsigned>(8 * off);
  std::uintptr_t from = s - off;
  Word hi = load(from);
  do {
    d -= kWord;
    from -= kWord;
    const Word lo = load(from);
    store(d, merge(lo, hi, shift));
    hi = lo;
  } while (d != end);
  s = from + off;
#endif
}

// n bytes, lowest address first: also right for an overlap with d below s.
// Returns d.
[[gnu::always_inline]] inline unsigned char* copy_up(unsigned char* d, const unsigned char* s, std::size_t n) {
  unsigned char* const dst = d;
  const std::size_t head = -address(d) & (kWord - 1);
  // The bytes before the first word (all of them where the block holds no
  // whole word), then the words, then the bytes after the last word, which
  // take the same byte loop a second time.
  std::size_t bytes = n >= head + kWord ? head : n;
  for (;;) {
    n -= bytes;
    if (bytes) {
      unsigned char* const end = d + bytes;
      do *d++ = *s++;
      while (d != end);
    }
    if (n < kWord) return dst;
    std::uintptr_t to = address(d);
    std::uintptr_t from = address(s);
    if (from & (kWord - 1))
      merged_up(to, from, n / kWord);
    else
      words_up(to, from, n / kWord);
    d += to - address(d);
    s += from - address(s);
    bytes = n % kWord;
    n = bytes;
  }
}

// n bytes, highest address first: also right for an overlap with d above s,
// and no pointer before either block is formed. Returns d.
[[gnu::always_inline]] inline unsigned char* copy_down(unsigned char* d, const unsigned char* s, std::size_t n) {
  unsigned char* const dst = d;
  d += n;
  s += n;
  const std::size_t tail = address(d) & (kWord - 1);
  // As copy_up, from the end.
  std::size_t bytes = n >= tail + kWord ? tail : n;
  for (;;) {
    n -= bytes;
    if (bytes) {
      unsigned char* const end = d - bytes;
      do *--d = *--s;
      while (d != end);
    }
    if (n < kWord) return dst;
    std::uintptr_t to = address(d);
    std::uintptr_t from = address(s);
    if (from & (kWord - 1))
      merged_down(to, from, n / kWord);
    else
      words_down(to, from, n / kWord);
    d -= address(d) - to;
    s -= address(s) - from;
    bytes = n % kWord;
    n = bytes;
  }
}

[[gnu::always_inline]] inline void* copy(void* dst, const void* src, std::size_t n) {
  detail::check_block(src, n, false);
  detail::check_block(dst, n, true);
  return copy_up(static_cast<unsigned char*>(dst), static_cast<const unsigned char*>(src), n);
}

}  // namespace strlib::small
