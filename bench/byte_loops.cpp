#include "bench/byte_loops.h"

namespace bench::loops {

std::size_t strlen(const char* s) {
  std::size_t n = 0;
  while (s[n]) ++n;
  return n;
}

int strcmp(const char* l, const char* r) {
  while (*l && *l == *r) ++l, ++r;
  return static_cast<unsigned char>(*l) - static_cast<unsigned char>(*r);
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
  return c ? nullptr : s;
}

}  // namespace bench::loops
