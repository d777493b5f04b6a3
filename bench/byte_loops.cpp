/*
 * Walks strings and blocks one byte at a time, keeping no state between calls, so that
 * string_bench.cpp can time each loop beside strlib's and the C library's routine of the same
 * name.
 */
#include "bench/byte_loops.h"

namespace bench::loops {

std::size_t strlen(const char* s) {
  std::size_t n = 0;
  while (s[n]) ++n;
  return n;
}

char* strcpy(char* dst, const char* src) {
  // The assignment is itself the test, so the terminator is copied before the loop ends.
  for (char* d = dst; (*d = *src); ++d, ++src) {}
  return dst;
}

char* strncpy(char* dst, const char* src, std::size_t n) {
  std::size_t i = 0;
  for (; i < n && src[i]; ++i) dst[i] = src[i];
  for (; i < n; ++i) dst[i] = 0;
  return dst;
}

int strcmp(const char* l, const char* r) {
  while (*l && *l == *r) ++l, ++r;
  return static_cast<unsigned char>(*l) - static_cast<unsigned char>(*r);
}

int strncmp(const char* l, const char* r, std::size_t n) {
  for (; n && *l && *l == *r; --n, ++l, ++r) {}
  // With n down to 0 the limit came before any difference, and neither string is read there.
  return n ? static_cast<unsigned char>(*l) - static_cast<unsigned char>(*r) : 0;
}

int memcmp(const void* l, const void* r, std::size_t n) {
  const auto* a = static_cast<const unsigned char*>(l);
  const auto* b = static_cast<const unsigned char*>(r);
  for (; n; --n, ++a, ++b)
    if (*a != *b) return *a - *b;
  return 0;
}

const char* strchr(const char* s, int c) {
  for (; *s; ++s)
    if (*s == static_cast<char>(c)) return s;
  // The loop stops on the terminator without testing it, so a search for 0 is answered here.
  return c ? nullptr : s;
}

const char* strrchr(const char* s, int c) {
  const char* last = nullptr;
  for (; *s; ++s)
    if (*s == static_cast<char>(c)) last = s;
  return c ? last : s;
}

std::size_t strspn(const char* s, const char* ref) {
  std::size_t n = 0;
  while (s[n] && s[n] == *ref) ++n;
  return n;
}

}  // namespace bench::loops
