// The entry points of fortified callers (-D_FORTIFY_SOURCE): the plain
// routines behind a size check that stops the program before any write.
#include <array>
#include <limits>

#include "strlib/local_names.h"
#include "strlib/strlib.h"
#include "strlib/write_error.h"

namespace {

// Appends text to the line at `at`; returns the new end.
char* put(char* at, const char* text) {
  while (*text) *at++ = *text++;
  return at;
}

// The powers of ten a std::size_t holds, largest first.
constexpr auto kPowersOfTen = [] {
  std::array<std::size_t, std::numeric_limits<std::size_t>::digits10 + 1> powers{};
  std::size_t power = 1;
  for (auto p = powers.rbegin(); p != powers.rend(); ++p, power *= 10) *p = power;
  return powers;
}();

// In decimal, by subtracting powers of ten: a core without a divide
// instruction (16-bit Thumb's) would call the compiler's division helper,
// which reaches the C library to raise a division by zero.
char* put(char* at, std::size_t value) {
  const auto* power = kPowersOfTen.begin();
  while (*power > value && *power != 1) ++power;
  for (; power != kPowersOfTen.end(); ++power) {
    char digit = '0';
    for (; value >= *power; value -= *power) ++digit;
    *at++ = digit;
  }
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

extern "C" void* __memcpy_chk(void* dst, const void* src, std::size_t n, std::size_t room) STRLIB_C_NOEXCEPT {
  check_room("memcpy", n, room);
  return strlib::memcpy(dst, src, n);
}

extern "C" void* __memset_chk(void* dst, int value, std::size_t n, std::size_t room) STRLIB_C_NOEXCEPT {
  check_room("memset", n, room);
  return strlib::memset(dst, value, n);
}

// Named to the linker by strlib::strlib and strlib.pc, as plain_names_object.
namespace strlib::detail {
STRLIB_HIDDEN extern const char fortify_object[] = "";
}
