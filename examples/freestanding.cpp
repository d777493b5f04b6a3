// A program without any C library: its own entry point, strlib for the
// routines (and for the memcpy and memset calls the compiler emits), and a
// raw write system call to print the result.
#include "strlib/strlib.h"

namespace {

long system_call(long number, long a, long b, long c) {
#if defined(__x86_64__)
  long result;
  asm volatile("syscall" : "=a"(result) : "a"(number), "D"(a), "S"(b), "d"(c) : "rcx", "r11", "memory");
  return result;
#elif defined(__aarch64__)
  register long x8 asm("x8") = number;
  register long x0 asm("x0") = a;
  register long x1 asm("x1") = b;
  register long x2 asm("x2") = c;
  asm volatile("svc 0" : "+r"(x0) : "r"(x8), "r"(x1), "r"(x2) : "memory");
  return x0;
#elif defined(__riscv)
  register long a7 asm("a7") = number;
  register long a0 asm("a0") = a;
  register long a1 asm("a1") = b;
  register long a2 asm("a2") = c;
  asm volatile("ecall" : "+r"(a0) : "r"(a7), "r"(a1), "r"(a2) : "memory");
  return a0;
#endif
}

#if defined(__x86_64__)
constexpr long kWrite = 1, kExit = 60;
#else
constexpr long kWrite = 64, kExit = 93;
#endif

void print(const char* text) {
  system_call(kWrite, 1, reinterpret_cast<long>(text), static_cast<long>(strlib::strlen(text)));
}

// Appends the decimal digits of value to at; returns the new end.
char* put(char* at, std::int64_t value) {
  char digits[24];
  char* d = digits;
  const bool negative = value < 0;
  auto rest = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  do *d++ = static_cast<char>('0' + rest % 10);
  while (rest /= 10);
  if (negative) *at++ = '-';
  while (d != digits) *at++ = *--d;
  return at;
}

}  // namespace

// The kernel enters here with the stack aligned for a call, not after one:
// on x86-64 the compiler must realign it.
extern "C" {
#if defined(__x86_64__)
[[gnu::force_align_arg_pointer]]
#endif
[[noreturn]] void
_start() {
  char text[] = "17 -4 250 9";
  char* fields[sizeof text / 2 + 1];
  std::int64_t total = 0;
  for (std::int32_t i = 0, n = strlib::split(text, " ", fields); i < n; ++i) total += strlib::atoll(fields[i]);
  char line[64] = "freestanding: the numbers add up to ";
  char* end = put(line + strlib::strlen(line), total);
  *end++ = '\n';
  *end = 0;
  print(line);
  system_call(kExit, 0, 0, 0);
  __builtin_unreachable();
}
}
