// Byte-string copies, comparisons and searches, one byte per step.
#include "strlib/strlib.h"

namespace {

// Bytes read as signed, subtracted without wrapping: a total order.
constexpr std::int32_t byte_diff(unsigned char l, unsigned char r) {
  return static_cast<signed char>(l) - static_cast<signed char>(r);
}

}  // namespace

extern "C" std::size_t strlen(const char* s) noexcept {
  const char* p = s;
  while (*p) ++p;
  return static_cast<std::size_t>(p - s);
}

namespace strlib {

char* strcpy(char* dst, const char* src) {
  if (!dst || !src) return nullptr;
  for (char* d = dst; (*d = *src); ++d, ++src) {}
  return dst;
}

char* strncpy(char* dst, const char* src, std::size_t n) {
  if (!dst || !src) return dst;
  std::size_t i = 0;
  for (; i < n && src[i]; ++i) dst[i] = src[i];
  for (; i < n; ++i) dst[i] = 0;
  return dst;
}

std::int32_t strcmp(const char* l, const char* r) {
  for (; *l && *l == *r; ++l, ++r) {}
  return byte_diff(*l, *r);
}

std::int32_t samestr(const char* l, const char* r) { return strcmp(l, r) ? 0 : -1; }

std::int32_t strncmp(const char* l, const char* r, std::size_t n) {
  for (; n && *l && *l == *r; --n, ++l, ++r) {}
  return n ? byte_diff(*l, *r) : 0;
}

std::int32_t memcmp(const void* l, const void* r, std::size_t n) {
  const auto* a = static_cast<const unsigned char*>(l);
  const auto* b = static_cast<const unsigned char*>(r);
  for (; n && *a == *b; --n, ++a, ++b) {}
  return n ? byte_diff(*a, *b) : 0;
}

const char* strchr(const char* s, std::int32_t c) {
  const auto want = static_cast<char>(c);
  for (; *s; ++s)
    if (*s == want) return s;
  return c == 0 ? s : nullptr;
}

const char* strrchr(const char* s, std::int32_t c) {
  const auto want = static_cast<char>(c);
  const char* last = nullptr;
  for (; *s; ++s)
    if (*s == want) last = s;
  return c == 0 ? s : last;
}

std::int32_t strspn(const char* s, const char* ref) {
  std::size_t n = 0;
  while (s[n] && s[n] == *ref) ++n;
  return static_cast<std::int32_t>(n);
}

}  // namespace strlib
