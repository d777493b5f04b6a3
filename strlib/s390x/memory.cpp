// Block fills and moves on s390x with the processor's storage-to-storage
// move, MVC: up to 256 bytes in one instruction, defined to move one byte at
// a time from the lowest address up, so an overlapping move one byte (or one
// word) up propagates the first byte (or word) through the whole block.
// MVC in 256-byte pieces, the last piece's length set by EXRL, is the shape
// the processor's C library uses for blocks below 64 MiB; MVCLE, the single
// interruptible instruction, runs in slower microcode on real machines.
// The descending move has no such instruction: it is a pass of 8-byte words
// from the end; s390x reads and writes misaligned words at full speed.
#include "strlib/block_check.h"
#include "strlib/local_names.h"
#include "strlib/object.h"
#include "strlib/strlib.h"
#include "strlib/unaligned.h"

using strlib::detail::check_block;
using strlib::detail::load;
using strlib::detail::move_small;
using strlib::detail::store;

// Named, not anonymous: the passes that are calls of their own have one
// copy in a program, however many of the routines' objects call them
// (object.h).
namespace strlib::s390x {

using Bytes = unsigned char;
inline constexpr std::size_t kPiece = 256;

// last + 1 bytes, 1 to 256: EXRL runs the MVC with its length field (the
// length less one) taken from the register's lowest byte, the rest of which
// it ignores. The MVC itself lies in a section of its own, out of the way, so
// that the path through is EXRL alone, with no jump over the instruction it
// runs.
[[gnu::always_inline]] inline void move_piece(Bytes* d, const Bytes* s, std::size_t last) {
  asm volatile(
      "exrl %[last],.Lwrenfold_mvc%=\n\t"
      ".pushsection .text.wrenfold_exrl,\"ax\",@progbits\n\t"
      ".balign 2\n"
      ".Lwrenfold_mvc%=:\tmvc 0(1,%[d]),0(%[s])\n\t"
      ".popsection"
      :
      : [d] "a"(d), [s] "a"(s), [last] "a"(last)
      : "memory");
}

// n > 256 bytes, lowest address first, byte by byte within each piece: right
// for any overlap with d below s, and it propagates a pattern when d is above
// s by the pattern's length. The whole pieces' loop is written out: the
// compiler's keeps a second pair of pointers and saves registers for them.
[[gnu::always_inline]] inline void move_pieces(Bytes* d, const Bytes* s, std::size_t n) {
  const std::size_t last = n - 1;
  std::size_t whole;
  asm volatile(
      "srlg %[whole],%[last],8\n"
      "1:\tmvc 0(256,%[d]),0(%[s])\n\t"
      "la %[d],256(%[d])\n\t"
      "la %[s],256(%[s])\n\t"
      "brctg %[whole],1b"
      : [d] "+a"(d), [s] "+a"(s), [whole] "=&d"(whole)
      : [last] "d"(last)
      : "cc", "memory");
  move_piece(d, s, last);
}

// n bytes, 0 or more than 256, as move_pieces; returns d. The loop is a
// call of its own, reached by a jump from the routines, so that a block of one piece
// sets up no frame and saves no registers for it.
[[gnu::noinline]] STRLIB_HIDDEN inline Bytes* copy_pieces(Bytes* d, const Bytes* s, std::size_t n) {
  if (n) move_pieces(d, s, n);
  return d;
}

// n bytes, 0 included, as move_pieces; returns d. A block of 1 to 256 bytes
// is the first test, as one unsigned comparison.
[[gnu::always_inline]] inline Bytes* copy_up(Bytes* d, const Bytes* s, std::size_t n) {
  if (n - 1 < kPiece) {
    move_piece(d, s, n - 1);
    return d;
  }
  return copy_pieces(d, s, n);
}

// n bytes of value, 0 or more than 257, as memset's long path: the first
// byte stored, the rest propagated from it. Returns d.
[[gnu::noinline]] STRLIB_HIDDEN inline Bytes* fill_pieces(Bytes* d, int value, std::size_t n) {
  if (n) {
    *d = static_cast<Bytes>(value);
    move_pieces(d + 1, d, n - 1);
  }
  return d;
}

// Highest address first, the first word loaded before any store: right for
// an overlap with d above s, since each store lands above the source bytes
// still to be loaded. n bytes, 0 included; returns d.
[[gnu::noinline]] STRLIB_HIDDEN inline Bytes* copy_down(Bytes* d, const Bytes* s, std::size_t n) {
  using Word = std::uint64_t;
  constexpr std::size_t kWord = sizeof(Word);
  if (n < kWord) {
    if (n) move_small(d, s, n);
    return d;
  }
  const Word first = load<Word>(s);
  std::size_t i = n;
  for (; i > 4 * kWord; i -= 4 * kWord) {
    const Word w0 = load<Word>(s + i - kWord), w1 = load<Word>(s + i - 2 * kWord);
    const Word w2 = load<Word>(s + i - 3 * kWord), w3 = load<Word>(s + i - 4 * kWord);
    store(d + i - kWord, w0);
    store(d + i - 2 * kWord, w1);
    store(d + i - 3 * kWord, w2);
    store(d + i - 4 * kWord, w3);
  }
  for (; i > kWord; i -= kWord) store(d + i - kWord, load<Word>(s + i - kWord));
  store(d, first);
  return d;
}

}  // namespace strlib::s390x

