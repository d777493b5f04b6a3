// A fortified caller's overflow on the board: strlib names it over
// semihosting, then the trap ends the firmware with a failure; nothing after
// the call runs.
#include <cstdio>

#include "strlib/strlib.h"

int main() {
  char room[16];
  static const char source[40] = "forty bytes that do not fit in sixteen";
  // What a caller built with _FORTIFY_SOURCE makes of memcpy(room, source, n)
  // when n is not known at compile time.
  volatile std::size_t n = sizeof source;
  __builtin___memcpy_chk(room, source, n, __builtin_object_size(room, 0));
  std::printf("the overflowing copy returned %.16s\n", room);
  return 0;
}
