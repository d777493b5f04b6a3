#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "strlib/strlib.h"
#include "tests/strlib/string_cases.h"
#include "tests/support/guard_page.h"

namespace {

using namespace std::string_literals;

constexpr unsigned char kCanary = 0xA5;
constexpr std::size_t kPad = 16;

// A destination of n bytes between canaries; the copy routines must leave
// every byte but the ones they are meant to write as it was. The expected
// bytes are built from the canaries and the written text alone, never from
// the buffer, so a stray write cannot end up in its own expectation.
struct Destination {
  explicit Destination(std::size_t n) : bytes(kPad + n + kPad, kCanary) {}
  char* data() { return reinterpret_cast<char*>(bytes.data()) + kPad; }
  std::vector<unsigned char> expect(const std::string& written) const {
    std::vector<unsigned char> e(bytes.size(), kCanary);
    for (std::size_t i = 0; i < written.size(); ++i) e[kPad + i] = static_cast<unsigned char>(written[i]);
    return e;
  }
  std::vector<unsigned char> bytes;
};

TEST(Strcpy, CopiesTheStringAndOneTerminator) {
  const std::string sources[] = {"", "a", "Test", "\x80\xff mixed", std::string(300, 'x')};
  for (const std::string& src : sources) {
    SCOPED_TRACE(src.size());
    Destination dst(src.size() + 8);
    EXPECT_EQ(strlib::strcpy(dst.data(), src.c_str()), dst.data());
    EXPECT_EQ(dst.bytes, dst.expect(src + '\0'));
  }
}

TEST(Strcpy, NullArgumentGivesNullAndWritesNothing) {
  Destination dst(8);
  const auto before = dst.bytes;
  EXPECT_EQ(strlib::strcpy(dst.data(), nullptr), nullptr);
  EXPECT_EQ(dst.bytes, before);
  EXPECT_EQ(strlib::strcpy(nullptr, "abc"), nullptr);
  EXPECT_EQ(strlib::strcpy(nullptr, nullptr), nullptr);
}

struct StrncpyCase {
  const char* src;
  std::size_t n;
  std::string written;
};

TEST(Strncpy, WritesExactlyLimitBytes) {
  const StrncpyCase cases[] = {
      {"ab", 5, "ab\0\0\0"s}, {"abcdef", 3, "abc"}, {"abc", 3, "abc"}, {"abc", 4, "abc\0"s},  {"", 3, "\0\0\0"s},
      {"abc", 1, "a"},        {"abc", 0, ""},       {"", 0, ""},       {"a\0b", 3, "a\0\0"s},
  };
  for (const StrncpyCase& c : cases) {
    SCOPED_TRACE(std::string(c.src) + " limit " + std::to_string(c.n));
    Destination dst(c.n + 8);
    EXPECT_EQ(strlib::strncpy(dst.data(), c.src, c.n), dst.data());
    EXPECT_EQ(dst.bytes, dst.expect(c.written));
  }
}

TEST(Strncpy, NullArgumentsGiveBackTheDestinationAndWriteNothing) {
  Destination dst(8);
  const auto before = dst.bytes;
  EXPECT_EQ(strlib::strncpy(dst.data(), nullptr, 5), dst.data());
  EXPECT_EQ(dst.bytes, before);
  EXPECT_EQ(strlib::strncpy(nullptr, "abc", 5), nullptr);
  EXPECT_EQ(strlib::strncpy(nullptr, nullptr, 0), nullptr);
}

TEST(Strlen, CountsBytesBeforeTheTerminator) {
  const std::string texts[] = {"", "H", "Hello World!", "\x80\xff\x01", std::string(4097, 'z')};
  for (const std::string& t : texts) EXPECT_EQ(strlen(t.c_str()), t.size());
  EXPECT_EQ(strlen("ab\0cd"), 2u);
}

struct CompareCase {
  std::string l;
  std::string r;
  std::int32_t expected;
};

TEST(Strcmp, SignedByteDifferenceAtFirstMismatch) {
  for (const string_cases::Compare& c : string_cases::kCompare) {
    SCOPED_TRACE(std::string(c.l) + " vs " + c.r);
    EXPECT_EQ(strlib::strcmp(c.l, c.r), c.expected);
    EXPECT_EQ(strlib::samestr(c.l, c.r), c.expected == 0 ? -1 : 0);
    EXPECT_EQ(strlib::strncmp(c.l, c.r, 1000), c.expected);
  }
}

// Equal bytes of 0x80 and above before the difference: a routine that loads
// them as signed (or widens them wrongly) mistakes them for the end of a
// difference or of the string. Every kind of difference follows them: two
// plain bytes, two high bytes, a high against a plain byte, and one string
// ending; after one byte, and after a whole turn of sixteen and more.
const CompareCase kHighPrefix[] = {
    {"\x80"
     "a",
     "\x80"
     "b",
     -1},
    {"\xff\xfe", "\xff\xff", -1},
    {"\x90\x80", "\x90\x7f", -255},
    {"\x90\x7f", "\x90\x80", 255},
    {"\xc3\xa9", "\xc3", -87},
    {"\xc3", "\xc3\xa9", 87},
    {"\x80\x81\xfe\xff", "\x80\x81\xfe\xff", 0},
    {std::string(17, '\xff') + "a", std::string(17, '\xff') + "b", -1},
    {std::string(31, '\x80') + "\x01", std::string(31, '\x80') + "\xff", 2},
    {std::string(16, '\xa5'), std::string(17, '\xa5'), 91},
};

TEST(Compare, HighBytesBeforeEveryKindOfDifference) {
  for (const CompareCase& c : kHighPrefix) {
    SCOPED_TRACE(testing::PrintToString(c.l) + " vs " + testing::PrintToString(c.r));
    // The first difference, a terminator included; past the end for equal strings.
    std::size_t at = 0;
    while (at < std::min(c.l.size(), c.r.size()) && c.l[at] == c.r[at]) ++at;
    EXPECT_EQ(strlib::strcmp(c.l.c_str(), c.r.c_str()), c.expected);
    EXPECT_EQ(strlib::samestr(c.l.c_str(), c.r.c_str()), c.expected == 0 ? -1 : 0);
    EXPECT_EQ(strlib::strncmp(c.l.c_str(), c.r.c_str(), at + 1), c.expected);
    EXPECT_EQ(strlib::strncmp(c.l.c_str(), c.r.c_str(), at), 0);
    EXPECT_EQ(strlib::memcmp(c.l.c_str(), c.r.c_str(), at + 1), c.expected);
  }
}

TEST(Strcmp, StopsAtTheTerminatorOfEqualPrefixes) {
  EXPECT_EQ(strlib::strcmp("ab\0x", "ab\0y"), 0);
  EXPECT_EQ(strlib::samestr("ab\0x", "ab\0y"), -1);
}

TEST(Strncmp, ComparesAtMostLimitBytes) {
  for (const string_cases::Bounded& c : string_cases::kStrncmp) {
    SCOPED_TRACE(std::string(c.l) + " vs " + c.r + " limit " + std::to_string(c.n));
    EXPECT_EQ(strlib::strncmp(c.l, c.r, c.n), c.expected);
  }
}

TEST(Memcmp, SignedDifferenceOverExactlyLengthBytes) {
  for (const string_cases::Bounded& c : string_cases::kMemcmp) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(strlib::memcmp(c.l, c.r, c.n), c.expected);
  }
}

