#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "strlib/strlib.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A buffer with a distinct byte everywhere, so a stray or missing write shows.
Bytes patterned(std::size_t n, unsigned seed = 1) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(i * 37 + seed);
  return b;
}

// Offsets 0 to 15 against lengths 0 to kMaxLen, with 16 bytes of margin on
// either side: the whole buffer must equal the reference afterwards.
constexpr std::size_t kMaxLen = 300;
constexpr std::size_t kMargin = 16;

struct FillCase {
  int value;
  unsigned char byte;
};

TEST(Memset, FillsExactlyTheBlockWithTheLowByte) {
  const FillCase cases[] = {{0x141, 0x41}, {-1, 0xff}, {0, 0}, {0x7f, 0x7f}, {0x80, 0x80}, {0x12345600, 0}};
  for (const FillCase& c : cases) {
    for (std::size_t off = 0; off < 16; ++off) {
      for (std::size_t n = 0; n <= kMaxLen; ++n) {
        Bytes actual = patterned(kMargin + off + n + kMargin);
        Bytes expected = actual;
        for (std::size_t i = 0; i < n; ++i) expected[kMargin + off + i] = c.byte;
        unsigned char* dst = actual.data() + kMargin + off;
        ASSERT_EQ(memset(dst, c.value, n), dst);
        ASSERT_EQ(actual, expected) << "value " << c.value << " offset " << off << " length " << n;
      }
    }
  }
}

TEST(Memset32, StoresAllFourBytesOfTheValueInTheMachinesOrder) {
  constexpr std::int32_t kValue = 0x11223344;
  const auto value = std::bit_cast<std::array<unsigned char, 4>>(kValue);
  std::uint32_t words[5] = {7, 7, 7, 7, 7};
  const auto outside = std::bit_cast<std::array<unsigned char, 4>>(words[0]);
  EXPECT_EQ(strlib::memset32(words + 1, kValue, 3), words + 1);
  const auto bytes = std::bit_cast<std::array<unsigned char, 20>>(words);
  for (int i = 0; i < 20; ++i) {
    const bool inside = i >= 4 && i < 16;
    EXPECT_EQ(bytes[i], (inside ? value : outside)[i % 4]) << i;
  }
}

TEST(Memset32, FillsExactlyCountWords) {
  for (std::int32_t value : {-1, 0, 0x41, INT32_MIN}) {
    for (std::size_t off = 0; off < 4; ++off) {
      for (std::size_t n = 0; n <= 100; ++n) {
        std::vector<std::uint32_t> actual(4 + off + n + 4);
        std::iota(actual.begin(), actual.end(), 0xabc00u);
        std::vector<std::uint32_t> expected = actual;
        for (std::size_t i = 0; i < n; ++i) expected[4 + off + i] = static_cast<std::uint32_t>(value);
        std::uint32_t* dst = actual.data() + 4 + off;
        ASSERT_EQ(strlib::memset32(dst, value, n), dst);
        ASSERT_EQ(actual, expected) << "value " << value << " offset " << off << " count " << n;
      }
    }
  }
}

TEST(Memcpy, CopiesExactlyTheBlock) {
  const Bytes source = patterned(16 + kMaxLen, 101);
  for (std::size_t src_off = 0; src_off < 16; ++src_off) {
    for (std::size_t dst_off = 0; dst_off < 16; ++dst_off) {
      for (std::size_t n = 0; n <= kMaxLen; ++n) {
        Bytes actual = patterned(kMargin + dst_off + n + kMargin);
        Bytes expected = actual;
        for (std::size_t i = 0; i < n; ++i) expected[kMargin + dst_off + i] = source[src_off + i];
        unsigned char* dst = actual.data() + kMargin + dst_off;
        ASSERT_EQ(memcpy(dst, source.data() + src_off, n), dst);
        ASSERT_EQ(actual, expected) << "source offset " << src_off << " destination offset " << dst_off << " length "
                                    << n;
      }
    }
  }
}

TEST(Memmove, EveryOverlapEndsWithTheSourceAsItWas) {
  constexpr std::size_t kSpan = 48;
  for (std::size_t src = 0; src <= kSpan; ++src) {
    for (std::size_t dst = 0; dst <= kSpan; ++dst) {
      for (std::size_t n = 0; n <= kSpan; ++n) {
        Bytes actual = patterned(kMargin + 2 * kSpan + kMargin);
        Bytes expected = actual;
        const unsigned char* from = actual.data() + kMargin + src;
        const Bytes before(from, from + n);
        for (std::size_t i = 0; i < n; ++i) expected[kMargin + dst + i] = before[i];
        unsigned char* d = actual.data() + kMargin + dst;
        ASSERT_EQ(strlib::memmove(d, actual.data() + kMargin + src, n), d);
        ASSERT_EQ(actual, expected) << "source " << src << " destination " << dst << " length " << n;
      }
    }
  }
}

TEST(Memmove, OverlappingExamples) {
  struct Case {
    std::size_t from, to, n;
    const char* result;
  };
  const Case cases[] = {{0, 2, 6, "ababcdef"}, {2, 0, 6, "cdefghgh"}, {3, 3, 5, "abcdefgh"}, {0, 1, 0, "abcdefgh"}};
  for (const Case& c : cases) {
    char buf[9] = "abcdefgh";
    EXPECT_EQ(strlib::memmove(buf + c.to, buf + c.from, c.n), buf + c.to);
    EXPECT_STREQ(buf, c.result);
  }
}

TEST(Memmove, DescendingMoveClearsTheDirectionFlag) {
#if defined(__x86_64__)
  char buf[16] = "0123456789";
  strlib::memmove(buf + 1, buf, 8);
  std::uint64_t flags = 0;
  asm volatile("pushfq\n\tpopq %0" : "=r"(flags));
  EXPECT_FALSE((flags >> 10) & 1);
  EXPECT_STREQ(buf, "0012345679");
#else
  GTEST_SKIP() << "the direction flag and the descending string move are x86-64's";
#endif
}

// Through pointers the compiler cannot see through, since the C library's
// declarations promise non-null arguments.
void* (*volatile g_memset)(void*, int, std::size_t) = memset;
void* (*volatile g_memcpy)(void*, const void*, std::size_t) = memcpy;
void* (*volatile g_memmove)(void*, const void*, std::size_t) = strlib::memmove;
std::uint32_t* (*volatile g_memset32)(std::uint32_t*, std::int32_t, std::size_t) = strlib::memset32;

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

}  // namespace
