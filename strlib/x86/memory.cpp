// Block fills and moves on x86 (x86-64 and i686), each a single repeated
// string instruction; the register constraints name the 64-bit or the 32-bit
// registers as the target has them.
#include "strlib/block_check.h"
#include "strlib/local_names.h"
#include "strlib/object.h"
#include "strlib/strlib.h"

using strlib::detail::check_block;

namespace {

// Ascending byte move; the ABI guarantees the direction flag is clear on entry.
inline void move_up(void* dst, const void* src, std::size_t n) {
  asm volatile("rep movsb" : "+D"(dst), "+S"(src), "+c"(n) : : "memory");
}

// Descending byte move from the last byte down; the ABI requires the
// direction flag clear again before returning. n >= 1.
inline void move_down(unsigned char* d, const unsigned char* s, std::size_t n) {
  d += n - 1;
  s += n - 1;
  asm volatile("std\n\trep movsb\n\tcld" : "+D"(d), "+S"(s), "+c"(n) : : "memory");
}

}  // namespace

namespace strlib {

// Length 0 returns before the instruction, whose start-up costs more than
// the whole call otherwise.
#if STRLIB_OBJECT(memset)
void* memset(void* dst, int value, std::size_t n) {
  check_block(dst, n, true);
  if (!n) return dst;
  void* d = dst;
  asm volatile("rep stosb" : "+D"(d), "+c"(n) : "a"(value) : "memory");
  return dst;
}
#endif

#if STRLIB_OBJECT(memcpy)
void* memcpy(void* dst, const void* src, std::size_t n) {
  check_block(src, n, false);
  check_block(dst, n, true);
  if (!n) return dst;
  move_up(dst, src, n);
  return dst;
}
#endif

#if STRLIB_OBJECT(memset32)
std::uint32_t* memset32(std::uint32_t* dst, std::int32_t value, std::size_t n) {
  check_block(dst, n * sizeof *dst, true);
  std::uint32_t* d = dst;
  asm volatile("rep stosl" : "+D"(d), "+c"(n) : "a"(value) : "memory");
  return dst;
}
#endif

#if STRLIB_OBJECT(memmove)
void* memmove(void* dst, const void* src, std::size_t n) {
  return detail::move_by_direction(
      dst, src, n, [](unsigned char* d, const unsigned char* s, std::size_t k) { move_up(d, s, k); }, move_down);
}
#endif

}  // namespace strlib

STRLIB_LOCAL_BLOCK_NAMES
