// Block fills and moves on MIPS, 64-bit (8-byte words) and 32-bit (4-byte
// words) alike: passes of eight words a turn into naturally aligned
// destination words, with no test per byte.
//
// A plain misaligned load or store traps on MIPS, and the kernel emulates
// it at the cost of hundreds of instructions. What release 2 (and every
// release before 6) has instead is a pair of instructions for a word at any
// address: ldl/ldr and sdl/sdr on MIPS64, lwl/lwr and swl/swr on MIPS32,
// each touching only the aligned word that holds one end of it, so they
// never reach outside the pages of the bytes they move. The compiler emits
// the pair for a packed access (strlib/unaligned.h). A source aligned
// differently from the destination then costs one instruction more per
// word than an aligned one, where merging two aligned words costs three
// (two shifts and an or). The bytes before the destination's
// first aligned word and after its last are one misaligned word each, the
// first and last of the block, stored over the words beside them.
#include <cstddef>
#include <cstdint>

#include "strlib/block_check.h"
#include "strlib/local_names.h"
#include "strlib/object.h"
#include "strlib/strlib.h"
#include "strlib/unaligned.h"
#include "strlib/unroll.h"

using strlib::detail::check_block;
using strlib::detail::each;
using strlib::detail::fill_ends;
using strlib::detail::load;
using strlib::detail::move_ends;
using strlib::detail::store;

namespace {

using Bytes = unsigned char;
#ifdef __mips64
using Word = std::uint64_t;
#else
using Word = std::uint32_t;
#endif
inline constexpr std::size_t kWord = sizeof(Word);
// Words per loop turn: one branch and two pointer steps per turn.
inline constexpr std::size_t kTurn = 8;

using AliasedWord [[gnu::may_alias]] = Word;

inline std::uintptr_t address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }
inline bool aligned(const void* p) { return (address(p) & (kWord - 1)) == 0; }

// The destination's words are aligned; the source's are (Aligned) or may
// not be (Any).
struct Aligned {
  static Word at(const Bytes* p) { return *reinterpret_cast<const AliasedWord*>(p); }
};
struct Any {
  static Word at(const Bytes* p) { return load<Word>(p); }
};
inline void store_word(Bytes* p, Word w) { *reinterpret_cast<AliasedWord*>(p) = w; }

// K words from s to d, in groups of four, each group loaded before it is
// stored: ascending groups for an overlap with d below s (each store lands
// below the source words still to be loaded), descending ones for d above
// s. Four words at a time leave registers for the block's first and last
// words, held across the loop, without saving any.
template <std::size_t K, typename Source, bool kDown = false>
[[gnu::always_inline]] inline void move_words(Bytes* d, const Bytes* s) {
  constexpr std::size_t kGroup = K < 4 ? K : 4;
  each<K / kGroup>([&](std::size_t g) {
    const std::size_t at = (kDown ? K / kGroup - 1 - g : g) * kGroup * kWord;
    Word w[kGroup];
    each<kGroup>([&](std::size_t i) { w[i] = Source::at(s + at + i * kWord); });
    each<kGroup>([&](std::size_t i) { store_word(d + at + i * kWord, w[i]); });
  });
}

inline constexpr std::size_t kTurnBytes = kTurn * kWord;

// The whole turns in the aligned words from d to e, from either end: a
// multiple of kTurnBytes.
inline std::size_t turns_of(const Bytes* d, const Bytes* e) {
  return static_cast<std::size_t>(e - d) & ~(kTurnBytes - 1);
}

// The aligned words from d up to e, lowest first, the source's from s up:
// whole turns, then 4, 2 and 1 words as the rest's bits say, so that no
// word is moved by a loop of its own.
template <std::size_t K, typename Source>
[[gnu::always_inline]] inline void part_up(Bytes*& d, const Bytes*& s, std::size_t rest) {
  if (rest & (K * kWord)) {
    move_words<K, Source>(d, s);
    d += K * kWord;
    s += K * kWord;
  }
}
template <typename Source>
[[gnu::always_inline]] inline void words_up(Bytes* d, Bytes* e, const Bytes* s) {
  for (Bytes* const turns = d + turns_of(d, e); d != turns; d += kTurnBytes, s += kTurnBytes)
    move_words<kTurn, Source>(d, s);
  // Some words are left at 7 lengths of 8; the hint keeps the parts' tests
  // in line, where GCC otherwise moves them out behind a jump and back.
  if (const auto rest = static_cast<std::size_t>(e - d)) [[likely]] {
    part_up<4, Source>(d, s, rest);
    part_up<2, Source>(d, s, rest);
    part_up<1, Source>(d, s, rest);
  }
}

