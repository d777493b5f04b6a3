#include "strlib/semihosting.h"

namespace strlib::detail {
namespace {

// M-profile cores (Thumb only) call the host with BKPT 0xAB, the others with
// SVC: 0xAB in Thumb state, 0x123456 in Arm state.
long semihosting(long operation, const void* arguments) {
  register long r0 asm("r0") = operation;
  register const void* r1 asm("r1") = arguments;
#if defined(__ARM_ARCH_PROFILE) && __ARM_ARCH_PROFILE == 'M'
  asm volatile("bkpt 0xab" : "+r"(r0) : "r"(r1) : "memory");
#elif defined(__thumb__)
  asm volatile("svc 0xab" : "+r"(r0) : "r"(r1) : "memory");
#else
  asm volatile("svc 0x123456" : "+r"(r0) : "r"(r1) : "memory");
#endif
  return r0;
}

}  // namespace

void write_error(const char* text, std::size_t n) { write_error_semihosting<semihosting>(text, n); }

}  // namespace strlib::detail
