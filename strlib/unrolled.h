// The unrolled byte walk shared by the string routines.
#pragma once

#include <cstddef>
#include <utility>

namespace strlib::detail {

// Bytes per iteration of the walks. Each byte is still read and tested on
// its own, in order, and no byte after the one that ends the walk is read (a
// string may end right before an unmapped page): unrolling only leaves one
// loop branch per kStep bytes, and no word-at-a-time or vector test is used.
inline constexpr std::size_t kStep = 16;

// Always inlined: a call per kStep bytes would cost more than the unrolling
// saves, and clang does not always inline it on its own.
template <typename Stop, std::size_t... I>
[[gnu::always_inline]] constexpr std::size_t first_stop(Stop stop, std::index_sequence<I...>) {
  std::size_t at = kStep;
  // Stopping is the rare case: the tests fall through, and the loop around
  // them takes one branch per kStep bytes.
  (void)((__builtin_expect(stop(I), 0) && (at = I, true)) || ...);
  return at;
}

// The first offset k of 0 to kStep - 1 for which stop(k) holds, testing them
// in order and no further; kStep when none does.
template <typename Stop>
[[gnu::always_inline]] constexpr std::size_t first_stop(Stop stop) {
  return first_stop(stop, std::make_index_sequence<kStep>{});
}

// The first byte of s that is the terminator or equal to want.
template <typename Char>
Char* end_or(Char* s, char want) {
  for (;; s += kStep)
    if (const std::size_t k = first_stop([s, want](std::size_t i) { return (s[i] == 0) | (s[i] == want); }); k < kStep)
      return s + k;
}

// The first byte of s that differs from c; with c not 0, the terminator ends
// the run too, with one test per byte.
template <typename Char>
Char* past_run(Char* s, char c) {
  for (;; s += kStep)
    if (const std::size_t k = first_stop([s, c](std::size_t i) { return s[i] != c; }); k < kStep) return s + k;
}

}  // namespace strlib::detail
