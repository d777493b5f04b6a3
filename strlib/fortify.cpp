// The entry points of fortified callers (-D_FORTIFY_SOURCE): the plain
// routines behind a size check that stops the program before any write.
#include "strlib/strlib.h"
#include "strlib/write_error.h"

namespace {

// Appends text to the line at `at`; returns the new end.
char* put(char* at, const char* text) {
  while (*text) *at++ = *text++;
  return at;
}

char* put(char* at, std::size_t value) {
  char digits[3 * sizeof value];
  char* d = digits;
  do *d++ = static_cast<char>('0' + value % 10);
  while (value /= 10);
  while (d != digits) *at++ = *--d;
  return at;
}

// Names the overflow on standard error, then stops on a trap instruction,
// not abort(): the library needs no symbol it does not define.
void check_room(const char* routine, std::size_t n, std::size_t room) {
  if (room >= n) return;
  char line[96];
  char* end = put(put(put(put(put(put(line, "strlib: "), routine), " of "), n), " bytes into a "), room);
  end = put(end, "-byte object\n");
  strlib::detail::write_error(line, static_cast<std::size_t>(end - line));
  __builtin_trap();
}

}  // namespace

extern "C" void* __memcpy_chk(void* dst, const void* src, std::size_t n, std::size_t room) noexcept {
  check_room("memcpy", n, room);
  return strlib::memcpy(dst, src, n);
}

extern "C" void* __memset_chk(void* dst, int value, std::size_t n, std::size_t room) noexcept {
  check_room("memset", n, room);
  return strlib::memset(dst, value, n);
}

// Named to the linker by strlib::strlib and strlib.pc, as plain_names_object.
namespace strlib::detail {
[[gnu::visibility("hidden")]] extern const char fortify_object[] = "";
}
