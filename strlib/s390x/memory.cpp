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
#include "strlib/strlib.h"
#include "strlib/unaligned.h"

using strlib::detail::check_block;
using strlib::detail::load;
using strlib::detail::move_small;
using strlib::detail::store;

namespace {

using Bytes = unsigned char;
inline constexpr std::size_t kPiece = 256;

// 1 to 256 bytes: EXRL runs the MVC below it with its length field (the
// length less one) taken from the register.
void move_piece(Bytes* d, const Bytes* s, std::size_t n) {
  asm volatile(
      "exrl %[last],1f\n\t"
      "j 2f\n"
      "1:\tmvc 0(1,%[d]),0(%[s])\n"
      "2:"
      :
      : [d] "a"(d), [s] "a"(s), [last] "a"(n - 1)
      : "memory");
}

// More than one piece; returns result. The loop is a call of its own, ended
// by a jump from the routine, so that a block of one piece sets up no frame
// and saves no registers for it.
[[gnu::noinline]] void* copy_pieces(Bytes* d, const Bytes* s, std::size_t n, void* result) {
  for (std::size_t whole = (n - 1) / kPiece; whole; --whole, d += kPiece, s += kPiece)
    asm volatile("mvc 0(256,%[d]),0(%[s])" : : [d] "a"(d), [s] "a"(s) : "memory");
  move_piece(d, s, (n - 1) % kPiece + 1);
  return result;
}

// n bytes (0 included), lowest address first, byte by byte within each
// piece: right for any overlap with d below s, and it propagates a pattern
// when d is above s by the pattern's length. Returns result. A piece of 1 to
// 256 bytes is the first test, as one unsigned comparison.
[[gnu::always_inline]] inline void* copy_up(Bytes* d, const Bytes* s, std::size_t n, void* result) {
  if (n - 1 < kPiece) {
    move_piece(d, s, n);
    return result;
  }
  return n ? copy_pieces(d, s, n, result) : result;
}

// Highest address first, the first word loaded before any store: right for
// an overlap with d above s, since each store lands above the source bytes
// still to be loaded. n >= 1.
void copy_down(Bytes* d, const Bytes* s, std::size_t n) {
  using Word = std::uint64_t;
  constexpr std::size_t kWord = sizeof(Word);
  if (n < kWord) return move_small(d, s, n);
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
}

}  // namespace

namespace strlib {

void* memset(void* dst, int value, std::size_t n) {
  check_block(dst, n, true);
  auto* d = static_cast<Bytes*>(dst);
  if (!n) return dst;
  *d = static_cast<Bytes>(value);
  return copy_up(d + 1, d, n - 1, dst);
}

void* memcpy(void* dst, const void* src, std::size_t n) {
  check_block(src, n, false);
  check_block(dst, n, true);
  return copy_up(static_cast<Bytes*>(dst), static_cast<const Bytes*>(src), n, dst);
}

std::uint32_t* memset32(std::uint32_t* dst, std::int32_t value, std::size_t n) {
  check_block(dst, n * sizeof *dst, true);
  if (!n) return dst;
  *dst = static_cast<std::uint32_t>(value);
  copy_up(reinterpret_cast<Bytes*>(dst + 1), reinterpret_cast<const Bytes*>(dst), (n - 1) * sizeof *dst, dst);
  return dst;
}

void* memmove(void* dst, const void* src, std::size_t n) {
  return detail::move_by_direction(
      dst, src, n, [](Bytes* d, const Bytes* s, std::size_t k) { copy_up(d, s, k, d); }, copy_down);
}

}  // namespace strlib
