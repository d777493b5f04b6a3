// Block fills and moves on aarch64: passes of 64 bytes a turn through four
// 16-byte vector registers, with no test per byte. aarch64 allows misaligned
// loads and stores of normal memory at full speed, so nothing is aligned
// first; the ends are covered by overlapping stores of the first and last
// 16 to 64 bytes, whose loads all come before any store of the same part.
#include <arm_neon.h>

#include "strlib/block_check.h"
#include "strlib/strlib.h"

using strlib::detail::check_block;

namespace {

using Bytes = unsigned char;
using Vector = uint8x16_t;
inline constexpr std::size_t kVector = sizeof(Vector);
inline constexpr std::size_t kTurn = 4 * kVector;

// Misaligned scalar accesses, for the ends of blocks shorter than a vector.
template <typename T>
struct [[gnu::packed, gnu::may_alias]] Unaligned {
  T value;
};

template <typename T>
T load(const Bytes* p) {
  return reinterpret_cast<const Unaligned<T>*>(p)->value;
}
template <typename T>
void store(Bytes* p, T v) {
  reinterpret_cast<Unaligned<T>*>(p)->value = v;
}

struct Turn {
  Vector a, b, c, d;
};
Turn load_turn(const Bytes* p) { return {vld1q_u8(p), vld1q_u8(p + 16), vld1q_u8(p + 32), vld1q_u8(p + 48)}; }
void store_turn(Bytes* p, const Turn& t) {
  vst1q_u8(p, t.a);
  vst1q_u8(p + 16, t.b);
  vst1q_u8(p + 32, t.c);
  vst1q_u8(p + 48, t.d);
}

// 1 to 64 bytes: everything is loaded before anything is stored, which is
// right for any overlap.
template <typename T>
void move_ends(Bytes* d, const Bytes* s, std::size_t n) {
  const T head = load<T>(s);
  const T tail = load<T>(s + n - sizeof(T));
  store(d, head);
  store(d + n - sizeof(T), tail);
}

void move_short(Bytes* d, const Bytes* s, std::size_t n) {
  if (n > 2 * kVector) {
    const Turn head = {vld1q_u8(s), vld1q_u8(s + 16), vld1q_u8(s + n - 32), vld1q_u8(s + n - 16)};
    vst1q_u8(d, head.a);
    vst1q_u8(d + 16, head.b);
    vst1q_u8(d + n - 32, head.c);
    vst1q_u8(d + n - 16, head.d);
  } else if (n >= kVector) {
    const Vector head = vld1q_u8(s);
    const Vector tail = vld1q_u8(s + n - kVector);
    vst1q_u8(d, head);
    vst1q_u8(d + n - kVector, tail);
  } else if (n >= 8) {
    move_ends<std::uint64_t>(d, s, n);
  } else if (n >= 4) {
    move_ends<std::uint32_t>(d, s, n);
  } else if (n >= 2) {
    move_ends<std::uint16_t>(d, s, n);
  } else {
    *d = *s;
  }
}

// Lowest turn first, the last 64 bytes loaded before the loop: also right
// for an overlap with d below s, since each turn's stores land below the
// source bytes still to be loaded.
void copy_up(Bytes* d, const Bytes* s, std::size_t n) {
  if (n <= kTurn) return move_short(d, s, n);
  const Turn last = load_turn(s + n - kTurn);
  for (std::size_t i = 0; n - i > kTurn; i += kTurn) store_turn(d + i, load_turn(s + i));
  store_turn(d + n - kTurn, last);
}

// Highest turn first, the first 64 bytes loaded before the loop: right for
// an overlap with d above s.
void copy_down(Bytes* d, const Bytes* s, std::size_t n) {
  if (n <= kTurn) return move_short(d, s, n);
  const Turn first = load_turn(s);
  for (std::size_t i = n; i > kTurn; i -= kTurn) store_turn(d + i - kTurn, load_turn(s + i - kTurn));
  store_turn(d, first);
}

// n bytes of a pattern whose period divides every offset used here (1 for
// memset; 4 for memset32, whose n is a multiple of 4).
void fill(Bytes* d, Vector v, std::size_t n) {
  if (n >= kVector) {
    const Turn t = {v, v, v, v};
    if (n > kTurn) {
      for (std::size_t i = 0; n - i > kTurn; i += kTurn) store_turn(d + i, t);
      store_turn(d + n - kTurn, t);
    } else if (n > 2 * kVector) {
      vst1q_u8(d, v);
      vst1q_u8(d + 16, v);
      vst1q_u8(d + n - 32, v);
      vst1q_u8(d + n - 16, v);
    } else {
      vst1q_u8(d, v);
      vst1q_u8(d + n - kVector, v);
    }
    return;
  }
  const std::uint64_t w = vgetq_lane_u64(vreinterpretq_u64_u8(v), 0);
  if (n >= 8) {
    store(d, w);
    store(d + n - 8, w);
  } else if (n >= 4) {
    store(d, static_cast<std::uint32_t>(w));
    store(d + n - 4, static_cast<std::uint32_t>(w));
  } else if (n >= 2) {
    store(d, static_cast<std::uint16_t>(w));
    store(d + n - 2, static_cast<std::uint16_t>(w));
  } else if (n) {
    *d = static_cast<Bytes>(w);
  }
}

}  // namespace

extern "C" void* memset(void* dst, int value, std::size_t n) noexcept {
  check_block(dst, n, true);
  fill(static_cast<Bytes*>(dst), vdupq_n_u8(static_cast<Bytes>(value)), n);
  return dst;
}

extern "C" void* memcpy(void* dst, const void* src, std::size_t n) noexcept {
  check_block(src, n, false);
  check_block(dst, n, true);
  if (n) copy_up(static_cast<Bytes*>(dst), static_cast<const Bytes*>(src), n);
  return dst;
}

namespace strlib {

std::uint32_t* memset32(std::uint32_t* dst, std::int32_t value, std::size_t n) {
  check_block(dst, n * sizeof *dst, true);
  fill(reinterpret_cast<Bytes*>(dst), vreinterpretq_u8_u32(vdupq_n_u32(static_cast<std::uint32_t>(value))),
       n * sizeof *dst);
  return dst;
}

void* memmove(void* dst, const void* src, std::size_t n) {
  check_block(src, n, false);
  check_block(dst, n, true);
  auto* d = static_cast<Bytes*>(dst);
  const auto* s = static_cast<const Bytes*>(src);
  if (!n) return dst;
  if (reinterpret_cast<std::uintptr_t>(d) < reinterpret_cast<std::uintptr_t>(s))
    copy_up(d, s, n);
  else
    copy_down(d, s, n);
  return dst;
}

}  // namespace strlib
