// Byte-string copies, comparisons and searches, one byte per step, unrolled.
#include <utility>

#include "strlib/local_names.h"
#include "strlib/object.h"
#include "strlib/strlib.h"

namespace {

// A walk's test of one byte, a lambda always inlined.
#define STRLIB_BYTE_TEST __attribute__((always_inline))

// Bytes per iteration of the walks. Each byte is still read and tested on
// its own, in order, and no byte after the one that ends the walk is read (a
// string may end right before an unmapped page): unrolling only leaves one
// loop branch per kStep bytes, and no word-at-a-time or vector test is used.
// On microcontrollers (Arm's M profile, 32-bit RISC-V), whose firmware sits
// in a small flash, eight: each byte's test is a load and a branch (and a
// compare on Cortex-M0), and each stopping place has an exit of its own, so
// that sixteen make strlen about 200 bytes for one loop branch saved per 16
// bytes. Cortex-M0's build for size takes seven: its strlen is 76 bytes there,
// 84 with the plain name's 8-byte jump, where eight's would be 94.
#if defined(__thumb__) && !defined(__thumb2__) && defined(__OPTIMIZE_SIZE__)
inline constexpr std::size_t kStep = 7;
#elif (defined(__ARM_ARCH_PROFILE) && __ARM_ARCH_PROFILE == 'M') || (defined(__riscv) && __riscv_xlen == 32)
inline constexpr std::size_t kStep = 8;
#else
inline constexpr std::size_t kStep = 16;
#endif

// Always inlined: a call per kStep bytes would cost more than the unrolling
// saves, and clang does not always inline it on its own. So is each walk's
// test (STRLIB_BYTE_TEST), which a build for size would call once per byte.
template <typename Stop, std::size_t... I>
[[gnu::always_inline]] constexpr std::size_t first_stop(Stop stop, std::index_sequence<I...>) {
  std::size_t at = kStep;
  // Stopping is the rare case: the tests fall through, and the loop around
  // them takes one branch per kStep bytes.
  (void)((__builtin_expect(stop(I), 0) && (at = I, true)) || ...);
  return at;
}

// The first offset k of 0 to kStep - 1 for which stop(k) holds, testing them
// in order and no further; kStep when none does.
template <typename Stop>
[[gnu::always_inline]] constexpr std::size_t first_stop(Stop stop) {
  return first_stop(stop, std::make_index_sequence<kStep>{});
}

// Bytes read as signed, subtracted without wrapping: a total order. The
// loops compare the bytes as loaded and widen them only here.
constexpr std::int32_t byte_diff(unsigned char l, unsigned char r) {
  return static_cast<signed char>(l) - static_cast<signed char>(r);
}

// The walk of a string comparison stops where the left string ends or the
// two differ. Reading the right byte where the left one is the terminator
// stays inside the right string: every byte before it matched a non-zero one.
constexpr bool ends_or_differs(unsigned char l, unsigned char r) { return (l != r) | (l == 0); }

// strcmp's walk, in samestr's object too.
[[gnu::always_inline]] inline std::int32_t compare(const char* l, const char* r) {
  const auto* a = reinterpret_cast<const unsigned char*>(l);
  const auto* b = reinterpret_cast<const unsigned char*>(r);
  for (;; a += kStep, b += kStep)
    if (const std::size_t k =
            first_stop([a, b](std::size_t i) STRLIB_BYTE_TEST { return ends_or_differs(a[i], b[i]); });
        k < kStep)
      return byte_diff(a[k], b[k]);
}

// The first byte of s that is the terminator or equal to want.
inline const char* end_or(const char* s, char want) {
  for (;; s += kStep)
    if (const std::size_t k =
            first_stop([s, want](std::size_t i) STRLIB_BYTE_TEST { return (s[i] == 0) | (s[i] == want); });
        k < kStep)
      return s + k;
}

}  // namespace

