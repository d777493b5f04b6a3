// Decimal text to numbers: one front end, wrapping integers, atof by repeated IEEE steps.
#include <limits>
#include <type_traits>

#include "strlib/object.h"
#include "strlib/strlib.h"

namespace {

// Only these four bytes count as white space.
constexpr bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Bytes 0x80 to 0xFF, negative when read as signed, are never digits.
constexpr bool is_digit(char c) { return static_cast<signed char>(c) >= '0' && static_cast<signed char>(c) < ':'; }

constexpr int digit(char c) { return c - '0'; }

// Skips the leading white space; a null text reads as an empty one.
inline const char* skip_space(const char* s) {
  if (!s) return "";
  while (is_space(*s)) ++s;
  return s;
}

// Takes one sign byte, if there is one; true for a minus.
inline bool minus(const char*& p) {
  const bool negative = *p == '-';
  if (negative || *p == '+') ++p;
  return negative;
}

// A sign and digits accumulated in the unsigned type of S, wrapping modulo
// its width; leaves p on the first byte that is not a digit.
template <typename S>
S signed_digits(const char*& p) {
  using U = std::make_unsigned_t<S>;
  const bool negative = minus(p);
  U magnitude = 0;
  for (; is_digit(*p); ++p) magnitude = magnitude * U{10} + static_cast<U>(digit(*p));
  return static_cast<S>(negative ? U{0} - magnitude : magnitude);
}

template <typename S>
S parse_integer(const char* s) {
  const char* p = skip_space(s);
  return signed_digits<S>(p);
}

constexpr double kMax = std::numeric_limits<double>::max();
constexpr bool finite(double x) { return x >= -kMax && x <= kMax; }

}  // namespace

namespace strlib {

#if STRLIB_OBJECT(atoi)
std::int32_t atoi(const char* s) { return parse_integer<std::int32_t>(s); }
#endif

#if STRLIB_OBJECT(atoll)
std::int64_t atoll(const char* s) { return parse_integer<std::int64_t>(s); }
#endif

#if STRLIB_OBJECT(atof)
double atof(const char* s) {
  const char* p = skip_space(s);
  const bool negative = minus(p);
  double whole = 0.0;
  for (; is_digit(*p); ++p) whole = whole * 10.0 + digit(*p);

  double fraction = 0.0;
  double scale = 1.0;
  if (*p == '.') {
    // Digits past the 308th would take the scale to infinity, and
    // fraction / scale to NaN; they are read and dropped.
    for (++p; is_digit(*p); ++p) {
      if (!finite(scale * 10.0)) continue;
      scale = scale * 10.0;
      fraction = fraction * 10.0 + digit(*p);
    }
  }

  std::int32_t exponent = 0;
  if (*p == 'e' || *p == 'E') {
    ++p;
    exponent = signed_digits<std::int32_t>(p);
  }

  double value = (fraction / scale + whole) * (negative ? -1.0 : 1.0);
  // Zero and infinity no longer change: stop there rather than run on.
  for (; exponent > 0 && value != 0.0 && finite(value); --exponent) value = value * 10.0;
  for (; exponent < 0 && value != 0.0 && finite(value); ++exponent) value = value / 10.0;
  return value;
}
#endif

}  // namespace strlib
