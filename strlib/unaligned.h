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

}  // namespace strlib::detail
