/*
 * Runs each suite function against the recording harness and compares the calls it makes with a
 * table of expected texts. Every row takes the same path: clear the shared log, run the function,
 * compare the whole log. A missing, extra or reordered harness call therefore fails the row just
 * as a wrong text does.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <vector>

#include "suite/suite.h"
#include "tests/suite/recording_harness.h"

namespace recording {
// GoogleTest finds this through argument-dependent lookup, so it has to stay in Call's namespace;
// failed comparisons then print readable calls.
void PrintTo(const Call& c, std::ostream* os) {
  *os << c.op << "(" << c.condition << ", \"" << c.first << "\", \"" << c.second << "\")";
}
}  // namespace recording

namespace {

static_assert(sizeof(suite::Point) == 8 && offsetof(suite::Point, x) == 0 && offsetof(suite::Point, y) == 4,
              "Point is x then y, two 32-bit integers");

struct CheckCase {
  int (*run)();
  const char* heading;
  const char* pass_text;
  const char* fail_text;
};

const CheckCase kChecks[] = {
    {suite::test_string_ptr_iter, "Test 1: string pointer iteration", "ptr iter (count=5)",
     "ptr iter (count expect 5)"},
    {suite::test_string_ascii_sum, "Test 2: string ASCII sum", "ASCII sum (total=198)", "ASCII sum (total expect 198)"},
    {suite::test_manual_strcpy, "Test 3: manual strcpy via pointers", "manual strcpy (T=84 e=101 s=115 t=116)",
     "manual strcpy (expect T=84 e=101 s=115 t=116)"},
    {suite::test_ptr_offset_compare, "Test 4: pointer offset and compare", "ptr offset (total=100)",
     "ptr offset (total expect 100)"},
    {suite::test_manual_strlen, "Test 5: manual strlen", "manual strlen (len=12)", "manual strlen (len expect 12)"},
    {suite::test_reverse_string_ptr, "Test 6: reverse string via pointer", "reverse string (d=100 c=99 b=98 a=97)",
     "reverse string (expect d=100 c=99 b=98 a=97)"},
    {suite::test_double_pointer, "Test 7: double pointer", "double pointer (val=42)", "double pointer (val expect 42)"},
    {suite::test_ptr_arithmetic, "Test 8: pointer arithmetic", "ptr arithmetic (arr[3]=16)",
     "ptr arithmetic (arr[3] expect 16)"},
    {suite::test_manual_strcmp, "Test 9: manual strcmp via pointers", "manual strcmp (equal=1)",
     "manual strcmp (equal expect 1)"},
    {suite::test_struct_ptr_access, "Test 10: struct pointer access", "struct ptr (x=100 y=200)",
     "struct ptr (x y expect 100 200)"},
};

TEST(Checks, EachHandsOneTrueVerdictUnderItsHeading) {
  for (const CheckCase& c : kChecks) {
    SCOPED_TRACE(c.heading);
    // The log outlives each run: without this, the second row would also see the first row's two
    // calls.
    recording::calls().clear();
    EXPECT_EQ(c.run(), 0);
    // The condition is compared as it was passed, with -1 for true, so a check handing over 1
    // would fail here.
    const std::vector<recording::Call> expected = {
        {"section", 0, c.heading, ""},
        {"check", -1, c.pass_text, c.fail_text},
    };
    EXPECT_EQ(recording::calls(), expected);
  }
}

}  // namespace
