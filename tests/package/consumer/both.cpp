// A program on strlib::strlib that also takes strlib::routines in, directly
// or through a library of its own: the routines of both work, and its calls
// of the plain names reach strlib's.
#include <cstdio>
#include <cstring>

#include "strlib/strlib.h"
#include "words.h"

int main() {
  char text[] = "12 30 -2";
  const long long own = strlib::atoll("40");
  const std::int32_t sum = words_sum(text);
  // Through pointers the compiler cannot follow, so the calls are made.
  auto* volatile copy = &memcpy;
  auto* volatile measure = &strlen;
  char copied[16];
  copy(copied, "both", 5);
  const bool right = own == 40 && sum == 40 && strlib::samestr(copied, "both") && measure(copied) == 4;
  std::printf("%s: atoll 40 = %lld, words_sum = %d, copied \"%s\"\n", right ? "right" : "wrong", own,
              static_cast<int>(sum), copied);
  return right ? 0 : 1;
}
