#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "strlib/strlib.h"
#include "strlib/unit_choice.h"
#include "tests/strlib/block_routines.h"
#include "tests/support/guard_page.h"

#ifdef STRLIB_UNIT_CHOSEN
#include <sys/auxv.h>
#endif

namespace {

using Bytes = std::vector<unsigned char>;

using block_routines::kRoutines;
using block_routines::Routines;

class Blocks : public testing::TestWithParam<Routines> {};

INSTANTIATE_TEST_SUITE_P(Each, Blocks, testing::ValuesIn(kRoutines), block_routines::name_of);

// A buffer with a distinct byte everywhere, so a stray or missing write shows.
Bytes patterned(std::size_t n, unsigned seed = 1) {
  Bytes b(n);
  // Since 37 is odd, no value repeats within 256 consecutive bytes; a longer buffer repeats with
  // that period. With seed 1 the bytes begin 1, 38, 75.
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(i * 37 + seed);
  return b;
}

using block_routines::FillCase;
using block_routines::kFillCases;
using block_routines::kMargin;
using block_routines::kMaxLen;
using block_routines::kOffsets;

// The expected buffer is copied before the call, so a write into either margin shows as a
// difference just as a missing byte inside the block does.
TEST_P(Blocks, MemsetFillsExactlyTheBlockWithTheLowByte) {
  for (const FillCase& c : kFillCases) {
    for (std::size_t off = 0; off < kOffsets; ++off) {
      for (std::size_t n = 0; n <= kMaxLen; ++n) {
        Bytes actual = patterned(kMargin + off + n + kMargin);
        Bytes expected = actual;
        // The case carries the full int and the byte it must leave separately, because memset
        // stores the value converted to unsigned char: 0x15a, for example, stores 0x5a.
        for (std::size_t i = 0; i < n; ++i) expected[kMargin + off + i] = c.byte;
        unsigned char* dst = actual.data() + kMargin + off;
        // ASSERT rather than EXPECT ends the test at the first failing combination, so one broken
        // routine does not report thousands of them.
        ASSERT_EQ(GetParam().memset(dst, c.value, n), dst);
        ASSERT_EQ(actual, expected) << "value " << c.value << " offset " << off << " length " << n;
      }
    }
  }
}

TEST_P(Blocks, Memset32StoresAllFourBytesOfTheValueInTheMachinesOrder) {
  constexpr std::int32_t kValue = 0x11223344;
  // Taking the expected bytes from the value's own representation keeps the test independent of
  // byte order: 44 33 22 11 on a little-endian machine, 11 22 33 44 on a big-endian one.
  const auto value = std::bit_cast<std::array<unsigned char, 4>>(kValue);
  std::uint32_t words[5] = {7, 7, 7, 7, 7};
  const auto outside = std::bit_cast<std::array<unsigned char, 4>>(words[0]);
  EXPECT_EQ(GetParam().memset32(words + 1, kValue, 3), words + 1);
  const auto bytes = std::bit_cast<std::array<unsigned char, 20>>(words);
  for (int i = 0; i < 20; ++i) {
    // The three words filled start at words + 1 and so cover bytes 4 to 15; the first and last
    // words must keep their 7.
    const bool inside = i >= 4 && i < 16;
    EXPECT_EQ(bytes[i], (inside ? value : outside)[i % 4]) << i;
  }
}

TEST_P(Blocks, Memset32FillsExactlyCountWords) {
  // 0x41 and INT32_MIN have bytes that differ from one another, so a routine that spread only the
  // low byte would fail: 0x41 would become 0x41414141.
  for (std::int32_t value : {-1, 0, 0x41, INT32_MIN}) {
    for (std::size_t off = 0; off < 4; ++off) {
      for (std::size_t n = 0; n <= kMaxLen / 4; ++n) {
        // Four guard words stand on each side, and the offset of 0 to 3 words moves the
        // destination in steps of 4 bytes, through the word-aligned positions of a 16-byte vector.
        std::vector<std::uint32_t> actual(4 + off + n + 4);
        std::iota(actual.begin(), actual.end(), 0xabc00u);
        std::vector<std::uint32_t> expected = actual;
        for (std::size_t i = 0; i < n; ++i) expected[4 + off + i] = static_cast<std::uint32_t>(value);
        std::uint32_t* dst = actual.data() + 4 + off;
        ASSERT_EQ(GetParam().memset32(dst, value, n), dst);
        ASSERT_EQ(actual, expected) << "value " << value << " offset " << off << " count " << n;
      }
    }
  }
}

TEST_P(Blocks, MemcpyCopiesExactlyTheBlock) {
  // The different seed makes the source differ from the destination pattern at equal indexes, and
  // the extra kOffsets bytes leave room for the longest copy from the last offset.
  const Bytes source = patterned(kOffsets + kMaxLen, 101);
  for (std::size_t src_off = 0; src_off < kOffsets; ++src_off) {
    for (std::size_t dst_off = 0; dst_off < kOffsets; ++dst_off) {
      for (std::size_t n = 0; n <= kMaxLen; ++n) {
        Bytes actual = patterned(kMargin + dst_off + n + kMargin);
        Bytes expected = actual;
        for (std::size_t i = 0; i < n; ++i) expected[kMargin + dst_off + i] = source[src_off + i];
        unsigned char* dst = actual.data() + kMargin + dst_off;
        ASSERT_EQ(GetParam().memcpy(dst, source.data() + src_off, n), dst);
        ASSERT_EQ(actual, expected) << "source offset " << src_off << " destination offset " << dst_off << " length "
                                    << n;
      }
    }
  }
}

// Source and destination each start anywhere in the first 48 bytes and the length is at most 48,
// so a block ends by byte 96, which is the 2 * kSpan between the margins.
TEST_P(Blocks, MemmoveEveryOverlapEndsWithTheSourceAsItWas) {
  constexpr std::size_t kSpan = 48;
  for (std::size_t src = 0; src <= kSpan; ++src) {
    for (std::size_t dst = 0; dst <= kSpan; ++dst) {
      for (std::size_t n = 0; n <= kSpan; ++n) {
        Bytes actual = patterned(kMargin + 2 * kSpan + kMargin);
        Bytes expected = actual;
        const unsigned char* from = actual.data() + kMargin + src;
        // The source is saved first because the destination may overlap it; the move must act as
        // though it went through such a copy.
        const Bytes before(from, from + n);
        for (std::size_t i = 0; i < n; ++i) expected[kMargin + dst + i] = before[i];
        unsigned char* d = actual.data() + kMargin + dst;
        ASSERT_EQ(GetParam().memmove(d, actual.data() + kMargin + src, n), d);
        ASSERT_EQ(actual, expected) << "source " << src << " destination " << dst << " length " << n;
      }
    }
  }
}

TEST_P(Blocks, MemmoveOverlappingExamples) {
  struct Case {
    std::size_t from, to, n;
    const char* result;
  };
  // The first case needs a descending copy: moving "abcdef" up by 2 in ascending byte order would
  // reread bytes already written and give "abababab". The second is the mirror case, the third
  // moves a block onto itself and the last has no length.
  const Case cases[] = {{0, 2, 6, "ababcdef"}, {2, 0, 6, "cdefghgh"}, {3, 3, 5, "abcdefgh"}, {0, 1, 0, "abcdefgh"}};
  for (const Case& c : cases) {
    char buf[9] = "abcdefgh";
    EXPECT_EQ(GetParam().memmove(buf + c.to, buf + c.from, c.n), buf + c.to);
    EXPECT_STREQ(buf, c.result);
  }
}

// Overlaps at the distances of block_cases.h, over lengths of several turns,
// and at several source alignments.
TEST_P(Blocks, MemmoveOverlapsAtEveryDistanceThatMatters) {
  std::vector<std::ptrdiff_t> distances;
  for (std::ptrdiff_t d : block_routines::kMoveDistances) {
    distances.push_back(d);
    // Each distance is tried both ways, with the destination above the source and below it,
    // because the safe copying direction differs.
    distances.push_back(-d);
  }
  constexpr std::size_t kFar = block_routines::kFarthestMove;
  // A margin, the farthest distance down, the alignment, the farthest up, the length and a margin.
  constexpr std::size_t kRoom = kMargin + kFar + 8 + kFar + kMaxLen + kMargin;
  for (std::size_t align : block_routines::kMoveAlignments) {
    for (const std::ptrdiff_t distance : distances) {
      for (std::size_t n = 0; n <= kMaxLen; ++n) {
        Bytes actual = patterned(kRoom);
        // Starting kFar beyond the margin keeps the destination inside the buffer even at the
        // farthest negative distance.
        const std::size_t src = kMargin + kFar + align;
        const auto dst = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(src) + distance);
        Bytes expected = actual;
        // Reading from actual is sound here because the move has not run yet; reading from
        // expected would pick up bytes this loop has already replaced.
        for (std::size_t i = 0; i < n; ++i) expected[dst + i] = actual[src + i];
        ASSERT_EQ(GetParam().memmove(actual.data() + dst, actual.data() + src, n), actual.data() + dst);
        ASSERT_EQ(actual, expected) << "alignment " << align << " distance " << distance << " length " << n;
      }
    }
  }
}

