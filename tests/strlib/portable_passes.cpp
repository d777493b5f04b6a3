#include "tests/strlib/portable_passes.h"

#include "strlib/block_check.h"
#include "strlib/portable_passes.h"

namespace portable_passes {

using strlib::detail::check_block;

void* memset(void* dst, int value, std::size_t n) {
  check_block(dst, n, true);
  return strlib::portable::fill(dst, value, n);
}

void* memcpy(void* dst, const void* src, std::size_t n) {
  check_block(src, n, false);
  check_block(dst, n, true);
  return strlib::portable::copy(dst, src, n);
}

std::uint32_t* memset32(std::uint32_t* dst, std::int32_t value, std::size_t n) {
  check_block(dst, n * sizeof *dst, true);
  return strlib::portable::fill32(dst, value, n);
}

void* memmove(void* dst, const void* src, std::size_t n) {
  return strlib::detail::move_by_direction(dst, src, n, strlib::portable::copy_up, strlib::portable::copy_down);
}

}  // namespace portable_passes
