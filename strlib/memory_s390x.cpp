// Block fills and moves on s390x with the processor's storage-to-storage
// move, MVC: up to 256 bytes in one instruction, defined to move one byte at
// a time from the lowest address up, so an overlapping move one byte (or one
// word) up propagates the first byte (or word) through the whole block.
// MVC in 256-byte pieces, the last piece's length set by EXRL, is the shape
// the processor's C library uses for blocks below 64 MiB; MVCLE, the single
// interruptible instruction, runs in slower microcode on real machines.
// The descending move has no such instruction: it is the aligned word pass.
#include "strlib/block_check.h"
#include "strlib/portable_passes.h"
#include "strlib/strlib.h"

using strlib::detail::check_block;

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

// Lowest address first, byte by byte within each piece: right for any
// overlap with d below s, and it propagates a pattern when d is above s by
// the pattern's length. n >= 1.
void copy_up(Bytes* d, const Bytes* s, std::size_t n) {
  for (; n > kPiece; n -= kPiece, d += kPiece, s += kPiece)
    asm volatile("mvc 0(256,%[d]),0(%[s])" : : [d] "a"(d), [s] "a"(s) : "memory");
  move_piece(d, s, n);
}

}  // namespace

extern "C" void* memset(void* dst, int value, std::size_t n) noexcept {
  check_block(dst, n, true);
  auto* d = static_cast<Bytes*>(dst);
  if (!n) return dst;
  *d = static_cast<Bytes>(value);
  if (n > 1) copy_up(d + 1, d, n - 1);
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
  if (!n) return dst;
  *dst = static_cast<std::uint32_t>(value);
  if (n > 1) copy_up(reinterpret_cast<Bytes*>(dst + 1), reinterpret_cast<const Bytes*>(dst), (n - 1) * sizeof *dst);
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
    portable::copy_down(d, s, n);
  return dst;
}

}  // namespace strlib
