// The entry points of fortified callers (-D_FORTIFY_SOURCE): the plain
// routines behind a size check that stops the program before any write.
#include "strlib/strlib.h"

namespace {

// A trap instruction, not abort(): the library needs no symbol it does not define.
void check_room(std::size_t n, std::size_t room) {
  if (room < n) __builtin_trap();
}

}  // namespace

extern "C" void* __memcpy_chk(void* dst, const void* src, std::size_t n, std::size_t room) noexcept {
  check_room(n, room);
  return memcpy(dst, src, n);
}

extern "C" void* __memset_chk(void* dst, int value, std::size_t n, std::size_t room) noexcept {
  check_room(n, room);
  return memset(dst, value, n);
}
