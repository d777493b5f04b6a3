// The choice of the processor's best unit (unit_choice.h), once per process.
#include "strlib/object.h"
#include "strlib/unit_choice.h"

#ifdef STRLIB_UNIT_CHOSEN
// Weak: a program linked without a C library (or with one that lacks it)
// has no getauxval, and keeps the baseline's passes.
extern "C" [[gnu::weak]] unsigned long getauxval(unsigned long type);

// One object per routine's passes (object.h), and the choice in one of its
// own, which each routine's reading of it brings in, its constructor with it.
#if STRLIB_OBJECT(choice)
namespace {

constexpr unsigned long kAtHwcap = 16;  // AT_HWCAP

// Run with the program's (or the shared object's) constructors, after its
// relocations: the call of getauxval needs them. Whatever runs before it
// (the C library's start-up, a program that never runs its constructors)
// takes the baseline's passes.
[[gnu::constructor]] void choose_unit() {
  if (getauxval && (getauxval(kAtHwcap) & STRLIB_UNIT_HWCAP))
    __atomic_store_n(&strlib::unit::long_from_value, std::size_t{0}, __ATOMIC_RELAXED);
}

}  // namespace
#endif

// armhf's routines keep their own short path, even on a core with NEON, and
// give the unit only the blocks past it: the passes' tests for shorter ones
// are left out.
#ifdef __arm__
#define STRLIB_PAST_SHORT_PATH(n) \
  if ((n) <= 32) __builtin_unreachable()
#else
#define STRLIB_PAST_SHORT_PATH(n)
#endif

namespace strlib {
#if STRLIB_OBJECT(choice)
std::size_t unit::long_from_value = unit::kBaselineLongFrom;

bool detail::unit_chosen() noexcept { return unit::chosen(); }
#endif

#if STRLIB_OBJECT(fill)
void* unit::fill(void* d, int value, std::size_t n) noexcept {
  STRLIB_PAST_SHORT_PATH(n);
  return STRLIB_UNIT_PASSES::fill(d, value, n);
}
#endif

#if STRLIB_OBJECT(copy)
void* unit::copy(void* d, const void* s, std::size_t n) noexcept {
  STRLIB_PAST_SHORT_PATH(n);
  return STRLIB_UNIT_PASSES::copy(d, s, n);
}
#endif

#if STRLIB_OBJECT(move)
unsigned char* unit::copy_up(unsigned char* d, const unsigned char* s, std::size_t n) noexcept {
  STRLIB_PAST_SHORT_PATH(n);
  STRLIB_UNIT_PASSES::copy_up(d, s, n);
  return d;
}

unsigned char* unit::copy_down(unsigned char* d, const unsigned char* s, std::size_t n) noexcept {
  STRLIB_PAST_SHORT_PATH(n);
  STRLIB_UNIT_PASSES::copy_down(d, s, n);
  return d;
}
#endif
}  // namespace strlib
#elif defined(STRLIB_UNIT_ALWAYS) && STRLIB_OBJECT(choice)
bool strlib::detail::unit_chosen() noexcept { return true; }
#endif
