// Each check walks its own data with explicit pointer loops and hands one verdict to the harness.
#include "harness/harness.h"
#include "suite/suite.h"

namespace suite {
namespace {

// Gives a verdict as -1 for true and 0 for false, the same form samestr returns.
constexpr std::int32_t truth(bool condition) { return condition ? -1 : 0; }

}  // namespace

// Like the other checks here, returns 0 whether it passes or not: the verdict goes out only
// through harness::check.
int test_string_ptr_iter() {
  harness::section("Test 1: string pointer iteration");
  const char* text = "Hello";
  std::int32_t count = 0;
  for (const char* p = text; *p != 0; ++p) ++count;
  harness::check(truth(count == 5), "ptr iter (count=5)", "ptr iter (count expect 5)");
  return 0;
}

int test_string_ascii_sum() {
  harness::section("Test 2: string ASCII sum");
  const char* text = "ABC";
  std::int32_t sum = 0;
  // The cast fixes the sign of each byte whatever plain char is on the target; here 65 + 66 + 67 =
  // 198.
  for (const char* p = text; *p != 0; ++p) sum += static_cast<signed char>(*p);
  harness::check(truth(sum == 198), "ASCII sum (total=198)", "ASCII sum (total expect 198)");
  return 0;
}

int test_manual_strcpy() {
  harness::section("Test 3: manual strcpy via pointers");
  const char* src = "Test";
  char buf[32] = {};
  char* dst = buf;
  // Stops before copying the terminator, so dst is left at buf + 4, where the 0 is stored
  // separately.
  for (const char* s = src; *s != 0; ++s) *dst++ = *s;
  *dst = 0;
  harness::check(truth(buf[0] == 84 && buf[1] == 101 && buf[2] == 115 && buf[3] == 116),
                 "manual strcpy (T=84 e=101 s=115 t=116)", "manual strcpy (expect T=84 e=101 s=115 t=116)");
  return 0;
}

int test_ptr_offset_compare() {
  harness::section("Test 4: pointer offset and compare");
  std::int32_t arr[5] = {};
  for (std::int32_t i = 0; i < 5; ++i) arr[i] = i * 10;
  const std::int32_t* start = arr;
  std::int32_t sum = 0;
  // start + 5 is one past the last element: it is compared but never read. The sum is 0 + 10 + 20
  // + 30 + 40 = 100.
  for (const std::int32_t* p = start; p != start + 5; ++p) sum += *p;
  harness::check(truth(sum == 100), "ptr offset (total=100)", "ptr offset (total expect 100)");
  return 0;
}

int test_manual_strlen() {
  harness::section("Test 5: manual strlen");
  const char* text = "Hello World!";
  std::int64_t len = 0;
  // The terminator is not counted: 5 letters, a space, 5 letters and the exclamation mark make 12.
  for (const char* p = text; *p != 0; ++p) ++len;
  harness::check(truth(len == 12), "manual strlen (len=12)", "manual strlen (len expect 12)");
  return 0;
}

int test_reverse_string_ptr() {
  harness::section("Test 6: reverse string via pointer");
  const char* src = "abcd";
  char buf[32] = {};
  std::int32_t len = 0;
  // The length is needed first, because the reversing walk starts at the terminator, src + 4.
  for (const char* p = src; *p != 0; ++p) ++len;
  char* dst = buf;
  // The reader steps down before each read, so it never points before the first byte.
  for (const char* r = src + len; r != src;) *dst++ = *--r;
  *dst = 0;
  harness::check(truth(buf[0] == 100 && buf[1] == 99 && buf[2] == 98 && buf[3] == 97),
                 "reverse string (d=100 c=99 b=98 a=97)", "reverse string (expect d=100 c=99 b=98 a=97)");
  return 0;
}

int test_double_pointer() {
  harness::section("Test 7: double pointer");
  std::int32_t value = 42;
  std::int32_t* ptr = &value;
  std::int32_t** pptr = &ptr;
  harness::check(truth(**pptr == 42), "double pointer (val=42)", "double pointer (val expect 42)");
  return 0;
}

int test_ptr_arithmetic() {
  harness::section("Test 8: pointer arithmetic");
  std::int32_t arr[8] = {};
  // Element i holds the square of i + 1, so p + 3 reaches 4 * 4 = 16.
  for (std::int32_t i = 0; i < 8; ++i) arr[i] = (i + 1) * (i + 1);
  const std::int32_t* p = arr;
  harness::check(truth(*(p + 3) == 16), "ptr arithmetic (arr[3]=16)", "ptr arithmetic (arr[3] expect 16)");
  return 0;
}

int test_manual_strcmp() {
  harness::section("Test 9: manual strcmp via pointers");
  // Two separate arrays, so l and r hold different addresses and equality has to come from the
  // bytes.
  const char left[] = "Hello";
  const char right[] = "Hello";
  std::int32_t equal = 1;
  const char* l = left;
  const char* r = right;
  for (; *l != 0 && *r != 0; ++l, ++r) {
    if (*l != *r) {
      equal = 0;
      break;
    }
  }
  // The loop also ends when either string does, so a length difference shows only here: "Hell"
  // against "Hello" would leave 0 against 'o'. After a break it merely repeats the result.
  if (*l != *r) equal = 0;
  harness::check(truth(equal == 1), "manual strcmp (equal=1)", "manual strcmp (equal expect 1)");
  return 0;
}

int test_struct_ptr_access() {
  harness::section("Test 10: struct pointer access");
  // y starts at 20, so reading 200 shows that the store through p took effect, while x must keep
  // its 100.
  Point point = {100, 20};
  Point* p = &point;
  p->y = 200;
  harness::check(truth(p->x == 100 && p->y == 200), "struct ptr (x=100 y=200)", "struct ptr (x y expect 100 200)");
  return 0;
}

}  // namespace suite
