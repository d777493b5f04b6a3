// Splits a line of comma-separated numbers in place and sums them with
// strlib's parsers. Linked with strlib::routines: only the namespaced
// routines come from strlib.
#include <cinttypes>
#include <cstdio>

#include "strlib/strlib.h"

int main() {
  char line[] = "3.5,12,,0.25,4e1";
  char* fields[sizeof line / 2 + 1];
  const std::int32_t count = strlib::split(line, ",", fields);
  double total = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    std::printf("field %" PRId32 ": \"%s\" (%zu bytes)\n", i, fields[i], strlib::strlen(fields[i]));
    total += strlib::atof(fields[i]);
  }
  std::printf("%" PRId32 " fields, total %g\n", count, total);
}
