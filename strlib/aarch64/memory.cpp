// Block fills and moves on aarch64: passes of 128 bytes a turn through eight
// 16-byte vector registers, with no test per byte. aarch64 allows misaligned
// loads and stores of normal memory at full speed, so nothing is aligned
// first; the ends are covered by overlapping stores of the first and last
// 16 to 128 bytes, whose loads all come before any store of the same part.
#include <arm_neon.h>

#include "strlib/block_check.h"
#include "strlib/strlib.h"
#include "strlib/unaligned.h"
#include "strlib/unroll.h"

using strlib::detail::check_block;
using strlib::detail::each;
using strlib::detail::fill_ends;
using strlib::detail::move_small;

namespace {

using Bytes = unsigned char;
using Vector = uint8x16_t;
inline constexpr std::size_t kVector = sizeof(Vector);
// Vectors per loop turn: 128 bytes, one branch per turn. The passes are
// inlined into each routine: a call would cost more than a short block.
inline constexpr std::size_t kVectors = 8;
inline constexpr std::size_t kTurn = kVectors * kVector;

// K vectors from p on, and K vectors ending at p + n, loaded in one go.
template <std::size_t K>
struct Ends {
  Vector head[K], tail[K];
};
template <std::size_t K>
Ends<K> load_ends(const Bytes* s, std::size_t n) {
  Ends<K> e;
  each<K>([&](std::size_t i) {
    e.head[i] = vld1q_u8(s + i * kVector);
    e.tail[i] = vld1q_u8(s + n - (K - i) * kVector);
  });
  return e;
}
template <std::size_t K>
void store_ends(Bytes* d, std::size_t n, const Ends<K>& e) {
  each<K>([&](std::size_t i) {
    vst1q_u8(d + i * kVector, e.head[i]);
    vst1q_u8(d + n - (K - i) * kVector, e.tail[i]);
  });
}

struct Turn {
  Vector v[kVectors];
};
Turn load_turn(const Bytes* p) {
  Turn t;
  each<kVectors>([&](std::size_t i) { t.v[i] = vld1q_u8(p + i * kVector); });
  return t;
}
void store_turn(Bytes* p, const Turn& t) {
  each<kVectors>([&](std::size_t i) { vst1q_u8(p + i * kVector, t.v[i]); });
}

// 1 to 128 bytes: everything is loaded before anything is stored, which is
// right for any overlap.
[[gnu::always_inline]] inline void move_short(Bytes* d, const Bytes* s, std::size_t n) {
  if (n > 4 * kVector) {
    store_ends(d, n, load_ends<4>(s, n));
  } else if (n > 2 * kVector) {
    store_ends(d, n, load_ends<2>(s, n));
  } else if (n >= kVector) {
    store_ends(d, n, load_ends<1>(s, n));
  } else {
    move_small(d, s, n);
  }
}

// Lowest turn first, the last turn loaded before the loop: also right for an
// overlap with d below s, since each turn's stores land below the source
// bytes still to be loaded.
[[gnu::always_inline]] inline void copy_up(Bytes* d, const Bytes* s, std::size_t n) {
  if (n <= kTurn) return move_short(d, s, n);
  const Turn last = load_turn(s + n - kTurn);
  for (std::size_t i = 0; n - i > kTurn; i += kTurn) store_turn(d + i, load_turn(s + i));
  store_turn(d + n - kTurn, last);
}

// Highest turn first, the first turn loaded before the loop: right for an
// overlap with d above s.
[[gnu::always_inline]] inline void copy_down(Bytes* d, const Bytes* s, std::size_t n) {
  if (n <= kTurn) return move_short(d, s, n);
  const Turn first = load_turn(s);
  for (std::size_t i = n; i > kTurn; i -= kTurn) store_turn(d + i - kTurn, load_turn(s + i - kTurn));
  store_turn(d, first);
}

template <std::size_t K>
void fill_vector_ends(Bytes* d, std::size_t n, Vector v) {
  each<K>([&](std::size_t i) {
    vst1q_u8(d + i * kVector, v);
    vst1q_u8(d + n - (K - i) * kVector, v);
  });
}

// n bytes of a pattern whose period divides every offset used here (1 for
// memset; 4 for memset32, whose n is a multiple of 4).
[[gnu::always_inline]] inline void fill(Bytes* d, Vector v, std::size_t n) {
  if (n > kTurn) {
    Turn t;
    each<kVectors>([&](std::size_t i) { t.v[i] = v; });
    for (std::size_t i = 0; n - i > kTurn; i += kTurn) store_turn(d + i, t);
    store_turn(d + n - kTurn, t);
    return;
  }
  if (n > 4 * kVector) return fill_vector_ends<4>(d, n, v);
  if (n > 2 * kVector) return fill_vector_ends<2>(d, n, v);
  if (n >= kVector) return fill_vector_ends<1>(d, n, v);
  const std::uint64_t w = vgetq_lane_u64(vreinterpretq_u64_u8(v), 0);
  if (n >= 8) {
    fill_ends(d, n, w);
  } else if (n >= 4) {
    fill_ends(d, n, static_cast<std::uint32_t>(w));
  } else if (n >= 2) {
    fill_ends(d, n, static_cast<std::uint16_t>(w));
  } else if (n) {
    *d = static_cast<Bytes>(w);
  }
}

}  // namespace

namespace strlib {

void* memset(void* dst, int value, std::size_t n) {
  check_block(dst, n, true);
  fill(static_cast<Bytes*>(dst), vdupq_n_u8(static_cast<Bytes>(value)), n);
  return dst;
}

void* memcpy(void* dst, const void* src, std::size_t n) {
  check_block(src, n, false);
  check_block(dst, n, true);
  if (n) copy_up(static_cast<Bytes*>(dst), static_cast<const Bytes*>(src), n);
  return dst;
}

std::uint32_t* memset32(std::uint32_t* dst, std::int32_t value, std::size_t n) {
  check_block(dst, n * sizeof *dst, true);
  fill(reinterpret_cast<Bytes*>(dst), vreinterpretq_u8_u32(vdupq_n_u32(static_cast<std::uint32_t>(value))),
       n * sizeof *dst);
  return dst;
}

void* memmove(void* dst, const void* src, std::size_t n) {
  return detail::move_by_direction(dst, src, n, copy_up, copy_down);
}

}  // namespace strlib
