// Block fills and moves as passes of 128 bytes a turn through eight 16-byte
// vector registers, with no test per byte, for processors whose vector loads
// and stores run at full speed at any address: nothing is aligned first, and
// the ends are covered by overlapping stores of the first and last 16 to 128
// bytes, whose loads all come before any store of the same part.
//
// A processor's means M supply what differs from one to another:
//   M::Vector               a 16-byte vector register's type;
//   M::load(p), M::store(p, v)
//                           one vector at any address;
//   M::up(p), M::down(p)    p one turn (kTurn bytes) higher or lower, for
//                           the loops' pointers, which step once per turn.
//   M::kCountTurns          whether the fill's loop counts its turns, where
//                           a counted-loop branch (POWER's bdnz) costs
//                           nothing per turn, or compares its pointer with
//                           the last turn's, which needs no count set up.
// The passes are inlined into each routine: a call would cost more than a
// short block. fill, fill32, copy and move are whole routines, their range
// checks included.
#pragma once

#include <cstddef>
#include <cstdint>

#include "strlib/block_check.h"
#include "strlib/unaligned.h"
#include "strlib/unroll.h"

namespace strlib::vector {

using Bytes = unsigned char;
inline constexpr std::size_t kVector = 16;
// Vectors per loop turn: 128 bytes, one branch per turn.
inline constexpr std::size_t kVectors = 8;
inline constexpr std::size_t kTurn = kVectors * kVector;

// Vectors are loaded in place, here and in load_turn, never returned in a
// structure: unoptimised code copies one by a call of memcpy.
template <typename M>
struct Turn {
  typename M::Vector v[kVectors];
};
template <typename M>
[[gnu::always_inline]] inline void load_turn(Turn<M>& t, const Bytes* p) {
  detail::each<kVectors>([&](std::size_t i) { t.v[i] = M::load(p + i * kVector); });
}
template <typename M>
[[gnu::always_inline]] inline void store_turn(Bytes* p, const Turn<M>& t) {
  detail::each<kVectors>([&](std::size_t i) { M::store(p + i * kVector, t.v[i]); });
}

// p, through a step the compiler cannot see into. Each of the copy's paths
// passes its source through it first: otherwise the compiler loads the
// vectors that several paths share before the tests that choose between
// them, and a path that does not need them pays for them.
template <typename T>
[[gnu::always_inline]] inline T* opaque(T* p) {
  asm("" : "+r"(p));
  return p;
}

// The first and last K vectors of n bytes, all loaded before any is stored.
template <typename M, std::size_t K>
[[gnu::always_inline]] inline void move_ends(Bytes* d, const Bytes* s, std::size_t n) {
  typename M::Vector head[K], tail[K];
  detail::each<K>([&](std::size_t i) {
    head[i] = M::load(s + i * kVector);
    tail[i] = M::load(s + n - (K - i) * kVector);
  });
  detail::each<K>([&](std::size_t i) {
    M::store(d + i * kVector, head[i]);
    M::store(d + n - (K - i) * kVector, tail[i]);
  });
}

// 0 to 32 bytes, the calls most programs make, first and with the fewest
// tests: two vectors from each end, or the words of move_tiny.
template <typename M>
[[gnu::always_inline]] inline void move_upto32(Bytes* d, const Bytes* s, std::size_t n) {
  if (n >= kVector) return move_ends<M, 1>(d, s, n);
  detail::move_tiny(d, s, n);
}

// 33 to 128 bytes: everything is loaded before anything is stored, which is
// right for any overlap.
template <typename M>
[[gnu::always_inline]] inline void move_33to128(Bytes* d, const Bytes* s, std::size_t n) {
  s = opaque(s);
  if (n > 4 * kVector)
    move_ends<M, 4>(d, s, n);
  else
    move_ends<M, 2>(d, s, n);
}

// More than 128 bytes, lowest turn first, the last turn loaded before the
// loop: also right for an overlap with d below s, since each turn's stores
// land below the source bytes still to be loaded.
template <typename M>
[[gnu::always_inline]] inline void copy_up_long(Bytes* d, const Bytes* s, std::size_t n) {
  s = opaque(s);
  Turn<M> t;
  load_turn(t, s + n - kTurn);
  Bytes* const end = d + n - kTurn;
  for (std::size_t turns = (n - 1) / kTurn; turns; --turns) {
    Turn<M> u;
    load_turn(u, s);
    store_turn(d, u);
    d = M::up(d);
    s = M::up(s);
  }
  store_turn(end, t);
}

// More than 128 bytes, highest turn first, the first turn loaded before the
// loop: right for an overlap with d above s.
template <typename M>
[[gnu::always_inline]] inline void copy_down_long(Bytes* d, const Bytes* s, std::size_t n) {
  s = opaque(s);
  Turn<M> t;
  load_turn(t, s);
  Bytes* const start = d;
  d += n;
  s += n;
  for (std::size_t turns = (n - 1) / kTurn; turns; --turns) {
    d = M::down(d);
    s = M::down(s);
    Turn<M> u;
    load_turn(u, s);
    store_turn(d, u);
  }
  store_turn(start, t);
}

template <typename M, std::size_t K>
[[gnu::always_inline]] inline void fill_ends(Bytes* d, std::size_t n, typename M::Vector v) {
  detail::each<K>([&](std::size_t i) {
    M::store(d + i * kVector, v);
    M::store(d + n - (K - i) * kVector, v);
  });
}

// n bytes of v, a pattern whose period divides every offset used here (1 for
// memset; 4 for memset32, whose n is a multiple of 4).
template <typename M>
[[gnu::always_inline]] inline void fill_pattern(Bytes* d, typename M::Vector v, std::size_t n) {
  if (n <= 2 * kVector) [[likely]] {
    if (n >= kVector) return fill_ends<M, 1>(d, n, v);
    using Words [[gnu::vector_size(kVector)]] = std::uint64_t;
    return detail::fill_tiny(d, n, reinterpret_cast<Words>(v)[0]);
  }
  if (n > kTurn) {
    Turn<M> t;
    detail::each<kVectors>([&](std::size_t i) { t.v[i] = v; });
    Bytes* const end = d + n - kTurn;
    if constexpr (M::kCountTurns) {
      for (std::size_t turns = (n - 1) / kTurn; turns; --turns) {
        store_turn(d, t);
        d = M::up(d);
      }
    } else {
      do {
        store_turn(d, t);
        d = M::up(d);
      } while (d < end);
    }
    store_turn(end, t);
    return;
  }
  if (n > 4 * kVector) return fill_ends<M, 4>(d, n, v);
  fill_ends<M, 2>(d, n, v);
}

// memset and memset32, given the vector of their value: v repeats the byte,
// or the 32-bit word.
template <typename M>
[[gnu::always_inline]] inline void* fill(void* dst, typename M::Vector v, std::size_t n) {
  detail::check_block(dst, n, true);
  fill_pattern<M>(static_cast<Bytes*>(dst), v, n);
  return dst;
}
template <typename M>
[[gnu::always_inline]] inline std::uint32_t* fill32(std::uint32_t* dst, typename M::Vector v, std::size_t n) {
  detail::check_block(dst, n * sizeof *dst, true);
  fill_pattern<M>(reinterpret_cast<Bytes*>(dst), v, n * sizeof *dst);
  return dst;
}

// n bytes by size: the tests come in the order of the calls' sizes, and
// only a block of more than 128 bytes, moved by longer(d, s, n), has a
// direction: the shorter ones load everything before they store anything.
template <typename M, typename Longer>
[[gnu::always_inline]] inline void* move_by_size(void* dst, const void* src, std::size_t n, Longer longer) {
  detail::check_block(src, n, false);
  detail::check_block(dst, n, true);
  auto* d = static_cast<Bytes*>(dst);
  const auto* s = static_cast<const Bytes*>(src);
  if (n <= 2 * kVector) [[likely]]
    move_upto32<M>(d, s, n);
  else if (n <= kTurn)
    move_33to128<M>(d, s, n);
  else
    longer(d, s, n);
  return dst;
}

// memcpy and memmove.
template <typename M>
[[gnu::always_inline]] inline void* copy(void* dst, const void* src, std::size_t n) {
  return move_by_size<M>(dst, src, n, copy_up_long<M>);
}
// A longer block by its direction. A function, not a lambda: GCC left the
// lambda out of line, a call with a frame of its own.
template <typename M>
[[gnu::always_inline]] inline void move_long(Bytes* d, const Bytes* s, std::size_t n) {
  if (reinterpret_cast<std::uintptr_t>(d) < reinterpret_cast<std::uintptr_t>(s))
    copy_up_long<M>(d, s, n);
  else
    copy_down_long<M>(d, s, n);
}
template <typename M>
[[gnu::always_inline]] inline void* move(void* dst, const void* src, std::size_t n) {
  return move_by_size<M>(dst, src, n, move_long<M>);
}

}  // namespace strlib::vector
