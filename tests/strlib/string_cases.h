// Examples of the string routines, shared by the GoogleTest files and the
// boards' runner (which has no GoogleTest).
#pragma once

#include <cstddef>
#include <cstdint>

namespace string_cases {

struct Compare {
  const char* l;
  const char* r;
  std::int32_t expected;
};

// Examples for strcmp; the same differences hold for strncmp with a limit
// past both strings, and for memcmp over the bytes up to the first difference.
inline constexpr Compare kCompare[] = {
    {"abc", "abc", 0},   {"abc", "abd", -1},    {"abd", "abc", 1},   {"a", "", 97},          {"", "a", -97},
    {"", "", 0},         {"abc", "ab", 99},     {"ab", "abc", -99},  {"\x01", "\x90", 113},  {"a", "\x90", 209},
    {"\x90", "a", -209}, {"\xff", "\x01", -2},  {"\x01", "\xff", 2}, {"\x80", "\x7f", -255}, {"\x7f", "\x80", 255},
    {"\x80", "", -128},  {"x\xff", "x\xfe", 1},
};

struct Bounded {
  const char* l;
  const char* r;
  std::size_t n;
  std::int32_t expected;
};

inline constexpr Bounded kStrncmp[] = {
    {"abcX", "abcY", 3, 0}, {"abcX", "abcY", 4, -1}, {"ab", "abc", 5, -99}, {"ab", "ab", 5, 0}, {"ab", "ab", 2, 0},
    {"a", "b", 0, 0},       {"a", "\x90", 1, 209},   {"abc", "abd", 2, 0},  {"", "", 1, 0},     {"", "x", 1, -120},
};

inline constexpr Bounded kMemcmp[] = {
    {"\xff", "\x01", 1, -2},  {"\x01", "\xff", 1, 2}, {"\x80", "\x7f", 1, -255},
    {"\x7f", "\x80", 1, 255}, {"abc", "abc", 3, 0},   {"abx", "aby", 2, 0},
    {"abx", "aby", 3, -1},    {"x", "y", 0, 0},       {"a\0b", "a\0c", 3, -1},
};

struct Search {
  const char* s;
  std::int32_t c;
  std::ptrdiff_t index;  // -1 for null
};

inline constexpr Search kStrchr[] = {
    {"hello", 'l', 2},  {"hello", 0, 5},   {"hello", 'z', -1},  {"hello", 'l' + 256, 2},
    {"hello", 256, -1}, {"hello", 'h', 0}, {"hello", 'o', 4},   {"", 0, 0},
    {"", 'a', -1},      {"ab\xff", -1, 2}, {"ab\xff", 0xff, 2}, {"hello", 'h' - 512, 0},
};

inline constexpr Search kStrrchr[] = {
    {"hello", 'l', 3},
    {"hello", 0, 5},
    {"hello", 'z', -1},
    {"hello", 'l' + 256, 3},
    {"hello", 256, -1},
    {"hello", 'h', 0},
    {"hello", 'o', 4},
    {"", 0, 0},
    {"", 'a', -1},
    {"a\xff"
     "a\xff",
     -1, 3},
};

struct Span {
  const char* s;
  const char* ref;
  std::int32_t expected;
};

inline constexpr Span kStrspn[] = {
    {"aaab", "a", 3}, {"aaab", "ab", 3}, {"baaa", "a", 0}, {"", "", 0},      {"abc", "", 0},
    {"aaa", "a", 3},  {"aaa", "b", 0},   {"", "a", 0},     {"bab", "ab", 0},
};

}  // namespace string_cases