// Every overlap nearer than the 32-byte turns of the multiple-word passes,
// and a little beyond, in both directions and at every source alignment, over
// lengths from 0 to several turns with every tail.
TEST_P(Blocks, MemmoveEveryNearOverlapOverSeveralTurns) {
  constexpr std::ptrdiff_t kNear = 40;
  constexpr std::size_t kLongest = 140;
  // At the extremes, alignment 3, distance 40 and length 140, the destination ends 223 bytes after
  // the first margin, within the 224 allowed for.
  constexpr std::size_t kRoom = kMargin + kNear + 4 + kNear + kLongest + kMargin;
  for (std::size_t align = 0; align < 4; ++align) {
    for (std::ptrdiff_t distance = -kNear; distance <= kNear; ++distance) {
      for (std::size_t n = 0; n <= kLongest; ++n) {
        Bytes actual = patterned(kRoom);
        const std::size_t src = kMargin + kNear + align;
        const auto dst = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(src) + distance);
        Bytes expected = actual;
        for (std::size_t i = 0; i < n; ++i) expected[dst + i] = actual[src + i];
        ASSERT_EQ(GetParam().memmove(actual.data() + dst, actual.data() + src, n), actual.data() + dst);
        ASSERT_EQ(actual, expected) << "alignment " << align << " distance " << distance << " length " << n;
      }
    }
  }
}

