#include "strlib/write_error.h"

namespace strlib::detail {

// The call number goes in r7, which Thumb code may hold as its frame
// pointer: it is saved in ip around the call rather than bound to a variable.
void write_error(const char* text, std::size_t n) {
  register long fd asm("r0") = 2;
  register const char* buffer asm("r1") = text;
  register std::size_t length asm("r2") = n;
  asm volatile("mov ip, r7\n\tmov r7, #4\n\tsvc 0\n\tmov r7, ip"  // write
               : "+r"(fd)
               : "r"(buffer), "r"(length)
               : "ip", "memory");
}

}  // namespace strlib::detail
