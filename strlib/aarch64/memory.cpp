// Block fills and moves on aarch64: the vector passes (vector_passes.h)
// through NEON's sixteen-byte registers. aarch64 allows misaligned loads and
// stores of normal memory at full speed, so nothing is aligned first.
#include <arm_neon.h>

#include "strlib/local_names.h"
#include "strlib/strlib.h"
#include "strlib/vector_passes.h"

namespace {

using strlib::vector::Bytes;
using strlib::vector::kTurn;

struct Neon {
  using Vector = uint8x16_t;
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

void* memset(void* dst, int value, std::size_t n) {
  return vector::fill<Neon>(dst, vdupq_n_u8(static_cast<Bytes>(value)), n);
}

void* memcpy(void* dst, const void* src, std::size_t n) { return vector::copy<Neon>(dst, src, n); }

std::uint32_t* memset32(std::uint32_t* dst, std::int32_t value, std::size_t n) {
  return vector::fill32<Neon>(dst, vreinterpretq_u8_u32(vdupq_n_u32(static_cast<std::uint32_t>(value))), n);
}

void* memmove(void* dst, const void* src, std::size_t n) {
  return detail::move_by_direction<2 * vector::kVector>(dst, src, n, vector::move_upto32<Neon>, vector::copy_up<Neon>,
                                                        vector::copy_down<Neon>);
}

}  // namespace strlib

STRLIB_LOCAL_BLOCK_NAMES
