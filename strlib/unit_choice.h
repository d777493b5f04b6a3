// The processor's best unit for block fills and moves, where the processor
// may have one that its baseline lacks: NEON on 32-bit arm Linux with VFP
// (armhf's ARMv7-A), the V extension on riscv64 Linux. Where the compiler's
// target promises the unit (-mfpu=neon, -march=rv64gcv), the routines are
// the unit's passes (arm/neon_passes.h, riscv/rvv_passes.h), with no test.
// Where it may be missing, one hidden variable per linked copy of strlib
// holds the choice, read by the routines on every call: long_from_value,
// the smallest block the routines give to their long passes. It starts as
// the baseline's (plain data, right before any relocation is applied and in
// a program that never runs its constructors: start-up code, a freestanding
// or static-pie program before it relocates itself); a constructor of
// unit_passes.cpp sets it to 0 once, after relocation, when AT_HWCAP names
// the unit, and from then on the unit's passes take the calls (on armhf,
// those past its 32-byte short path). Being hidden, it is read relative to
// the program counter: no GOT entry, no relocation, no call through a
// pointer.
//
// On a core without the unit, riscv64's routines compare the length with the
// loaded value in place of a constant (one instruction more, the load's
// auipc), and a call past the short path tests the value once more. armhf's
// short path keeps its constant: in Thumb-2 code the load is three
// instructions (literal, add pc, load), paid with its test by the calls past
// the short path alone.
#pragma once

#include <cstddef>

#include "strlib/local_names.h"

#if defined(__linux__) && defined(__arm__) && defined(__ARM_ARCH_PROFILE) && __ARM_ARCH_PROFILE == 'A' && \
    __ARM_ARCH >= 7 && defined(__ARM_FP)
#include "strlib/arm/neon_passes.h"
#define STRLIB_UNIT_PASSES strlib::neon
#define STRLIB_UNIT_HWCAP (1UL << 12)  // HWCAP_NEON
#ifdef __ARM_NEON
#define STRLIB_UNIT_ALWAYS 1
#endif
#elif defined(__linux__) && defined(__riscv) && __riscv_xlen == 64
#include "strlib/riscv/rvv_passes.h"
#define STRLIB_UNIT_PASSES strlib::rvv
#define STRLIB_UNIT_HWCAP (1UL << ('V' - 'A'))
#ifdef __riscv_vector
#define STRLIB_UNIT_ALWAYS 1
#endif
#endif

#if defined(STRLIB_UNIT_PASSES) && !defined(STRLIB_UNIT_ALWAYS)
#define STRLIB_UNIT_CHOSEN 1
#endif

namespace strlib::unit {

// Whether the processor may have a unit the routines take (chosen or
// promised): elsewhere the routines are compiled as they would be without
// this file.
#ifdef STRLIB_UNIT_PASSES
inline constexpr bool kPossible = true;
#else
inline constexpr bool kPossible = false;
#endif

#ifdef STRLIB_UNIT_CHOSEN
// The smallest block that the routines' long passes take, where the short
// path is tested against it (riscv64's portable passes): the baseline's, or
// 0 once the unit is chosen, which then takes every call. Defined in
// unit_passes.cpp, with the constructor that writes it.
inline constexpr std::size_t kBaselineLongFrom = 16;
STRLIB_HIDDEN extern std::size_t long_from_value;
#endif

// long_from_value, for a routine whose short path takes the blocks below
// kBaseline (kBaseline itself without kUnit). Relaxed: a thread that runs
// before the choice takes the baseline's passes, which are right too.
template <std::size_t kBaseline, bool kUnit>
[[gnu::always_inline]] inline std::size_t long_from() {
#if defined(STRLIB_UNIT_CHOSEN)
  if constexpr (kUnit) {
    static_assert(kBaseline == kBaselineLongFrom, "one variable holds every routine's limit");
    return __atomic_load_n(&long_from_value, __ATOMIC_RELAXED);
  }
#elif defined(STRLIB_UNIT_ALWAYS)
  if constexpr (kUnit) return 0;
#endif
  return kBaseline;
}

// Whether the unit's passes take the calls.
[[gnu::always_inline]] inline bool chosen() {
#if defined(STRLIB_UNIT_CHOSEN)
  return __atomic_load_n(&long_from_value, __ATOMIC_RELAXED) == 0;
#elif defined(STRLIB_UNIT_ALWAYS)
  return true;
#else
  return false;
#endif
}

#ifdef STRLIB_UNIT_CHOSEN
// The unit's passes, out of line (unit_passes.cpp), reached by a jump: the
// routines' own code is then compiled as it would be without them. fill and
// copy are whole routines (range checks included), copy_up and copy_down
// memmove's. Each returns d.
STRLIB_HIDDEN void* fill(void* d, int value, std::size_t n) noexcept;
STRLIB_HIDDEN void* copy(void* d, const void* s, std::size_t n) noexcept;
STRLIB_HIDDEN unsigned char* copy_up(unsigned char* d, const unsigned char* s, std::size_t n) noexcept;
STRLIB_HIDDEN unsigned char* copy_down(unsigned char* d, const unsigned char* s, std::size_t n) noexcept;
#elif defined(STRLIB_UNIT_ALWAYS)
using STRLIB_UNIT_PASSES::copy;
using STRLIB_UNIT_PASSES::copy_down;
using STRLIB_UNIT_PASSES::copy_up;
using STRLIB_UNIT_PASSES::fill;
#else
// Never called: chosen() is false.
inline void* fill(void* dst, int, std::size_t) { return dst; }
inline void* copy(void* dst, const void*, std::size_t) { return dst; }
inline unsigned char* copy_up(unsigned char* d, const unsigned char*, std::size_t) { return d; }
inline unsigned char* copy_down(unsigned char* d, const unsigned char*, std::size_t) { return d; }
#endif

}  // namespace strlib::unit

namespace strlib::detail {
// Whether this process's routines take the unit's passes (the tests compare
// it with the core they run on).
STRLIB_HIDDEN bool unit_chosen() noexcept;
}  // namespace strlib::detail
