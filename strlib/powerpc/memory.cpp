// Block fills and moves on 64-bit little-endian POWER (POWER8 and later): the
// vector passes (vector_passes.h) through the sixteen-byte VSX registers.
// From POWER8 on, little-endian VSX loads and stores of normal memory at any
// address run in the load-store unit itself, so nothing is aligned first
// (aligning the destination would cost a merge of two loads per vector, as
// on POWER7).
#include "strlib/local_names.h"
#include "strlib/object.h"
#include "strlib/strlib.h"
#include "strlib/unaligned.h"
#include "strlib/vector_passes.h"

namespace {

using strlib::vector::Bytes;
using strlib::vector::kTurn;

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

struct Vsx {
  using Vector [[gnu::vector_size(16)]] = unsigned char;
  static constexpr bool kCountTurns = true;
  static Vector load(const Bytes* p) { return strlib::detail::load<Vector>(p); }
  static void store(Bytes* p, Vector v) { strlib::detail::store(p, v); }
  template <typename T>
  static T* up(T* p) {
    return advance<static_cast<std::ptrdiff_t>(kTurn)>(p);
  }
  template <typename T>
  static T* down(T* p) {
    return advance<-static_cast<std::ptrdiff_t>(kTurn)>(p);
  }
};

using Words [[gnu::vector_size(16)]] = std::uint64_t;
// The vector of two 8-byte words w.
inline Vsx::Vector repeat(std::uint64_t w) { return reinterpret_cast<Vsx::Vector>(Words{w, w}); }

}  // namespace

namespace strlib {

#if STRLIB_OBJECT(memset)
void* memset(void* dst, int value, std::size_t n) {
  // The byte splatted in the vector register (two instructions) rather than
  // multiplied out in a general one first (five, and two more to move it).
  return vector::fill<Vsx>(dst, Vsx::Vector{} + static_cast<Bytes>(value), n);
}
#endif

#if STRLIB_OBJECT(memcpy)
void* memcpy(void* dst, const void* src, std::size_t n) { return vector::copy<Vsx>(dst, src, n); }
#endif

#if STRLIB_OBJECT(memset32)
std::uint32_t* memset32(std::uint32_t* dst, std::int32_t value, std::size_t n) {
  const auto v = static_cast<std::uint32_t>(value);
  return vector::fill32<Vsx>(dst, repeat(std::uint64_t{v} << 32 | v), n);
}
#endif

#if STRLIB_OBJECT(memmove)
void* memmove(void* dst, const void* src, std::size_t n) { return vector::move<Vsx>(dst, src, n); }
#endif

}  // namespace strlib

STRLIB_LOCAL_BLOCK_NAMES