// A sort needs a total order: the three comparisons must agree on every
// pair of bytes, be antisymmetric, and be transitive over every triple.
TEST(Compare, OrderOfBytesIsTotal) {
  constexpr int kBytes = 256;
  std::vector<int> sign(std::size_t{kBytes} * kBytes);
  auto at = [&](int a, int b) -> int& { return sign[a * kBytes + b]; };
  for (int a = 1; a < kBytes; ++a) {
    for (int b = 1; b < kBytes; ++b) {
      const char l[2] = {static_cast<char>(a), 0};
      const char r[2] = {static_cast<char>(b), 0};
      const std::int32_t d = strlib::strcmp(l, r);
      ASSERT_EQ(strlib::strncmp(l, r, 1), d) << a << " " << b;
      ASSERT_EQ(strlib::memcmp(l, r, 1), d) << a << " " << b;
      ASSERT_EQ(d == 0, a == b);
      at(a, b) = (d > 0) - (d < 0);
    }
  }
  for (int a = 1; a < kBytes; ++a) {
    for (int b = 1; b < kBytes; ++b) {
      ASSERT_EQ(at(a, b), -at(b, a)) << a << " " << b;
      if (at(a, b) >= 0) continue;
      for (int c = 1; c < kBytes; ++c) {
        if (at(b, c) < 0) {
          ASSERT_LT(at(a, c), 0) << a << " " << b << " " << c;
        }
      }
    }
  }
}

