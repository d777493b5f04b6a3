/*
 * Writes to descriptor 2 with syscall, which itself overwrites rcx and r11.
 */
#include "strlib/write_error.h"

namespace strlib::detail {

void write_error(const char* text, std::size_t n) {
  long result = 1;  // write
  asm volatile("syscall" : "+a"(result) : "D"(2L), "S"(text), "d"(n) : "rcx", "r11", "memory");
}

}  // namespace strlib::detail
