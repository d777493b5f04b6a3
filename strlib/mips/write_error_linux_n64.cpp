#include "strlib/write_error.h"

#if _MIPS_SIM != _ABI64
#error "the n64 call numbers and registers: this build uses another MIPS ABI"
#endif

namespace strlib::detail {

// n64 numbers its calls from 5000. The kernel sets a3 on a failed call (v0 then
// holds the error number) and may change at, v1, a6, a7, t0 to t3, t8, t9, hi and lo.
void write_error(const char* text, std::size_t n) {
  register long number asm("$2") = 5001;  // v0: write
  register long fd asm("$4") = 2;         // a0
  register const char* buffer asm("$5") = text;
  register std::size_t length asm("$6") = n;
  asm volatile("syscall"
               : "+r"(number), "+r"(fd), "+r"(buffer), "+r"(length)
               :
               : "$1", "$3", "$7", "$10", "$11", "$12", "$13", "$14", "$15", "$24", "$25", "hi", "lo", "memory");
}

}  // namespace strlib::detail
