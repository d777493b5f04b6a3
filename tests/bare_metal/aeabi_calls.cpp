// Calls of the Arm run-time ABI's memcpy and memset, as clang emits them,
// beside the plain ones: the firmware links (the C library's memcpy object,
// which defines both, stays out) and each call does its work.
#include <cstddef>
#include <cstdio>

#include "strlib/strlib.h"

extern "C" void __aeabi_memcpy(void* dst, const void* src, std::size_t n);
extern "C" void __aeabi_memcpy4(void* dst, const void* src, std::size_t n);
extern "C" void __aeabi_memset(void* dst, std::size_t n, int value);
extern "C" void __aeabi_memset8(void* dst, std::size_t n, int value);

int main() {
  alignas(8) char buffer[16];
  alignas(8) static const char source[16] = "abcdefghijklmno";
  __aeabi_memset8(buffer, sizeof buffer, 'x');
  __aeabi_memcpy(buffer + 1, "yz", 2);
  __aeabi_memset(buffer + 3, 2, 0x100 + 'w');
  buffer[15] = 0;
  int failed = !strlib::samestr(buffer, "xyzwwxxxxxxxxxx");
  __aeabi_memcpy4(buffer, source, sizeof buffer);
  memcpy(buffer, "A", 1);
  failed += !strlib::samestr(buffer, "Abcdefghijklmno");
  std::printf("%s\n", buffer);
  return failed;
}
