#include "strlib/semihosting.h"

namespace strlib::detail {
namespace {

// The host recognises the EBREAK between these two no-ops, all three
// uncompressed and on one page (here in one aligned 16-byte block).
long semihosting(long operation, const void* arguments) {
  register long a0 asm("a0") = operation;
  register const void* a1 asm("a1") = arguments;
  asm volatile(
      ".option push\n\t.option norvc\n\t.balign 16\n\t"
      "slli zero, zero, 0x1f\n\tebreak\n\tsrai zero, zero, 7\n\t.option pop"
      : "+r"(a0)
      : "r"(a1)
      : "memory");
  return a0;
}

}  // namespace

void write_error(const char* text, std::size_t n) { write_error_semihosting<semihosting>(text, n); }

}  // namespace strlib::detail
