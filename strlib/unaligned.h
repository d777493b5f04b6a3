// Loads and stores at any address, for processors that allow misaligned
// access to normal memory at full speed (aarch64, s390x); the type may alias
// any object.
#pragma once

#include <cstddef>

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

}  // namespace strlib::detail
