// The entry points of fortified callers (-D_FORTIFY_SOURCE): the plain
// routines behind a size check that stops the program before any write.
#include <array>
#include <limits>

#include "strlib/local_names.h"
#include "strlib/object.h"
#include "strlib/strlib.h"
#include "strlib/write_error.h"

// One object per entry point (object.h), and the message's code in one of
// its own, which either brings in: a function with vague linkage would do
// in a program, but mingw-w64's relocatable link (ld -r) of the archive
// leaves the call of a COMDAT copy it drops undefined.
namespace strlib::fortify {

// Names the overflow on standard error, then stops on a trap instruction,
// not abort(): the library needs no symbol it does not define.
[[noreturn]] STRLIB_HIDDEN void overflow(const char* routine, std::size_t n, std::size_t room);

}  // namespace strlib::fortify

namespace {

[[gnu::always_inline]] inline void check_room(const char* routine, std::size_t n, std::size_t room) {
  if (room < n) strlib::fortify::overflow(routine, n, room);
}

}  // namespace

#if STRLIB_OBJECT(overflow)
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

}  // namespace

[[gnu::cold]] void strlib::fortify::overflow(const char* routine, std::size_t n, std::size_t room) {
  char line[96];
  char* end = put(put(put(put(put(put(line, "strlib: "), routine), " of "), n), " bytes into a "), room);
  end = put(end, "-byte object\n");
  strlib::detail::write_error(line, static_cast<std::size_t>(end - line));
  __builtin_trap();
}
#endif

#if STRLIB_OBJECT(memcpy_chk)
extern "C" void* __memcpy_chk(void* dst, const void* src, std::size_t n, std::size_t room) STRLIB_C_NOEXCEPT {
  check_room("memcpy", n, room);
  return strlib::memcpy(dst, src, n);
}
STRLIB_MARKER(memcpy_chk)
#endif

#if STRLIB_OBJECT(memset_chk)
extern "C" void* __memset_chk(void* dst, int value, std::size_t n, std::size_t room) STRLIB_C_NOEXCEPT {
  check_room("memset", n, room);
  return strlib::memset(dst, value, n);
}
STRLIB_MARKER(memset_chk)
#endif