// The aligned words from e down to d, highest first, the source's from s
// (e's counterpart) down.
template <std::size_t K, typename Source>
[[gnu::always_inline]] inline void part_down(Bytes*& e, const Bytes*& s, std::size_t rest) {
  if (rest & (K * kWord)) {
    e -= K * kWord;
    s -= K * kWord;
    move_words<K, Source, true>(e, s);
  }
}
template <typename Source>
[[gnu::always_inline]] inline void words_down(Bytes* d, Bytes* e, const Bytes* s) {
  for (Bytes* const turns = e - turns_of(d, e); e != turns;) {
    e -= kTurnBytes;
    s -= kTurnBytes;
    move_words<kTurn, Source, true>(e, s);
  }
  // As in words_up.
  if (const auto rest = static_cast<std::size_t>(e - d)) [[likely]] {
    part_down<4, Source>(e, s, rest);
    part_down<2, Source>(e, s, rest);
    part_down<1, Source>(e, s, rest);
  }
}

inline Bytes* align_up(Bytes* p) { return p + (-address(p) & (kWord - 1)); }
inline Bytes* align_down(Bytes* p) { return p - (address(p) & (kWord - 1)); }

// 0 to 4 words, everything loaded before anything is stored: the first
// and last two words, or one, overlapping in the middle; below 4 bytes,
// single bytes: none, one, or the first two and the last. MIPS32 tests for
// those first (most of the copies some programs make are 1 or 2 bytes), at
// the cost of one test more for the words; MIPS64, whose word tests cover
// 4 to 32 bytes, measured better with the words first.
[[gnu::always_inline]] inline void move_short(Bytes* d, const Bytes* s, std::size_t n) {
  if (kWord == 8 || n >= 4) {
    if (n > 2 * kWord) {
      const Word h0 = load<Word>(s), h1 = load<Word>(s + kWord);
      const Word t0 = load<Word>(s + n - 2 * kWord), t1 = load<Word>(s + n - kWord);
      store(d, h0);
      store(d + kWord, h1);
      store(d + n - 2 * kWord, t0);
      store(d + n - kWord, t1);
      return;
    }
    if (n >= kWord) return move_ends<Word>(d, s, n);
    if (n >= 4) return move_ends<std::uint32_t>(d, s, n);
  }
  // Marked likely for the layout alone: 0 bytes then returns by a jump of
  // its own, where GCC otherwise sends it to the long pass's return, whose
  // delay slot can then no longer hold that pass's last store.
  if (n == 0) [[likely]]
    return;
  const Bytes first = s[0];
  if (n == 1) {
    *d = first;
    return;
  }
  const Bytes second = s[1], last = s[n - 1];
  d[0] = first;
  d[1] = second;
  d[n - 1] = last;
}

// The destination's aligned words between its first and last word, lowest
// first (kDown false) or highest first, from a source aligned as they are
// or not; n is more than 4 words. The first and last word of the block are
// loaded before anything is stored and stored after everything else:
// whatever the overlap, no store lands on source bytes still to be loaded,
// and both words are the source's as it was.
template <bool kDown>
[[gnu::always_inline]] inline void copy_long(Bytes* d, const Bytes* s, std::size_t n) {
  const Word head = load<Word>(s);
  const Word tail = load<Word>(s + n - kWord);
  Bytes* const first = align_up(d);
  Bytes* const end = align_down(d + n);
  if constexpr (kDown) {
    const Bytes* const from = s + (end - d);
    if (aligned(from))
      words_down<Aligned>(first, end, from);
    else
      words_down<Any>(first, end, from);
  } else {
    const Bytes* const from = s + (first - d);
    if (aligned(from))
      words_up<Aligned>(first, end, from);
    else
      words_up<Any>(first, end, from);
  }
  store(d, head);
  store(d + n - kWord, tail);
}

