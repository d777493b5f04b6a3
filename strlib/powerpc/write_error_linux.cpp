#include "strlib/write_error.h"

namespace strlib::detail {

// The kernel may change r0 and r4 to r12, cr0 (its summary-overflow bit
// marks a failed call, r3 then holding the error number), ctr and xer.
void write_error(const char* text, std::size_t n) {
  register long number asm("r0") = 4;  // write
  register long fd asm("r3") = 2;
  register const char* buffer asm("r4") = text;
  register std::size_t length asm("r5") = n;
  asm volatile("sc"
               : "+r"(number), "+r"(fd), "+r"(buffer), "+r"(length)
               :
               : "r6", "r7", "r8", "r9", "r10", "r11", "r12", "cr0", "ctr", "xer", "memory");
}

}  // namespace strlib::detail
