// Examples of split, shared by the GoogleTest files and the boards' runner
// (which has no GoogleTest).
#pragma once

#include <cstdint>

namespace split_cases {

struct Split {
  const char* text;
  const char* delimiters;
  const char* tokens[4];
  std::int32_t count;
  const char* after;  // the text's bytes afterwards, as many as before, and the terminator
};

inline constexpr Split kSplit[] = {
    {"a,b,,c", ",", {"a", "b", "c"}, 3, "a\0b\0,c"},
    {",,a,,", ",", {"a"}, 1, ",,a\0,"},
    {"", ",", {}, 0, ""},
    {",,,", ",", {}, 0, ",,,"},
    {"abc", "", {"abc"}, 1, "abc"},
    {"a;b,c", ",;", {"a;b", "c"}, 2, "a;b\0c"},
    {"one two  three", " ", {"one", "two", "three"}, 3, "one\0two\0 three"},
    {"x", ",", {"x"}, 1, "x"},
    {",x", ",", {"x"}, 1, ",x"},
    {"x,", ",", {"x"}, 1, "x\0"},
    {"a,b,c,d", ",", {"a", "b", "c", "d"}, 4, "a\0b\0c\0d"},
};

}  // namespace split_cases
