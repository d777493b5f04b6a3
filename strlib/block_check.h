// Range checks of the block routines under AddressSanitizer (nothing
// otherwise), and the shape every processor's memmove shares.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#if defined(__SANITIZE_ADDRESS__)
#define STRLIB_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STRLIB_ASAN 1
#endif
#endif

#ifdef STRLIB_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace strlib::detail {

// AddressSanitizer cannot see inside these routines (inline assembly, or
// loops built without its interceptors, since they replace the plain names):
// each block is checked here instead.
#ifdef STRLIB_ASAN
inline void check_block(const void* block, std::size_t n, bool write) {
  void* bad = __asan_region_is_poisoned(const_cast<void*>(block), n);
  if (!bad) return;
  void* frame = __builtin_frame_address(0);
  __asan_report_error(__builtin_return_address(0), frame, frame, bad, write, n);
}
#else
inline void check_block(const void*, std::size_t, bool) {}
#endif

// pass(d, s, n), then dst. A pass may return dst itself, so that the routine
// can end in a jump to it.
template <typename Pass>
[[gnu::always_inline]] inline void* pass_then_dst(Pass pass, void* dst, const void* src, std::size_t n) {
  auto* d = static_cast<unsigned char*>(dst);
  const auto* s = static_cast<const unsigned char*>(src);
  if constexpr (std::is_void_v<decltype(pass(d, s, n))>) {
    pass(d, s, n);
    return dst;
  } else {
    return pass(d, s, n);
  }
}

// Both blocks checked and nothing moved for n == 0; then up(d, s, n), lowest
// address first, when the destination is below the source, and down(d, s, n),
// highest address first, when it is at or above it.
template <typename Up, typename Down>
[[gnu::always_inline]] inline void* move_by_direction(void* dst, const void* src, std::size_t n, Up up, Down down) {
  check_block(src, n, false);
  check_block(dst, n, true);
  if (!n) return dst;
  if (reinterpret_cast<std::uintptr_t>(dst) < reinterpret_cast<std::uintptr_t>(src))
    return pass_then_dst(up, dst, src, n);
  return pass_then_dst(down, dst, src, n);
}

// The same, with blocks of at most kShort bytes (0 included) moved first, by
// small(d, s, n), which loads everything before it stores anything and so
// needs no direction.
template <std::size_t kShort, typename Small, typename Up, typename Down>
[[gnu::always_inline]] inline void* move_by_direction(void* dst, const void* src, std::size_t n, Small small, Up up,
                                                      Down down) {
  if (n <= kShort) {
    check_block(src, n, false);
    check_block(dst, n, true);
    small(static_cast<unsigned char*>(dst), static_cast<const unsigned char*>(src), n);
    return dst;
  }
  return move_by_direction(dst, src, n, up, down);
}

}  // namespace strlib::detail
