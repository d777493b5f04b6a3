// Range checks of the block routines under AddressSanitizer; nothing otherwise.
#pragma once

#include <cstddef>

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

}  // namespace strlib::detail
