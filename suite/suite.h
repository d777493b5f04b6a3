// The ten pointer and string checks that the program runs, in order.
#pragma once

#include <cstdint>

namespace suite {

struct Point {
  std::int32_t x;
  std::int32_t y;
};

int test_string_ptr_iter();
int test_string_ascii_sum();
int test_manual_strcpy();
int test_ptr_offset_compare();
int test_manual_strlen();
int test_reverse_string_ptr();
int test_double_pointer();
int test_ptr_arithmetic();
int test_manual_strcmp();
int test_struct_ptr_access();

}  // namespace suite
