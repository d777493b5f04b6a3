// Examples of the number parsers, shared by the GoogleTest files and the
// boards' runner (which has no GoogleTest).
#pragma once

#include <cstdint>
#include <limits>

namespace number_cases {

struct Int {
  const char* text;
  std::int64_t expected;
};

// atoi and atoll alike: the front end, the sign and the digits.
inline constexpr Int kFrontEnd[] = {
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

// atoi wraps modulo 2 to the 32.
inline constexpr Int kAtoiWraps[] = {
    {"2147483648", INT32_MIN},
    {"4294967297", 1},
    {"4294967296", 0},
    {"-2147483649", INT32_MAX},
    {"99999999999999999999", 1661992959},
    {"111111111111111111111111111111", 119304647},
};

// atoll wraps modulo 2 to the 64.
inline constexpr Int kAtollWraps[] = {
    {"9223372036854775807", INT64_MAX},
    {"-9223372036854775808", INT64_MIN},
    {"9223372036854775808", INT64_MIN},
    {"18446744073709551616", 0},
    {"18446744073709551617", 1},
    {"-99999999999999999999", -7766279631452241919},
    {"111111111111111111111111111111", -5584809772313710137},
    {"4294967297", 4294967297},
};

struct Float {
  const char* text;
  double expected;
};

inline constexpr double kInf = std::numeric_limits<double>::infinity();

// atof's results that need no rounding of their own to state; exponents wrap
// as 32-bit integers.
inline constexpr Float kAtofExact[] = {
    {"3.25", 3.25},        {"-2.5e2", -250.0},     {".5", 0.5},
    {"1.5E+1", 15.0},      {"12abc", 12.0},        {"e5", 0.0},
    {"1e", 1.0},           {"1e+", 1.0},           {"1e-", 1.0},
    {"1.e2", 100.0},       {"1.5e", 1.5},          {"  \t\n\r-1.5", -1.5},
    {"\v5", 0.0},          {"1e309", kInf},        {"-1e309", -kInf},
    {"1e-400", 0.0},       {"1e2147483647", kInf}, {"1e-2147483648", 0.0},
    {"1e2147483648", 0.0}, {"1e4294967296", 1.0},  {"1e4294967297", 10.0},
};

inline constexpr Float kSignOfZero[] = {{"-0", -0.0}, {"-0.0e5", -0.0}, {"-", -0.0},      {"- 5", -0.0},
                                        {"0", 0.0},   {"+0", 0.0},      {"-1e-400", -0.0}};

}  // namespace number_cases