// Blocks that start at the first readable byte after an inaccessible page
// (at each alignment) or end at the last one before another: a pass that
// reads or writes a word or vector beyond its block faults.
TEST_P(Blocks, NoAccessOutsideTheBlock) {
  // Two separate guarded regions let the source lie against one boundary while the destination
  // lies against another.
  support::GuardPage one;
  support::GuardPage two;
  const Bytes pattern = patterned(kMaxLen + 16, 7);
  const Routines& r = GetParam();
  for (std::size_t n = 0; n <= kMaxLen; ++n) {
    SCOPED_TRACE(n);
    // k sets the alignment of the blocks at the start of a region; those at the end are aligned by
    // the length, since they must finish exactly at the boundary.
    for (std::size_t k = 0; k < 16; ++k) {
      auto* src_at_start = reinterpret_cast<unsigned char*>(one.begin()) + k;
      auto* dst_at_end = reinterpret_cast<unsigned char*>(two.end()) - n;
      for (std::size_t i = 0; i < n; ++i) src_at_start[i] = pattern[i];
      ASSERT_EQ(r.memcpy(dst_at_end, src_at_start, n), dst_at_end);
      ASSERT_TRUE(std::equal(dst_at_end, dst_at_end + n, pattern.begin())) << k;
      auto* src_at_end = reinterpret_cast<unsigned char*>(one.end()) - n;
      auto* dst_at_start = reinterpret_cast<unsigned char*>(two.begin()) + k;
      for (std::size_t i = 0; i < n; ++i) src_at_end[i] = pattern[i];
      ASSERT_EQ(r.memmove(dst_at_start, src_at_end, n), dst_at_start);
      ASSERT_TRUE(std::equal(dst_at_start, dst_at_start + n, pattern.begin())) << k;
      // The two moves after the checked one cover the remaining edges: reading and writing at an
      // end, then reading from a start. Only their returned pointers are checked, as the aim is to
      // provoke a fault.
      ASSERT_EQ(r.memmove(src_at_end, dst_at_end, n), src_at_end);
      ASSERT_EQ(r.memmove(dst_at_end, dst_at_start, n), dst_at_end);
      ASSERT_EQ(r.memset(dst_at_start, 0x5a, n), dst_at_start);
      ASSERT_EQ(r.memset(dst_at_end, 0x5a, n), dst_at_end);
      ASSERT_TRUE(std::all_of(dst_at_end, dst_at_end + n, [](unsigned char b) { return b == 0x5a; })) << k;
    }
    // The count is in words and rounds down, so lengths 4 to 7 all store one word. Counting back
    // from the end in whole words keeps the pointer aligned.
    auto* words_at_end = reinterpret_cast<std::uint32_t*>(two.end()) - n / 4;
    auto* words_at_start = reinterpret_cast<std::uint32_t*>(one.begin() + 4);
    ASSERT_EQ(r.memset32(words_at_end, 9, n / 4), words_at_end);
    ASSERT_EQ(r.memset32(words_at_start, 9, n / 4), words_at_start);
  }
}

