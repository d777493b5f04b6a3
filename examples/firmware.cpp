// A microcontroller's firmware on strlib: it reads its settings from a line
// in flash, copies them into a zeroed record with strlib's memcpy and memset
// (the compiler's own calls and the start-up code's go there too), and
// reports them through the C library's printf, over semihosting under a
// debugger or qemu-system. The exit status is the number of missing settings.
#include <cstdio>

#include "strlib/strlib.h"

namespace {

struct Settings {
  char name[16];
  std::int32_t baud;
  std::int32_t retries;
};

const char kDefaults[] = "name=sensor-7;baud=115200;retries=3";

// The value after "key=" among the fields, or null.
const char* value_of(char* const* fields, std::int32_t count, const char* key) {
  const std::size_t length = strlib::strlen(key);
  for (std::int32_t i = 0; i < count; ++i)
    if (strlib::strncmp(fields[i], key, length) == 0 && fields[i][length] == '=') return fields[i] + length + 1;
  return nullptr;
}

}  // namespace

int main() {
  char line[sizeof kDefaults];
  memcpy(line, kDefaults, sizeof line);
  char* fields[sizeof line / 2 + 1];
  const std::int32_t count = strlib::split(line, ";", fields);

  Settings settings;
  memset(&settings, 0, sizeof settings);
  int missing = 0;
  if (const char* name = value_of(fields, count, "name")) {
    strlib::strncpy(settings.name, name, sizeof settings.name - 1);
  } else {
    ++missing;
  }
  const char* baud = value_of(fields, count, "baud");
  const char* retries = value_of(fields, count, "retries");
  missing += !baud + !retries;
  settings.baud = baud ? strlib::atoi(baud) : 9600;
  settings.retries = retries ? strlib::atoi(retries) : 1;
  std::printf("%s: %ld baud, %ld retries\n", settings.name, static_cast<long>(settings.baud),
              static_cast<long>(settings.retries));
  return missing;
}
