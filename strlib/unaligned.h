// Loads and stores at any address, for processors that allow misaligned
// access to normal memory at full speed (aarch64, s390x, little-endian POWER8
// and later); the type may alias any object.
#pragma once

#include <cstddef>
#include <cstdint>

namespace strlib::detail {

template <typename T>
struct [[gnu::packed, gnu::may_alias]] Unaligned {
  T value;
};

template <typename T>
T load(const unsigned char* p) {
  return reinterpret_cast<const Unaligned<T>*>(p)->value;
}

template <typename T>
void store(unsigned char* p, T v) {
  reinterpret_cast<Unaligned<T>*>(p)->value = v;
}

// The first and last sizeof(T) bytes of n (sizeof(T) <= n <= 2 * sizeof(T)),
// both loaded before either is stored: right for any overlap.
template <typename T>
void move_ends(unsigned char* d, const unsigned char* s, std::size_t n) {
  const T head = load<T>(s);
  const T tail = load<T>(s + n - sizeof(T));
  store(d, head);
  store(d + n - sizeof(T), tail);
}

// v in the first and last sizeof(T) bytes of n (sizeof(T) <= n <= 2 * sizeof(T)).
template <typename T>
void fill_ends(unsigned char* d, std::size_t n, T v) {
  store(d, v);
  store(d + n - sizeof(T), v);
}

// 1 to 16 bytes, everything loaded before anything is stored.
inline void move_small(unsigned char* d, const unsigned char* s, std::size_t n) {
  if (n >= 8) return move_ends<std::uint64_t>(d, s, n);
  if (n >= 4) return move_ends<std::uint32_t>(d, s, n);
  if (n >= 2) return move_ends<std::uint16_t>(d, s, n);
  *d = *s;
}

// 0 to 15 bytes, everything loaded before anything is stored: the bits of
// the count pick the width (one test and branch each where the processor
// branches on a bit), and the first and last word of that width overlap.
[[gnu::always_inline]] inline void move_tiny(unsigned char* d, const unsigned char* s, std::size_t n) {
  if (n & 8) return move_ends<std::uint64_t>(d, s, n);
  if (n & 4) return move_ends<std::uint32_t>(d, s, n);
  if (n & 2) return move_ends<std::uint16_t>(d, s, n);
  if (n) *d = *s;
}

// 0 to 15 bytes of v, a pattern of period 1 (memset), or a multiple of 4
// bytes of one of period 4 (memset32), as move_tiny.
[[gnu::always_inline]] inline void fill_tiny(unsigned char* d, std::size_t n, std::uint64_t v) {
  if (n & 8) return fill_ends(d, n, v);
  if (n & 4) return fill_ends(d, n, static_cast<std::uint32_t>(v));
  if (n & 2) return fill_ends(d, n, static_cast<std::uint16_t>(v));
  if (n) *d = static_cast<unsigned char>(v);
}

}  // namespace strlib::detail
