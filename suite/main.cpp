// Runs the ten checks; the exit status is the number that failed.
#include "harness/harness.h"
#include "suite/suite.h"

int main(int, char**) {
  harness::begin("Wrenfold: String/Pointer Iteration Tests");
  suite::test_string_ptr_iter();
  suite::test_string_ascii_sum();
  suite::test_manual_strcpy();
  suite::test_ptr_offset_compare();
  suite::test_manual_strlen();
  suite::test_reverse_string_ptr();
  suite::test_double_pointer();
  suite::test_ptr_arithmetic();
  suite::test_manual_strcmp();
  suite::test_struct_ptr_access();
  return harness::end();
}
