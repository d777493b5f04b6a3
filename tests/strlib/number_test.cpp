#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "strlib/strlib.h"
#include "tests/support/guard_page.h"

namespace {

struct IntCase {
  const char* text;
  std::int64_t expected;
};

TEST(Atoi, FrontEndSignAndDigits) {
  const IntCase cases[] = {
      {"  -42abc", -42},
      {"+7", 7},
      {"- 5", 0},
      {"\v5", 0},
      {"\f5", 0},
      {"", 0},
      {"\t\n\r 12", 12},
      {"12 34", 12},
      {"+-5", 0},
      {"--5", 0},
      {"0x10", 0},
      {"007", 7},
      {"-0", 0},
      {"1\xb5"
       "2",
       1},
      {"\xb5", 0},
      {"-", 0},
      {"+", 0},
      {"5\n", 5},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(strlib::atoi(c.text), c.expected);
    EXPECT_EQ(strlib::atoll(c.text), c.expected);
  }
  EXPECT_EQ(strlib::atoi(nullptr), 0);
  EXPECT_EQ(strlib::atoll(nullptr), 0);
}

TEST(Atoi, WrapsModuloTwoToThe32) {
  const IntCase cases[] = {
      {"2147483648", INT32_MIN},
      {"4294967297", 1},
      {"4294967296", 0},
      {"-2147483649", INT32_MAX},
      {"99999999999999999999", 1661992959},
      {"111111111111111111111111111111", 119304647},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(strlib::atoi(c.text), c.expected);
  }
}

TEST(Atoll, WrapsModuloTwoToThe64) {
  const IntCase cases[] = {
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", INT64_MIN},
      {"18446744073709551616", 0},
      {"18446744073709551617", 1},
      {"-99999999999999999999", -7766279631452241919},
      {"111111111111111111111111111111", -5584809772313710137},
      {"4294967297", 4294967297},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(strlib::atoll(c.text), c.expected);
  }
}

TEST(Atoi, EveryOtherFirstByteEndsTheNumber) {
  for (int b = 1; b < 256; ++b) {
    const char c = static_cast<char>(b);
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

constexpr double kInf = std::numeric_limits<double>::infinity();

struct FloatCase {
  std::string text;
  double expected;
};

TEST(Atof, RoundsAsTheRepeatedOperationsDo) {
  const std::string thirds(400, '3');
  const std::string long_int = "12345678901234567890123";
  const FloatCase cases[] = {
      {"3.25", 3.25},
      {"-2.5e2", -250.0},
      {"1e-3", over10(1.0, 3)},
      {".5", 0.5},
      {"1.5E+1", 15.0},
      {"12abc", 12.0},
      {"e5", 0.0},
      {"1e", 1.0},
      {"1e+", 1.0},
      {"1e-", 1.0},
      {"1.e2", 100.0},
      {"1.5e", 1.5},
      {"  \t\n\r-1.5", -1.5},
      {"\v5", 0.0},
      {"0.1", 1.0 / 10.0},
      {"0.3", 3.0 / 10.0},
      {"123.456", plus(456.0 / 1000.0, 123.0)},
      {"7e22", times10(7.0, 22)},
      {"1e-6", over10(1.0, 6)},
      {"1e25", times10(1.0, 25)},
      {"1e308", times10(1.0, 308)},
      {"1e309", kInf},
      {"-1e309", -kInf},
      {"5e-324", over10(5.0, 324)},
      {"1e-400", 0.0},
      {long_int, accumulate(long_int)},
      {long_int + "e-5", over10(accumulate(long_int), 5)},
      {"0." + thirds, fraction(thirds)},
      {"1." + thirds + "e2", times10(plus(fraction(thirds), 1.0), 2)},
      {std::string(400, '9'), kInf},
      // Exponents wrap as 32-bit integers.
      {"1e2147483647", kInf},
      {"1e-2147483648", 0.0},
      {"1e2147483648", 0.0},
      {"1e4294967296", 1.0},
      {"1e4294967297", 10.0},
  };
  for (const FloatCase& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(strlib::atof(c.text.c_str())), std::bit_cast<std::uint64_t>(c.expected))
        << strlib::atof(c.text.c_str()) << " vs " << c.expected;
  }
}

TEST(Atof, SignOfZero) {
  const FloatCase cases[] = {{"-0", -0.0}, {"-0.0e5", -0.0}, {"-", -0.0},      {"- 5", -0.0},
                             {"0", 0.0},   {"+0", 0.0},      {"-1e-400", -0.0}};
  for (const FloatCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(strlib::atof(c.text.c_str())), std::bit_cast<std::uint64_t>(c.expected));
  }
  EXPECT_EQ(std::bit_cast<std::uint64_t>(strlib::atof(nullptr)), std::bit_cast<std::uint64_t>(0.0));
}

TEST(NumberGuard, NoParserReadsPastTheTerminator) {
  support::GuardPage guard;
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
