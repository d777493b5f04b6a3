// A static program on a processor whose routines choose a unit once per
// process (armhf, riscv64): the C library's start-up, which copies and
// fills before any constructor runs, takes the baseline's passes; the
// choice, made by a constructor, matches the core by the time main runs,
// and the routines then work through the chosen passes. Exit status 0 when
// all holds.
#include <sys/auxv.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "strlib/unit_choice.h"

namespace {
void* (*volatile g_memcpy)(void*, const void*, std::size_t) = memcpy;
void* (*volatile g_memset)(void*, int, std::size_t) = memset;
}  // namespace

int main(int argc, char** argv) {
  const bool has_unit = (getauxval(AT_HWCAP) & STRLIB_UNIT_HWCAP) != 0;
  int failures = 0;
#ifdef WRENFOLD_UNIT_CORE
  if (has_unit != (WRENFOLD_UNIT_CORE != 0)) {
    std::puts("the emulated core is not the one the build names");
    ++failures;
  }
#endif
  if (strlib::detail::unit_chosen() != has_unit) {
    std::puts("the choice does not match the core");
    ++failures;
  }
  // The start-up code copied the arguments into place; copy them again, and
  // a block long enough for the long passes.
  char copy[300];
  for (int i = 0; i < argc; ++i) {
    const std::size_t n = std::strlen(argv[i]) + 1;
    if (n > sizeof copy - 1) continue;
    g_memset(copy, 0x5a, sizeof copy);
    if (g_memcpy(copy, argv[i], n) != copy || std::strcmp(copy, argv[i]) != 0 ||
        static_cast<unsigned char>(copy[n]) != 0x5a) {
      std::printf("argument %d copied wrong\n", i);
      ++failures;
    }
  }
  return failures;
}
