/*
 * Writes the text to file descriptor 2 with one direct system call.
 */
#include "strlib/write_error.h"

namespace strlib::detail {

void write_error(const char* text, std::size_t n) {
  register long number asm("a7") = 64;  // write
  register long fd asm("a0") = 2;
  register const char* buffer asm("a1") = text;
  register std::size_t length asm("a2") = n;
  // The kernel's result overwrites a0, so fd is an output too.
  asm volatile("ecall" : "+r"(fd) : "r"(number), "r"(buffer), "r"(length) : "memory");
}

}  // namespace strlib::detail