namespace strlib {

#if STRLIB_OBJECT(strlen)
std::size_t strlen(const char* s) {
  for (const char* p = s;; p += kStep)
    if (const std::size_t k = first_stop([p](std::size_t i) STRLIB_BYTE_TEST { return !p[i]; }); k < kStep)
      return static_cast<std::size_t>(p + k - s);
}
#endif

#if STRLIB_OBJECT(strcpy)
char* strcpy(char* dst, const char* src) {
  if (!dst || !src) return nullptr;
  for (char* d = dst;; d += kStep, src += kStep)
    if (first_stop([d, src](std::size_t i) STRLIB_BYTE_TEST { return !(d[i] = src[i]); }) < kStep) return dst;
}
#endif

#if STRLIB_OBJECT(strncpy)
char* strncpy(char* dst, const char* src, std::size_t n) {
  if (!dst || !src) return dst;
  std::size_t i = 0;
  for (; n - i >= kStep; i += kStep)
    if (const std::size_t k =
            first_stop([d = dst + i, s = src + i](std::size_t j) STRLIB_BYTE_TEST { return !(d[j] = s[j]); });
        k < kStep) {
      i += k;
      break;
    }
  for (; i < n && src[i]; ++i) dst[i] = src[i];
  for (; i < n; ++i) dst[i] = 0;
  return dst;
}
#endif

#if STRLIB_OBJECT(strcmp)
std::int32_t strcmp(const char* l, const char* r) { return compare(l, r); }
#endif

#if STRLIB_OBJECT(samestr)
std::int32_t samestr(const char* l, const char* r) { return compare(l, r) ? 0 : -1; }
#endif

#if STRLIB_OBJECT(strncmp)
std::int32_t strncmp(const char* l, const char* r, std::size_t n) {
  const auto* a = reinterpret_cast<const unsigned char*>(l);
  const auto* b = reinterpret_cast<const unsigned char*>(r);
  for (; n >= kStep; n -= kStep, a += kStep, b += kStep)
    if (const std::size_t k =
            first_stop([a, b](std::size_t i) STRLIB_BYTE_TEST { return ends_or_differs(a[i], b[i]); });
        k < kStep)
      return byte_diff(a[k], b[k]);
  for (; n && !ends_or_differs(*a, *b); --n, ++a, ++b) {}
  return n ? byte_diff(*a, *b) : 0;
}
#endif

#if STRLIB_OBJECT(memcmp)
std::int32_t memcmp(const void* l, const void* r, std::size_t n) {
  const auto* a = static_cast<const unsigned char*>(l);
  const auto* b = static_cast<const unsigned char*>(r);
  for (; n >= kStep; n -= kStep, a += kStep, b += kStep)
    if (const std::size_t k = first_stop([a, b](std::size_t i) STRLIB_BYTE_TEST { return a[i] != b[i]; }); k < kStep)
      return byte_diff(a[k], b[k]);
  for (; n && *a == *b; --n, ++a, ++b) {}
  return n ? byte_diff(*a, *b) : 0;
}
#endif

#if STRLIB_OBJECT(strchr)
const char* strchr(const char* s, std::int32_t c) {
  const char* at = end_or(s, static_cast<char>(c));
  return *at || c == 0 ? at : nullptr;
}
#endif

#if STRLIB_OBJECT(strrchr)
const char* strrchr(const char* s, std::int32_t c) {
  const auto want = static_cast<char>(c);
  const char* last = nullptr;
  for (const char* at = s;; last = at++)
    if (at = end_or(at, want); !*at) return c == 0 ? at : last;
}
#endif

#if STRLIB_OBJECT(strspn)
std::int32_t strspn(const char* s, const char* ref) {
  // A byte other than 0 differs from the terminator: one test per byte ends
  // the run at either.
  const char want = *ref;
  if (!want) return 0;
  for (const char* p = s;; p += kStep)
    if (const std::size_t k = first_stop([p, want](std::size_t i) STRLIB_BYTE_TEST { return p[i] != want; }); k < kStep)
      return static_cast<std::int32_t>(p + k - s);
}
#endif

}  // namespace strlib

#if STRLIB_OBJECT(strlen)
STRLIB_LOCAL_STRLEN
#endif
