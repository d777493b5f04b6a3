// Plain loops written from the documented behaviour of each strlib routine,
// independent of strlib's code: what the fuzzers compare against.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace reference {

// Bytes compare as signed on each platform, whatever the sign of plain char: 0x80 becomes -128 and
// sorts below 'a'.
inline int sbyte(char c) { return static_cast<signed char>(c); }

inline std::size_t strlen(const char* s) {
  std::size_t i = 0;
  while (s[i] != 0) i = i + 1;
  return i;
}

inline std::int32_t strcmp(const char* l, const char* r) {
  for (std::size_t i = 0;; ++i) {
    // The result is the difference itself, not just its sign: "a" against "c" gives -2. Two equal
    // terminators give 0.
    if (l[i] != r[i] || l[i] == 0) return sbyte(l[i]) - sbyte(r[i]);
  }
}

inline std::int32_t strncmp(const char* l, const char* r, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    // The difference is tested before the terminator, so a string that ends first still counts its
    // 0: "ab" against "a" with n = 2 gives 98.
    if (l[i] != r[i]) return sbyte(l[i]) - sbyte(r[i]);
    if (l[i] == 0) return 0;
  }
  return 0;
}

// Zero bytes do not end the comparison; only n or a difference does.
inline std::int32_t memcmp(const char* l, const char* r, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (l[i] != r[i]) return sbyte(l[i]) - sbyte(r[i]);
  return 0;
}

// Index of the result, -1 for null.
inline long strchr(const char* s, std::int32_t c) {
  const std::size_t len = strlen(s);
  for (std::size_t i = 0; i < len; ++i)
    if (static_cast<unsigned char>(s[i]) == (static_cast<std::uint32_t>(c) & 0xff)) return static_cast<long>(i);
  // The loop stops short of the terminator, so a search for 0 is answered here. The test uses the
  // whole of c: 256 has a zero low byte but still gives -1.
  return c == 0 ? static_cast<long>(len) : -1;
}

inline long strrchr(const char* s, std::int32_t c) {
  const std::size_t len = strlen(s);
  if (c == 0) return static_cast<long>(len);
  // The test comes before the decrement, so an empty string ends the loop without i wrapping into
  // an index.
  for (std::size_t i = len; i-- > 0;)
    if (static_cast<unsigned char>(s[i]) == (static_cast<std::uint32_t>(c) & 0xff)) return static_cast<long>(i);
  return -1;
}

inline std::int32_t strspn(const char* s, const char* ref) {
  // Only the first byte of ref counts. Without this return, an empty ref would match the
  // terminator of s and the loop would run past it.
  if (ref[0] == 0) return 0;
  std::int32_t n = 0;
  while (s[n] == ref[0]) ++n;
  return n;
}

// The bytes of a destination of `room` bytes after each copy; -1 where untouched.
inline std::vector<int> strcpy(const std::string& src, std::size_t room) {
  std::vector<int> out(room, -1);
  // A zero byte inside src ends the copy there, as it would for a C string. room must be at least
  // len + 1.
  const std::size_t len = strlen(src.c_str());
  for (std::size_t i = 0; i < len; ++i) out[i] = static_cast<unsigned char>(src[i]);
  out[len] = 0;
  return out;
}

inline std::vector<int> strncpy(const std::string& src, std::size_t n, std::size_t room) {
  std::vector<int> out(room, -1);
  const std::size_t len = strlen(src.c_str());
  // Exactly n bytes are written: "abc" with n = 5 gives two zeros, with n = 2 no terminator at
  // all. room must be at least n.
  for (std::size_t i = 0; i < n; ++i) out[i] = i < len ? static_cast<unsigned char>(src[i]) : 0;
  return out;
}

inline bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
inline bool digit(char c) { return c >= '0' && c <= '9'; }

// Index of the first digit, and the sign.
inline std::size_t lead(const char* s, bool& negative) {
  std::size_t i = 0;
  while (space(s[i])) ++i;
  negative = s[i] == '-';
  // At most one sign is taken, so "--5" leaves a '-' where the digits should start and parses as
  // 0.
  if (s[i] == '-' || s[i] == '+') ++i;
  return i;
}

template <typename U>
U digits(const char* s, std::size_t& i) {
  U v = 0;
  while (digit(s[i])) {
    // Overflow wraps modulo the width of U: in 32 bits "4294967297" gives 1.
    v = static_cast<U>(v * 10u + static_cast<U>(s[i] - '0'));
    ++i;
  }
  return v;
}

inline std::int32_t atoi(const char* s) {
  bool negative = false;
  std::size_t i = lead(s, negative);
  const std::uint32_t v = digits<std::uint32_t>(s, i);
  // Negating while unsigned keeps "-2147483648" free of signed overflow.
  return static_cast<std::int32_t>(negative ? 0u - v : v);
}

inline std::int64_t atoll(const char* s) {
  bool negative = false;
  std::size_t i = lead(s, negative);
  const std::uint64_t v = digits<std::uint64_t>(s, i);
  return static_cast<std::int64_t>(negative ? 0u - v : v);
}

// Infinity minus itself is NaN, which equals nothing, so infinities and NaN both give false.
inline bool finite(double x) { return x - x == 0.0; }

inline double atof(const char* s) {
  bool negative = false;
  std::size_t i = lead(s, negative);
  double whole = 0.0;
  while (digit(s[i])) whole = whole * 10.0 + (s[i++] - '0');
  double f = 0.0;
  double d = 1.0;
  if (s[i] == '.') {
    ++i;
    while (digit(s[i])) {
      // Once d can grow no further, later fraction digits are skipped but still consumed, so f / d
      // stays finite and an exponent after them is still found.
      if (finite(d * 10.0)) {
        d = d * 10.0;
        f = f * 10.0 + (s[i] - '0');
      }
      ++i;
    }
  }
  std::int64_t e = 0;
  if (s[i] == 'e' || s[i] == 'E') {
    ++i;
    bool eneg = s[i] == '-';
    if (s[i] == '-' || s[i] == '+') ++i;
    const std::uint32_t m = digits<std::uint32_t>(s, i);
    // The exponent wraps to 32 bits before it is widened: "1e4294967297" scales by ten once. The
    // 64-bit e keeps -e representable even for -2147483648.
    e = static_cast<std::int32_t>(eneg ? 0u - m : m);
  }
  double v = (f / d + whole) * (negative ? -1.0 : 1.0);
  // Past a few thousand steps the value is 0 or infinite and stays so.
  for (std::int64_t k = 0; k < e && k < 5000; ++k) v = v * 10.0;
  for (std::int64_t k = 0; k < -e && k < 5000; ++k) v = v / 10.0;
  return v;
}

struct Split {
  std::int32_t count = 0;
  std::vector<std::size_t> starts;
  std::string after;
};

inline Split split(std::string text, char d) {
  Split out;
  std::size_t i = 0;
  const std::size_t len = strlen(text.c_str());
  while (i < len) {
    if (text[i] == d) {
      ++i;
      continue;
    }
    out.starts.push_back(i);
    while (i < len && text[i] != d) ++i;
    // Only the delimiter that ends a token becomes 0: "a,,b" gives starts 0 and 3, and its second
    // comma stays in place.
    if (i < len) text[i++] = 0;
  }
  out.count = static_cast<std::int32_t>(out.starts.size());
  out.after = text;
  return out;
}

}  // namespace reference
