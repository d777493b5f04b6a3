#include "strlib/write_error.h"

namespace strlib::detail {

// Call numbers below 256 go in the instruction itself.
void write_error(const char* text, std::size_t n) {
  register long fd asm("r2") = 2;
  register const char* buffer asm("r3") = text;
  register std::size_t length asm("r4") = n;
  asm volatile("svc 4" : "+d"(fd) : "d"(buffer), "d"(length) : "memory");  // write
}

}  // namespace strlib::detail