// Lengths around every multiple of 64 bytes up to 1088 and around 4 KiB:
// NEON's 64-byte turns, and several whole strips of the vector extension at
// VLEN 128 and 256 (128 and 256 bytes), each with the last one stored over
// the one before it. Every routine, at several alignments, memmove at the
// overlaps around a turn and a strip either way, and blocks against a guard
// page at either end.
TEST_P(Blocks, LongBlocksAroundEveryTurnAndStrip) {
  std::vector<std::size_t> lengths = {4095, 4096, 4097};
  for (std::size_t m = 1; m <= 17; ++m) {
    for (std::size_t n : {m * 64 - 1, m * 64, m * 64 + 1}) lengths.push_back(n);
  }
  constexpr std::size_t kLongest = 4097;
  constexpr std::ptrdiff_t kDistances[] = {1, 63, 64, 65, 127, 128, 129, 255, 256, 257, 512};
  constexpr std::size_t kFar = 512;
  const Routines& r = GetParam();
  const Bytes source = patterned(kLongest + 8, 3);
  for (const std::size_t n : lengths) {
    for (const std::size_t off : {0, 1, 3, 7}) {
      Bytes copied = patterned(kMargin + off + n + kMargin);
      Bytes filled = copied;
      Bytes expected_copy = copied;
      Bytes expected_fill = copied;
      for (std::size_t i = 0; i < n; ++i) {
        expected_copy[kMargin + off + i] = source[(off + 5) % 8 + i];
        expected_fill[kMargin + off + i] = 0xa5;
      }
      ASSERT_EQ(r.memcpy(copied.data() + kMargin + off, source.data() + (off + 5) % 8, n),
                copied.data() + kMargin + off);
      ASSERT_EQ(copied, expected_copy) << "memcpy offset " << off << " length " << n;
      ASSERT_EQ(r.memset(filled.data() + kMargin + off, 0x1a5, n), filled.data() + kMargin + off);
      ASSERT_EQ(filled, expected_fill) << "memset offset " << off << " length " << n;
      for (const std::ptrdiff_t distance : kDistances) {
        for (const std::ptrdiff_t way : {-1, 1}) {
          Bytes actual = patterned(kMargin + kFar + off + n + kFar + kMargin);
          const std::size_t src = kMargin + kFar + off;
          const auto dst = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(src) + way * distance);
          Bytes expected = actual;
          for (std::size_t i = 0; i < n; ++i) expected[dst + i] = actual[src + i];
          ASSERT_EQ(r.memmove(actual.data() + dst, actual.data() + src, n), actual.data() + dst);
          ASSERT_EQ(actual, expected) << "offset " << off << " distance " << way * distance << " length " << n;
        }
      }
    }
  }
  support::GuardPage one;
  support::GuardPage two;
  for (const std::size_t n : {std::size_t{1088}, std::size_t{1087}, std::size_t{577}, std::size_t{513}}) {
    auto* src_at_start = reinterpret_cast<unsigned char*>(one.begin()) + 1;
    auto* dst_at_end = reinterpret_cast<unsigned char*>(two.end()) - n;
    std::copy_n(source.begin(), n, src_at_start);
    ASSERT_EQ(r.memcpy(dst_at_end, src_at_start, n), dst_at_end);
    ASSERT_TRUE(std::equal(dst_at_end, dst_at_end + n, source.begin())) << n;
    auto* src_at_end = reinterpret_cast<unsigned char*>(one.end()) - n;
    auto* dst_at_start = reinterpret_cast<unsigned char*>(two.begin()) + 3;
    std::copy_n(source.begin(), n, src_at_end);
    ASSERT_EQ(r.memmove(dst_at_start, src_at_end, n), dst_at_start);
    ASSERT_EQ(r.memmove(src_at_end, dst_at_start, n), src_at_end);
    ASSERT_TRUE(std::equal(src_at_end, src_at_end + n, source.begin())) << n;
    ASSERT_EQ(r.memset(dst_at_end, 0x5a, n), dst_at_end);
    ASSERT_EQ(r.memset(dst_at_start, 0x5a, n), dst_at_start);
    ASSERT_TRUE(std::all_of(dst_at_start, dst_at_start + n, [](unsigned char b) { return b == 0x5a; })) << n;
  }
}