using namespace strlib::s390x;

namespace strlib {

// 2 to 257 bytes are the first byte and one MVC that propagates it, from d
// to d + 1. The test and the fill are written out: the compiler's copies d
// to a second register for the MVC, and saves a register in a floating-point
// one on every call once the test for 1 byte follows.
#if STRLIB_OBJECT(memset)
void* memset(void* dst, int value, std::size_t n) {
  check_block(dst, n, true);
  auto* d = static_cast<Bytes*>(dst);
  asm goto(
      "aghik %%r1,%[n],-2\n\t"
      "clgfi %%r1,255\n\t"
      "jh %l[other]\n\t"
      "stc %[value],0(%[d])\n\t"
      "exrl %%r1,.Lwrenfold_fill%=\n\t"
      ".pushsection .text.wrenfold_exrl,\"ax\",@progbits\n\t"
      ".balign 2\n"
      ".Lwrenfold_fill%=:\tmvc 1(1,%[d]),0(%[d])\n\t"
      ".popsection"
      :
      : [d] "a"(d), [value] "d"(value), [n] "d"(n)
      : "r1", "cc", "memory"
      : other);
  return dst;
other:
  if (n == 1) {
    *d = static_cast<Bytes>(value);
    return dst;
  }
  return fill_pieces(d, value, n);
}
#endif

#if STRLIB_OBJECT(memcpy)
void* memcpy(void* dst, const void* src, std::size_t n) {
  check_block(src, n, false);
  check_block(dst, n, true);
  return copy_up(static_cast<Bytes*>(dst), static_cast<const Bytes*>(src), n);
}
#endif

#if STRLIB_OBJECT(memset32)
std::uint32_t* memset32(std::uint32_t* dst, std::int32_t value, std::size_t n) {
  check_block(dst, n * sizeof *dst, true);
  if (!n) return dst;
  *dst = static_cast<std::uint32_t>(value);
  copy_up(reinterpret_cast<Bytes*>(dst + 1), reinterpret_cast<const Bytes*>(dst), (n - 1) * sizeof *dst);
  return dst;
}
#endif

// The shape of move_by_direction, written out so that each direction ends in
// a jump to its pass (or the one MVC), which returns the destination itself:
// no frame is set up and no register saved for the other direction. MVC's
// ascending move is right whenever the destination does not start inside
// the source (d - s >= n, unsigned): the descending word pass is left for a
// destination above the source that overlaps it.
#if STRLIB_OBJECT(memmove)
void* memmove(void* dst, const void* src, std::size_t n) {
  check_block(src, n, false);
  check_block(dst, n, true);
  auto* d = static_cast<Bytes*>(dst);
  const auto* s = static_cast<const Bytes*>(src);
  // The test is written out: the compiler's compares and branches in two
  // instructions where one (CLGRJ) does both.
  asm goto(
      "sgrk %%r0,%[d],%[s]\n\t"
      "clgrjl %%r0,%[n],%l[down]"
      :
      : [d] "d"(d), [s] "d"(s), [n] "d"(n)
      : "r0", "cc"
      : down);
  return copy_up(d, s, n);
down:
  return copy_down(d, s, n);
}
#endif

}  // namespace strlib

STRLIB_LOCAL_BLOCK_NAMES
