// Block fills and moves on 64-bit little-endian POWER (POWER8 and later):
// passes of 128 bytes a turn through eight 16-byte VSX registers, with no
// test per byte. From POWER8 on, little-endian VSX loads and stores of
// normal memory at any address run in the load-store unit itself, so nothing
// is aligned first (aligning the destination would cost a merge of two loads
// per vector, as on POWER7); the ends are covered by overlapping stores of
// the first and last 16 to 128 bytes, whose loads all come before any store
// of the same part.
#include "strlib/block_check.h"
#include "strlib/strlib.h"
#include "strlib/unaligned.h"
#include "strlib/unroll.h"

using strlib::detail::check_block;
using strlib::detail::each;
using strlib::detail::fill_ends;
using strlib::detail::load;
using strlib::detail::move_small;
using strlib::detail::store;

namespace {

using Bytes = unsigned char;
using Vector [[gnu::vector_size(16)]] = unsigned char;
using Words [[gnu::vector_size(16)]] = std::uint64_t;
inline constexpr std::size_t kVector = sizeof(Vector);
// Vectors per loop turn: 128 bytes, one branch per turn. The passes are
// inlined into each routine: a call would cost more than a short block.
inline constexpr std::size_t kVectors = 8;
inline constexpr std::size_t kTurn = kVectors * kVector;
inline constexpr std::ptrdiff_t kStep = kTurn;

// The first and last K vectors of n bytes, all loaded before any is stored.
// Vectors are loaded in place, here and in load_turn, never returned in a
// structure: unoptimised code copies one by a call of memcpy.
template <std::size_t K>
[[gnu::always_inline]] inline void move_ends(Bytes* d, const Bytes* s, std::size_t n) {
  Vector head[K], tail[K];
  each<K>([&](std::size_t i) {
    head[i] = load<Vector>(s + i * kVector);
    tail[i] = load<Vector>(s + n - (K - i) * kVector);
  });
  each<K>([&](std::size_t i) {
    store(d + i * kVector, head[i]);
    store(d + n - (K - i) * kVector, tail[i]);
  });
}

struct Turn {
  Vector v[kVectors];
};
[[gnu::always_inline]] inline void load_turn(Turn& t, const Bytes* p) {
  each<kVectors>([&](std::size_t i) { t.v[i] = load<Vector>(p + i * kVector); });
}
[[gnu::always_inline]] inline void store_turn(Bytes* p, const Turn& t) {
  each<kVectors>([&](std::size_t i) { store(p + i * kVector, t.v[i]); });
}
[[gnu::always_inline]] inline void move_turn(Bytes* d, const Bytes* s) {
  Turn t;
  load_turn(t, s);
  store_turn(d, t);
}

// p + By, added where the compiler cannot follow it: the loops' pointers
// step through it each turn, so that the sixteen accesses of a turn share
// the two pointers and the seven offsets 16 to 112 (POWER8's vector loads
// and stores take a base and an index register, no displacement). Left to
// itself, the compiler gives each access a base register of its own, whose
// setup and the registers saved for it cost more per call than a block of a
// few turns.
template <std::ptrdiff_t By, typename T>
[[gnu::always_inline]] inline T* advance(T* p) {
  T* q;
  asm("addi %0,%1,%2" : "=b"(q) : "b"(p), "n"(By));
  return q;
}

// 1 to 128 bytes: everything is loaded before anything is stored, which is
// right for any overlap.
[[gnu::always_inline]] inline void move_short(Bytes* d, const Bytes* s, std::size_t n) {
  if (n > 4 * kVector) {
    move_ends<4>(d, s, n);
  } else if (n > 2 * kVector) {
    move_ends<2>(d, s, n);
  } else if (n >= kVector) {
    move_ends<1>(d, s, n);
  } else {
    move_small(d, s, n);
  }
}

// Lowest turn first, the last turn loaded before the loop: also right for an
// overlap with d below s, since each turn's stores land below the source
// bytes still to be loaded.
[[gnu::always_inline]] inline void copy_up(Bytes* d, const Bytes* s, std::size_t n) {
  if (n <= kTurn) return move_short(d, s, n);
  Turn last;
  load_turn(last, s + n - kTurn);
  Bytes* const end = d + n - kTurn;
  for (std::size_t turns = (n - 1) / kTurn; turns; --turns) {
    move_turn(d, s);
    d = advance<kStep>(d);
    s = advance<kStep>(s);
  }
  store_turn(end, last);
}

// Highest turn first, the first turn loaded before the loop: right for an
// overlap with d above s.
[[gnu::always_inline]] inline void copy_down(Bytes* d, const Bytes* s, std::size_t n) {
  if (n <= kTurn) return move_short(d, s, n);
  Turn first;
  load_turn(first, s);
  Bytes* const start = d;
  d += n;
  s += n;
  for (std::size_t turns = (n - 1) / kTurn; turns; --turns) {
    d = advance<-kStep>(d);
    s = advance<-kStep>(s);
    move_turn(d, s);
  }
  store_turn(start, first);
}

template <std::size_t K>
[[gnu::always_inline]] inline void fill_vector_ends(Bytes* d, std::size_t n, Vector v) {
  each<K>([&](std::size_t i) {
    store(d + i * kVector, v);
    store(d + n - (K - i) * kVector, v);
  });
}

// n bytes of the 8-byte pattern w, whose period divides every offset used
// here (1 for memset; 4 for memset32, whose n is a multiple of 4).
[[gnu::always_inline]] inline void fill(Bytes* d, std::uint64_t w, std::size_t n) {
  const auto v = reinterpret_cast<Vector>(Words{w, w});
  if (n > kTurn) {
    Turn t;
    each<kVectors>([&](std::size_t i) { t.v[i] = v; });
    Bytes* const end = d + n - kTurn;
    for (std::size_t turns = (n - 1) / kTurn; turns; --turns) {
      store_turn(d, t);
      d = advance<kStep>(d);
    }
    store_turn(end, t);
    return;
  }
  if (n > 4 * kVector) return fill_vector_ends<4>(d, n, v);
  if (n > 2 * kVector) return fill_vector_ends<2>(d, n, v);
  if (n >= kVector) return fill_vector_ends<1>(d, n, v);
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
  fill(static_cast<Bytes*>(dst), static_cast<Bytes>(value) * (~std::uint64_t{0} / 0xff), n);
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
  const auto v = static_cast<std::uint32_t>(value);
  fill(reinterpret_cast<Bytes*>(dst), std::uint64_t{v} << 32 | v, n * sizeof *dst);
  return dst;
}

void* memmove(void* dst, const void* src, std::size_t n) {
  return detail::move_by_direction(dst, src, n, copy_up, copy_down);
}

}  // namespace strlib