std::ptrdiff_t index_of(const char* s, const char* found) { return found ? found - s : -1; }

TEST(Strchr, FirstMatchOfTheLowByte) {
  for (const string_cases::Search& c : string_cases::kStrchr) {
    SCOPED_TRACE(std::string(c.s) + " " + std::to_string(c.c));
    EXPECT_EQ(index_of(c.s, strlib::strchr(c.s, c.c)), c.index);
  }
}

TEST(Strrchr, LastMatchOfTheLowByte) {
  for (const string_cases::Search& c : string_cases::kStrrchr) {
    SCOPED_TRACE(std::string(c.s) + " " + std::to_string(c.c));
    EXPECT_EQ(index_of(c.s, strlib::strrchr(c.s, c.c)), c.index);
  }
}

TEST(Strspn, SpansOnlyTheFirstReferenceByte) {
  for (const string_cases::Span& c : string_cases::kStrspn) {
    SCOPED_TRACE(std::string(c.s) + " / " + c.ref);
    EXPECT_EQ(strlib::strspn(c.s, c.ref), c.expected);
  }
}

// Every input ends at the last readable byte: a read past a terminator, past
// memcmp's length or past strncmp's limit faults.
TEST(StringGuard, NoRoutineReadsPastItsInput) {
  support::GuardPage left;
  support::GuardPage right;
  const std::string texts[] = {"", "a", "hello", "aaaa", std::string(100, 'q')};
  for (const std::string& t : texts) {
    SCOPED_TRACE(t);
    const char* s = left.place_string(t);
    const char* same = right.place_string(t);
    EXPECT_EQ(strlen(s), t.size());
    EXPECT_EQ(strlib::strcmp(s, same), 0);
    EXPECT_EQ(strlib::samestr(s, same), -1);
    EXPECT_EQ(strlib::strncmp(s, same, t.size() + 100), 0);
    EXPECT_EQ(strlib::strchr(s, 'z'), nullptr);
    EXPECT_EQ(strlib::strchr(s, 256), nullptr);
    EXPECT_EQ(strlib::strrchr(s, 'z'), nullptr);
    std::size_t run = 0;
    while (run < t.size() && t[run] == t[0]) ++run;
    EXPECT_EQ(strlib::strspn(s, same), static_cast<std::int32_t>(run));
    char dst[128];
    EXPECT_EQ(strlib::strcpy(dst, s), dst);
    EXPECT_EQ(strlib::strncpy(dst, s, sizeof dst), dst);
    EXPECT_EQ(std::string_view(dst), t);

    // Blocks without a terminator: memcmp and strncmp stay within n bytes.
    const char* block = left.place(t.data(), t.size());
    const char* other = right.place(t.data(), t.size());
    EXPECT_EQ(strlib::memcmp(block, other, t.size()), 0);
    EXPECT_EQ(strlib::strncmp(block, other, t.size()), 0);
  }
  // With a limit of 0 strncmp reads nothing at all.
  EXPECT_EQ(strlib::strncmp(left.end(), right.end(), 0), 0);
  EXPECT_EQ(strlib::memcmp(left.end(), right.end(), 0), 0);
}

// The walks test kStep (16) bytes per loop turn. Every length up to three
// turns and a bit, with the end, the difference, the match or the limit at
// every position in a turn, and every input against a guard page: an
// unrolled step that reads ahead, skips a byte or misplaces its exit shows.
constexpr std::size_t kSweep = 3 * 16 + 5;

std::string sweep_text(std::size_t n) {
  std::string t(n, 0);
  for (std::size_t i = 0; i < n; ++i) t[i] = static_cast<char>('A' + i % 23);
  return t;
}

TEST(StringSweep, LengthsAndSearchesAtEveryPosition) {
  support::GuardPage guard;
  for (std::size_t n = 0; n <= kSweep; ++n) {
    SCOPED_TRACE(n);
    const std::string t = sweep_text(n);
    const char* s = guard.place_string(t);
    ASSERT_EQ(strlen(s), n);
    ASSERT_EQ(strlib::strchr(s, 0), s + n);
    ASSERT_EQ(strlib::strrchr(s, 0), s + n);
    ASSERT_EQ(strlib::strchr(s, 'z'), nullptr);
    ASSERT_EQ(strlib::strrchr(s, 'z'), nullptr);
    for (std::size_t at = 0; at < n; ++at) {
      std::string marked = t;
      marked[at] = 'z';
      const char* m = guard.place_string(marked);
      ASSERT_EQ(strlib::strchr(m, 'z'), m + at) << at;
      ASSERT_EQ(strlib::strrchr(m, 'z'), m + at) << at;
      // A run of 'z' ending at `at`, then a different byte or the end.
      const char* run = guard.place_string(std::string(at, 'z') + t.substr(at));
      ASSERT_EQ(strlib::strspn(run, "z"), static_cast<std::int32_t>(at)) << at;
    }
    ASSERT_EQ(strlib::strspn(guard.place_string(std::string(n, 'z')), "z"), static_cast<std::int32_t>(n));
  }
}

