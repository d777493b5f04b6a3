// Block fills and moves on aarch64: memset through the vector passes
// (vector_passes.h) in NEON's sixteen-byte registers; memcpy and memmove in
// assembler (copy.h). aarch64 allows misaligned loads and stores of normal
// memory at full speed, so nothing is aligned first.
#include <arm_neon.h>

#include <cstddef>
#include <type_traits>

#include "strlib/block_check.h"
#include "strlib/local_names.h"
#include "strlib/object.h"
#include "strlib/strlib.h"
#include "strlib/vector_passes.h"

namespace {

using strlib::vector::Bytes;
using strlib::vector::kTurn;

struct Neon {
  using Vector = uint8x16_t;
  static constexpr bool kCountTurns = false;
  static Vector load(const Bytes* p) { return vld1q_u8(p); }
  static void store(Bytes* p, Vector v) { vst1q_u8(p, v); }
  template <typename T>
  static T* up(T* p) {
    return p + kTurn;
  }
  template <typename T>
  static T* down(T* p) {
    return p - kTurn;
  }
};

}  // namespace

namespace strlib {

#if STRLIB_OBJECT(memset)
void* memset(void* dst, int value, std::size_t n) {
  return vector::fill<Neon>(dst, vdupq_n_u8(static_cast<Bytes>(value)), n);
}
#endif

#if STRLIB_OBJECT(memset32)
std::uint32_t* memset32(std::uint32_t* dst, std::int32_t value, std::size_t n) {
  return vector::fill32<Neon>(dst, vreinterpretq_u8_u32(vdupq_n_u32(static_cast<std::uint32_t>(value))), n);
}
#endif

// AddressSanitizer checks each block before the move, which the assembler
// cannot do: there the same passes are C++'s.
#ifdef STRLIB_ASAN
#if STRLIB_OBJECT(memcpy)
void* memcpy(void* dst, const void* src, std::size_t n) { return vector::copy<Neon>(dst, src, n); }
#endif

#if STRLIB_OBJECT(memmove)
void* memmove(void* dst, const void* src, std::size_t n) { return vector::move<Neon>(dst, src, n); }
#endif
#endif

}  // namespace strlib

STRLIB_LOCAL_MEMSET_HERE
#ifdef STRLIB_ASAN
STRLIB_LOCAL_MEMCPY_HERE
#else
#include "strlib/aarch64/copy.h"

static_assert(std::is_same_v<std::size_t, unsigned long>, "the names below are mangled with std::size_t's letter m");

// memcpy, which needs no second name (its plain name is a copy of it, in
// plain_names.cpp), and memmove, whose blocks of more than 128 bytes go up
// when the destination is below the source and down otherwise.
#if STRLIB_OBJECT(memcpy)
asm(R"(
  .pushsection .text
  strlib_function _ZN6strlib6memcpyEPvPKvm
  strlib_copy_upto128 9f
9:strlib_copy_up
  strlib_end_function _ZN6strlib6memcpyEPvPKvm
  .popsection
)");
#endif

#if STRLIB_OBJECT(memmove)
asm(R"(
  .pushsection .text
  strlib_function _ZN6strlib7memmoveEPvPKvm
  strlib_copy_upto128 9f
9:cmp   x0, x1
  b.hs  10f
  strlib_copy_up
10:strlib_copy_down
  strlib_end_function _ZN6strlib7memmoveEPvPKvm
  .popsection
)");
#endif
#endif
