// Block fills and moves as plain passes, for processors without a repeated
// string instruction. Built with -fno-builtin (and, on GCC, without loop
// pattern distribution), so no loop here becomes a call to memset or memcpy.
#include "strlib/block_check.h"
#include "strlib/strlib.h"

using strlib::detail::check_block;

namespace {

// Lowest address first: also right for an overlap with dst below src.
void copy_up(unsigned char* d, const unsigned char* s, std::size_t n) {
  for (; n; --n) *d++ = *s++;
}

}  // namespace

extern "C" void* memset(void* dst, int value, std::size_t n) noexcept {
  check_block(dst, n, true);
  const auto byte = static_cast<unsigned char>(value);
  for (auto* d = static_cast<unsigned char*>(dst); n; --n) *d++ = byte;
  return dst;
}

extern "C" void* memcpy(void* dst, const void* src, std::size_t n) noexcept {
  check_block(src, n, false);
  check_block(dst, n, true);
  copy_up(static_cast<unsigned char*>(dst), static_cast<const unsigned char*>(src), n);
  return dst;
}

namespace strlib {

std::uint32_t* memset32(std::uint32_t* dst, std::int32_t value, std::size_t n) {
  check_block(dst, n * sizeof *dst, true);
  const auto word = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < n; ++i) dst[i] = word;
  return dst;
}

void* memmove(void* dst, const void* src, std::size_t n) {
  check_block(src, n, false);
  check_block(dst, n, true);
  auto* d = static_cast<unsigned char*>(dst);
  const auto* s = static_cast<const unsigned char*>(src);
  if (reinterpret_cast<std::uintptr_t>(d) < reinterpret_cast<std::uintptr_t>(s)) {
    copy_up(d, s, n);
    return dst;
  }
  // Highest address first, indexing down from the end so that no pointer
  // before either block is formed.
  for (; n; --n) d[n - 1] = s[n - 1];
  return dst;
}

}  // namespace strlib