[[gnu::always_inline]] inline void copy_up(Bytes* d, const Bytes* s, std::size_t n) {
  if (n <= 4 * kWord) return move_short(d, s, n);
  copy_long<false>(d, s, n);
}

[[gnu::always_inline]] inline void copy_down(Bytes* d, const Bytes* s, std::size_t n) {
  if (n <= 4 * kWord) return move_short(d, s, n);
  copy_long<true>(d, s, n);
}

// w in the aligned words from d up to e, in the parts words_up moves.
template <std::size_t K>
[[gnu::always_inline]] inline void fill_part(Bytes*& d, Word w) {
  each<K>([&](std::size_t i) { store_word(d + i * kWord, w); });
  d += K * kWord;
}
[[gnu::always_inline]] inline void fill_words(Bytes* d, Bytes* e, Word w) {
  for (Bytes* const turns = d + turns_of(d, e); d != turns;) fill_part<kTurn>(d, w);
  if (const auto rest = static_cast<std::size_t>(e - d)) {
    if (rest & (4 * kWord)) fill_part<4>(d, w);
    if (rest & (2 * kWord)) fill_part<2>(d, w);
    if (rest & kWord) fill_part<1>(d, w);
  }
}

// n bytes of a pattern whose period divides every offset used here (1 for
// memset; 4 for memset32, whose n is a multiple of 4 and whose d is aligned
// to 4).
// Fills of up to 32 bytes take no word pass: 4 words from each end on
// MIPS32, 2 on MIPS64. (A copy of 8 words from the ends as misaligned pairs
// executes more instructions than the pass on MIPS32; copy_up keeps 4.)
[[gnu::always_inline]] inline void fill(Bytes* d, Word w, std::size_t n) {
  if (n > 32) {
    store(d, w);
    store(d + n - kWord, w);
    fill_words(align_up(d), align_down(d + n), w);
  } else if (kWord == 4 && n > 4 * kWord) {
    each<4>([&](std::size_t i) {
      store(d + i * kWord, w);
      store(d + n - (4 - i) * kWord, w);
    });
  } else if (n > 2 * kWord) {
    store(d, w);
    store(d + kWord, w);
    store(d + n - 2 * kWord, w);
    store(d + n - kWord, w);
  } else if (n >= kWord) {
    fill_ends(d, n, w);
  } else if (n >= 4) {
    fill_ends(d, n, static_cast<std::uint32_t>(w));
  } else if (n >= 2) {
    fill_ends(d, n, static_cast<std::uint16_t>(w));
  } else if (n) {
    *d = static_cast<Bytes>(w);
  }
}

}  // namespace

namespace strlib {

#if STRLIB_OBJECT(memset)
void* memset(void* dst, int value, std::size_t n) {
  check_block(dst, n, true);
  fill(static_cast<Bytes*>(dst), static_cast<Bytes>(value) * (~Word{0} / 0xff), n);
  return dst;
}
#endif

#if STRLIB_OBJECT(memcpy)
void* memcpy(void* dst, const void* src, std::size_t n) {
  check_block(src, n, false);
  check_block(dst, n, true);
  copy_up(static_cast<Bytes*>(dst), static_cast<const Bytes*>(src), n);
  return dst;
}
#endif

// The word holds the value in each 32-bit half, which is the same in either
// byte order.
#if STRLIB_OBJECT(memset32)
std::uint32_t* memset32(std::uint32_t* dst, std::int32_t value, std::size_t n) {
  check_block(dst, n * sizeof *dst, true);
  Word w = static_cast<std::uint32_t>(value);
  if constexpr (kWord == 8) w |= w << 32;
  fill(reinterpret_cast<Bytes*>(dst), w, n * sizeof *dst);
  return dst;
}
#endif

#if STRLIB_OBJECT(memmove)
void* memmove(void* dst, const void* src, std::size_t n) {
  return detail::move_by_direction(dst, src, n, copy_up, copy_down);
}
#endif

}  // namespace strlib

STRLIB_LOCAL_BLOCK_NAMES
