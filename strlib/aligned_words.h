// Naturally aligned word accesses by address, and the merge of two aligned
// words into the one between them: what the passes that never make a
// misaligned access (portable_passes.h, small_passes.h) are built of.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "strlib/block_check.h"

namespace strlib::words {

using Word = std::uintptr_t;
inline constexpr std::size_t kWord = sizeof(Word);

// Loads and stores through this type may alias any object.
using AliasedWord [[gnu::may_alias]] = Word;

// Addresses are integers: an aligned word may start before the block, where
// no pointer into the block may be formed. AddressSanitizer would report the
// bytes of such a word that lie outside the block: the routines' range
// checks stand in for it, and the load stays a call of its own there (in
// line, it would be instrumented as its caller is). Elsewhere always in
// line, in a build for size too.
#ifdef STRLIB_ASAN
#define STRLIB_LOAD_INLINE
#else
#define STRLIB_LOAD_INLINE [[gnu::always_inline]]
#endif
[[gnu::no_sanitize_address]] STRLIB_LOAD_INLINE inline Word load(std::uintptr_t at) {
  return *reinterpret_cast<const AliasedWord*>(at);  // NOLINT(performance-no-int-to-ptr)
}
[[gnu::always_inline]] inline void store(std::uintptr_t at, Word w) {
  *reinterpret_cast<AliasedWord*>(at) = w;  // NOLINT(performance-no-int-to-ptr)
}
[[gnu::always_inline]] inline std::uintptr_t address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }
[[gnu::always_inline]] inline std::size_t misalignment(std::uintptr_t at) { return at & (kWord - 1); }

// A word's bytes moved `shift` bits toward its lowest address, or toward
// its highest; the byte order decides which way the bits go.
inline constexpr bool kLittle = std::endian::native == std::endian::little;
[[gnu::always_inline]] inline Word toward_low(Word w, unsigned shift) { return kLittle ? w >> shift : w << shift; }
[[gnu::always_inline]] inline Word toward_high(Word w, unsigned shift) { return kLittle ? w << shift : w >> shift; }

// The word that starts `shift` bits into lo, lo being the word at the lower
// address and hi the one after it; 0 < shift < 8 * kWord.
[[gnu::always_inline]] inline Word merge(Word lo, Word hi, unsigned shift) {
  return toward_low(lo, shift) | toward_high(hi, 8 * kWord - shift);
}

}  // namespace strlib::words
