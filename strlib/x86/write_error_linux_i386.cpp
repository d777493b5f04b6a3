/*
 * Writes to descriptor 2 through interrupt 0x80, leaving the returned result unread.
 */
#include "strlib/write_error.h"

namespace strlib::detail {

void write_error(const char* text, std::size_t n) {
  long result = 4;  // write
  asm volatile("int $0x80" : "+a"(result) : "b"(2L), "c"(text), "d"(n) : "memory");
}

}  // namespace strlib::detail