// The x86 calling conventions require the direction flag to be clear on return. Left set, it would
// make later string instructions in unrelated code run backwards.
TEST(Memmove, DescendingMoveClearsTheDirectionFlag) {
#if defined(__x86_64__) || defined(__i386__)
  char buf[16] = "0123456789";
  // The destination is one byte above the source and overlaps it, the case that calls for a
  // descending copy.
  strlib::memmove(buf + 1, buf, 8);
  std::uintptr_t flags = 0;
#if defined(__x86_64__)
  asm volatile("pushfq\n\tpopq %0" : "=r"(flags));
#else
  asm volatile("pushfl\n\tpopl %0" : "=r"(flags));
#endif
  // Bit 10 of the flags register is the direction flag.
  EXPECT_FALSE((flags >> 10) & 1);
  EXPECT_STREQ(buf, "0012345679");
#else
  GTEST_SKIP() << "the direction flag and the descending string move are x86's";
#endif
}

// Through pointers the compiler cannot see through, since the C library's
// declarations promise non-null arguments.
void* (*volatile g_memset)(void*, int, std::size_t) = memset;
void* (*volatile g_memcpy)(void*, const void*, std::size_t) = memcpy;
void* (*volatile g_memmove)(void*, const void*, std::size_t) = strlib::memmove;
std::uint32_t* (*volatile g_memset32)(std::uint32_t*, std::int32_t, std::size_t) = strlib::memset32;

// Null is not readable or writable here, so a routine that loaded or stored even one byte before
// testing the length would crash. The expected result is still the destination, which is null.
TEST(BlockRoutines, LengthZeroTouchesNothingNotEvenNull) {
  EXPECT_EQ(g_memset(nullptr, 'x', 0), nullptr);
  EXPECT_EQ(g_memcpy(nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(g_memmove(nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(g_memset32(nullptr, 1, 0), nullptr);
}

// A routine that returns early for length 0 must still return its destination.
TEST(BlockRoutines, LengthZeroReturnsTheDestination) {
  std::uint32_t words[2] = {5, 6};
  const std::uint32_t before[2] = {5, 6};
  unsigned char* d = reinterpret_cast<unsigned char*>(words);
  EXPECT_EQ(g_memset(d, 'x', 0), d);
  EXPECT_EQ(g_memcpy(d, d + 4, 0), d);
  EXPECT_EQ(g_memmove(d, d + 4, 0), d);
  EXPECT_EQ(g_memmove(d + 4, d, 0), d + 4);
  EXPECT_EQ(g_memset32(words, 1, 0), words);
  EXPECT_EQ(std::memcmp(words, before, sizeof words), 0);
}

#ifdef STRLIB_UNIT_CHOSEN
// The choice armhf and riscv64 make once per process: the unit's passes
// exactly on a core whose hwcap names the unit, and the preset's core is the
// one it promises (armhf-neon's Cortex-A15 and riscv64-v128/v256's V, against
// the Cortex-R5F and the default core), so the sweeps above ran through the
// pass meant for the core. (On a core without the unit, a call that reached
// the unit's pass would stop the tests on an illegal instruction.)
TEST(UnitChoice, TheRoutinesRunTheUnitsPassesExactlyWhereTheCoreHasIt) {
  const bool has_unit = (getauxval(AT_HWCAP) & STRLIB_UNIT_HWCAP) != 0;
#ifdef WRENFOLD_UNIT_CORE
  EXPECT_EQ(has_unit, WRENFOLD_UNIT_CORE != 0) << "the emulated core is not the one the build names";
#endif
  EXPECT_EQ(strlib::detail::unit_chosen(), has_unit);
}
#endif

}  // namespace