TEST(StringSweep, ComparisonsDifferAtEveryPosition) {
  support::GuardPage left;
  support::GuardPage right;
  for (std::size_t n = 0; n <= kSweep; ++n) {
    SCOPED_TRACE(n);
    const std::string t = sweep_text(n);
    ASSERT_EQ(strlib::strcmp(left.place_string(t), right.place_string(t)), 0);
    ASSERT_EQ(strlib::memcmp(left.place(t.data(), n), right.place(t.data(), n), n), 0);
    for (std::size_t limit = 0; limit <= n; ++limit)
      ASSERT_EQ(strlib::strncmp(left.place(t.data(), n), right.place(t.data(), n), limit), 0) << limit;
    for (std::size_t at = 0; at < n; ++at) {
      std::string other = t;
      other[at] = '\x90';  // signed: below every letter
      const std::int32_t expected = t[at] + 0x70;
      ASSERT_EQ(strlib::strcmp(left.place_string(t), right.place_string(other)), expected) << at;
      ASSERT_EQ(strlib::strcmp(left.place_string(other), right.place_string(t)), -expected) << at;
      ASSERT_EQ(strlib::memcmp(left.place(t.data(), n), right.place(other.data(), n), n), expected) << at;
      ASSERT_EQ(strlib::strncmp(left.place(t.data(), n), right.place(other.data(), n), at + 1), expected) << at;
      ASSERT_EQ(strlib::strncmp(left.place(t.data(), n), right.place(other.data(), n), at), 0) << at;
      // The left string ends at `at`: the right one is read only up to there.
      ASSERT_EQ(strlib::strcmp(left.place_string(t.substr(0, at)), right.place_string(t.substr(0, at + 1))),
                -static_cast<std::int32_t>(t[at]))
          << at;
    }
  }
}

TEST(StringSweep, CopiesOfEveryLengthAndLimit) {
  support::GuardPage guard;
  for (std::size_t n = 0; n <= kSweep; ++n) {
    SCOPED_TRACE(n);
    const std::string t = sweep_text(n);
    const char* s = guard.place_string(t);
    Destination whole(n + 1);
    ASSERT_EQ(strlib::strcpy(whole.data(), s), whole.data());
    ASSERT_EQ(whole.bytes, whole.expect(t + '\0'));
    for (std::size_t limit = 0; limit <= n + 20; ++limit) {
      Destination bounded(limit);
      ASSERT_EQ(strlib::strncpy(bounded.data(), s, limit), bounded.data());
      std::string written = t.substr(0, limit);
      written.resize(limit, '\0');
      ASSERT_EQ(bounded.bytes, bounded.expect(written)) << limit;
    }
  }
}

// The source sits inside a longer text, so that the bytes before it are not
// zero: a turn that reads from the wrong side of the source copies them.
TEST(StringSweep, CopiesFromInsideALongerText) {
  const std::string before(2 * 16 + 3, '#');
  for (std::size_t n = 0; n <= kSweep; ++n) {
    SCOPED_TRACE(n);
    const std::string t = sweep_text(n);
    const std::string text = before + t;
    const char* s = text.c_str() + before.size();
    Destination whole(n + 1);
    const auto expected = whole.expect(t + '\0');
    ASSERT_EQ(strlib::strcpy(whole.data(), s), whole.data());
    ASSERT_EQ(whole.bytes, expected);
    for (std::size_t limit = 0; limit <= n + 20; ++limit) {
      std::string written = t.substr(0, limit);
      written.resize(limit, '\0');
      Destination bounded(limit);
      const auto bounded_expected = bounded.expect(written);
      ASSERT_EQ(strlib::strncpy(bounded.data(), s, limit), bounded.data());
      ASSERT_EQ(bounded.bytes, bounded_expected) << limit;
    }
  }
}

}  // namespace
