// How far atof's repeated IEEE steps land from the correctly rounded double
// (the C library's strtod), in units in the last place, over a table of hard
// inputs and random ones. Prints what it measures; fails if the largest error
// grows past the bound docs/strlib.md states.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "strlib/strlib.h"

namespace {

// The largest error docs/strlib.md states, in units in the last place.
constexpr std::uint64_t kStatedBound = 27;

// Doubles in order as integers: adjacent doubles differ by 1, and the largest
// finite double is 1 from infinity.
std::int64_t ordered(double x) {
  const auto bits = std::bit_cast<std::int64_t>(x);
  return bits < 0 ? INT64_MIN - bits : bits;
}

std::uint64_t ulps(double a, double b) {
  const std::int64_t x = ordered(a);
  const std::int64_t y = ordered(b);
  return x > y ? static_cast<std::uint64_t>(x) - static_cast<std::uint64_t>(y)
               : static_cast<std::uint64_t>(y) - static_cast<std::uint64_t>(x);
}

std::string printed(const char* format, double x) {
  std::vector<char> text(1100);
  std::snprintf(text.data(), text.size(), format, x);
  return text.data();
}

// Decimal integers added digit by digit.
std::string add(const std::string& a, const std::string& b) {
  std::string sum;
  int carry = 0;
  for (std::size_t i = 0; i < a.size() || i < b.size() || carry; ++i) {
    const int da = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
    const int db = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
    sum.insert(sum.begin(), static_cast<char>('0' + (da + db + carry) % 10));
    carry = (da + db + carry) / 10;
  }
  return sum;
}

struct Worst {
  std::uint64_t error = 0;
  std::string input;
};

Worst measure(const std::vector<std::string>& inputs) {
  Worst worst;
  for (const std::string& text : inputs) {
    const std::uint64_t error = ulps(strlib::atof(text.c_str()), std::strtod(text.c_str(), nullptr));
    if (error > worst.error) worst = {error, text};
  }
  return worst;
}

std::string shortened(const std::string& text) {
  return text.size() <= 40 ? text : text.substr(0, 20) + "…(" + std::to_string(text.size()) + " bytes)";
}

TEST(AtofAccuracy, LargestErrorAgainstCorrectRounding) {
  std::mt19937_64 random(20261222);
  auto random_double = [&] {
    for (;;) {
      const double x = std::bit_cast<double>(random() & 0x7fffffffffffffffu);
      if (std::isfinite(x)) return x;
    }
  };
  std::vector<std::string> shortest;
  std::vector<std::string> long_digits;
  std::vector<std::string> normal_range;
  for (int i = 0; i < 50000; ++i) {
    shortest.push_back(printed("%.17g", random_double()));
    long_digits.push_back(printed("%.299e", random_double()));
    normal_range.push_back(
        printed("%.17g", std::ldexp(1.0 + std::ldexp(double(random() >> 12), -52), int(random() % 200) - 100)));
  }
  const std::string two_to_1024_less_2_to_970 = add(printed("%.0f", DBL_MAX), printed("%.0f", std::ldexp(1.0, 970)));
  const std::vector<std::string> hard = {"2.5e-308",
                                         "1.7976931348623157e308",
                                         "2.2250738585072014e-308",
                                         "4.9406564584124654e-324",
                                         "1e23",
                                         "8.98846567431158e307",
                                         "0.1",
                                         "1e-6",
                                         "1e25",
                                         "123456789012345678901234567890",
                                         two_to_1024_less_2_to_970};

  const struct {
    const char* name;
    const std::vector<std::string>& inputs;
  } sets[] = {{"hard cases", hard},
              {"random doubles, shortest round trip (17 digits)", shortest},
              {"random doubles, 300 digits", long_digits},
              {"random doubles between 2^-100 and 2^100, 17 digits", normal_range}};
  std::uint64_t largest = 0;
  std::printf("| inputs | how many | largest error (units in the last place) | at |\n|---|---:|---:|---|\n");
  for (const auto& set : sets) {
    const Worst worst = measure(set.inputs);
    std::printf("| %s | %zu | %llu | %s |\n", set.name, set.inputs.size(), static_cast<unsigned long long>(worst.error),
                shortened(worst.input).c_str());
    largest = std::max(largest, worst.error);
  }
  std::printf("\n| hard case | error (units in the last place) |\n|---|---:|\n");
  for (const std::string& text : hard) {
    std::printf("| %s | %llu |\n", shortened(text).c_str(), static_cast<unsigned long long>(measure({text}).error));
  }
  // Correct rounding gives infinity; the fraction-free sum of the digits stays finite.
  EXPECT_TRUE(std::isinf(std::strtod(two_to_1024_less_2_to_970.c_str(), nullptr)));
  EXPECT_LE(largest, kStatedBound);
}

}  // namespace
