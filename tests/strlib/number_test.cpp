/*
 * Checks strlib's atoi, atoll and atof against shared tables of examples and, for atof, against
 * reference values. Those come from helpers that repeat the parser's own multiplications,
 * divisions and additions, since the expected result is the one these rounded steps give and not
 * always the nearest double. Results of atof are compared as bits. The last test parses texts
 * placed by a guard page and compares them with ordinary copies.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "strlib/strlib.h"
#include "tests/strlib/number_cases.h"
#include "tests/support/guard_page.h"

namespace {

// These values all fit in 32 bits, so one expected number serves both parsers. Null counts as an
// empty text and gives 0.
TEST(Atoi, FrontEndSignAndDigits) {
  for (const number_cases::Int& c : number_cases::kFrontEnd) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(strlib::atoi(c.text), c.expected);
    EXPECT_EQ(strlib::atoll(c.text), c.expected);
  }
  EXPECT_EQ(strlib::atoi(nullptr), 0);
  EXPECT_EQ(strlib::atoll(nullptr), 0);
}

// For example, 4294967297 is 2 to the 32 plus 1 and gives 1, while 2147483648 becomes INT32_MIN.
TEST(Atoi, WrapsModuloTwoToThe32) {
  for (const number_cases::Int& c : number_cases::kAtoiWraps) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(strlib::atoi(c.text), c.expected);
  }
}

TEST(Atoll, WrapsModuloTwoToThe64) {
  for (const number_cases::Int& c : number_cases::kAtollWraps) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(strlib::atoll(c.text), c.expected);
  }
}

TEST(Atoi, EveryOtherFirstByteEndsTheNumber) {
  // Zero is left out because it would end the text.
  for (int b = 1; b < 256; ++b) {
    const char c = static_cast<char>(b);
    // Digits and the four skipped blanks are passed over, as the 5 after them would still be read.
    // Vertical tab and form feed stay in and must give 0.
    if ((c >= '0' && c <= '9') || c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
    const char text[] = {c, '5', 0};
    const int expected = c == '+' ? 5 : c == '-' ? -5 : 0;
    EXPECT_EQ(strlib::atoi(text), expected) << b;
    EXPECT_EQ(strlib::atoll(text), expected) << b;
    EXPECT_EQ(strlib::atof(text), c == '.' ? 0.5 : expected) << b;
  }
}

// The reference values are built by the operations the parser must perform,
// each forced through memory so that it is rounded on its own.
double times10(double x, int k) {
  volatile double v = x;
  for (int i = 0; i < k; ++i) v = v * 10.0;
  return v;
}

// Dividing by 10 at each step matters: 0.1 has no exact binary form, so multiplying by it would
// round differently.
double over10(double x, int k) {
  volatile double v = x;
  for (int i = 0; i < k; ++i) v = v / 10.0;
  return v;
}

// I = I * 10.0 + digit over a run of digits.
double accumulate(const std::string& digits) {
  volatile double v = 0.0;
  for (char c : digits) {
    volatile double tenfold = v * 10.0;
    v = tenfold + (c - '0');
  }
  return v;
}

// The fraction step for up to 308 digits: F / D.
double fraction(const std::string& digits) {
  volatile double f = 0.0;
  volatile double d = 1.0;
  // Both sums stop at 308 digits because 10 to the 309 overflows a double, and infinity over
  // infinity would be NaN.
  for (std::size_t i = 0; i < digits.size() && i < 308; ++i) {
    d = d * 10.0;
    volatile double tenfold = f * 10.0;
    f = tenfold + (digits[i] - '0');
  }
  return f / d;
}

double plus(double a, double b) {
  volatile double v = a + b;
  return v;
}

using number_cases::kInf;

struct FloatCase {
  std::string text;
  double expected;
};

TEST(Atof, RoundsAsTheRepeatedOperationsDo) {
  const std::string thirds(400, '3');
  // With 23 digits the value exceeds 2 to the 53, so the accumulation itself has to round.
  const std::string long_int = "12345678901234567890123";
  // The order of the steps is part of the expectation: "123.456" is 456 / 1000 and then plus 123,
  // and an exponent is applied last, one power of ten at a time.
  const FloatCase cases[] = {
      {"1e-3", over10(1.0, 3)},
      {"0.1", 1.0 / 10.0},
      {"0.3", 3.0 / 10.0},
      {"123.456", plus(456.0 / 1000.0, 123.0)},
      {"7e22", times10(7.0, 22)},
      {"1e-6", over10(1.0, 6)},
      {"1e25", times10(1.0, 25)},
      {"1e308", times10(1.0, 308)},
      {"5e-324", over10(5.0, 324)},
      {long_int, accumulate(long_int)},
      {long_int + "e-5", over10(accumulate(long_int), 5)},
      {"0." + thirds, fraction(thirds)},
      {"1." + thirds + "e2", times10(plus(fraction(thirds), 1.0), 2)},
      {std::string(400, '9'), kInf},
  };
  for (const number_cases::Float& c : number_cases::kAtofExact) {
    SCOPED_TRACE(c.text);
    // Comparing bits tells -0.0 from 0.0, which == treats as equal.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(strlib::atof(c.text)), std::bit_cast<std::uint64_t>(c.expected));
  }
  for (const FloatCase& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(strlib::atof(c.text.c_str())), std::bit_cast<std::uint64_t>(c.expected))
        << strlib::atof(c.text.c_str()) << " vs " << c.expected;
  }
}

TEST(Atof, SignOfZero) {
  for (const number_cases::Float& c : number_cases::kSignOfZero) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(strlib::atof(c.text)), std::bit_cast<std::uint64_t>(c.expected));
  }
  EXPECT_EQ(std::bit_cast<std::uint64_t>(strlib::atof(nullptr)), std::bit_cast<std::uint64_t>(0.0));
}

TEST(NumberGuard, NoParserReadsPastTheTerminator) {
  support::GuardPage guard;
  // Several texts stop where a parser is tempted to look ahead: after an exponent letter, its sign
  // or the point.
  const std::string texts[] = {"", "123", "-1.5e3", "  42", "1e", "1e+", "1.", ".", "0." + std::string(400, '7')};
  for (const std::string& t : texts) {
    SCOPED_TRACE(t.substr(0, 20));
    const char* at = guard.place_string(t);
    EXPECT_EQ(strlib::atoi(at), strlib::atoi(t.c_str()));
    EXPECT_EQ(strlib::atoll(at), strlib::atoll(t.c_str()));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(strlib::atof(at)), std::bit_cast<std::uint64_t>(strlib::atof(t.c_str())));
  }
}

}  // namespace
