/*
 * Writes n bytes of text to standard error by a direct Linux system call, dropping the kernel's
 * result.
 */
#include "strlib/write_error.h"

namespace strlib::detail {

void write_error(const char* text, std::size_t n) {
  register long number asm("x8") = 64;  // write
  register long fd asm("x0") = 2;
  register const char* buffer asm("x1") = text;
  register std::size_t length asm("x2") = n;
  asm volatile("svc 0" : "+r"(fd) : "r"(number), "r"(buffer), "r"(length) : "memory");
}

}  // namespace strlib::detail
