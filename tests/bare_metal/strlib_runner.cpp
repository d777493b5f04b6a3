// strlib's tests that need no operating system, on the board: the block
// routines' and strlen's sweeps over strlib's chosen routines and the
// portable passes (every offset against every length, with patterned margins
// that show a stray write, the buffers' byte comparisons made here), and the
// string, number and split examples of the native tests. On Cortex-M0 a misaligned word access faults, so a
// passing run there shows that the passes never make one. The exit status
// is the number of failed cases.
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "strlib/strlib.h"
#include "tests/strlib/block_cases.h"
#include "tests/strlib/number_cases.h"
#include "tests/strlib/split_cases.h"
#include "tests/strlib/string_cases.h"

namespace {

using block_routines::kMargin;
using block_routines::kMaxLen;
using block_routines::kOffsets;

// Both totals span the whole run; main prints them and returns g_failed.
int g_passed = 0;
int g_failed = 0;

// Counts one sweep case, silently when it passes. What a and b hold is up to the calling sweep:
// value and offset for memset, the two offsets for memcpy, alignment and distance for memmove.
void verdict(bool ok, const char* routine, const char* what, long a, long b, long n) {
  if (ok) {
    ++g_passed;
    return;
  }
  // Every failure is counted, but printing stops after 20, a limit shared with example through
  // g_failed. A broken memset alone could otherwise print 28896 lines: 6 fills, 16 offsets, 301
  // lengths.
  if (++g_failed <= 20) std::printf("FAIL: %s %s (%ld, %ld, length %ld)\n", routine, what, a, b, n);
}

void example(bool ok, const char* what, const char* text) {
  if (ok) {
    ++g_passed;
    return;
  }
  if (++g_failed <= 20) std::printf("FAIL: %s \"%s\"\n", what, text);
}

bool same(const unsigned char* a, const unsigned char* b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// Byte i becomes i * 37 + seed modulo 256. As 37 is odd, values repeat only after 256 bytes, so
// data shifted by a few bytes does not match; seed 1 gives 1, 38, 75.
void pattern(unsigned char* b, std::size_t n, unsigned seed) {
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(i * 37 + seed);
}

// 348 bytes. The furthest case starts at 16 + 15 and ends before byte 331, which leaves 17 bytes
// behind it to show an overrun.
constexpr std::size_t kRoom = kMargin + kOffsets + kMaxLen + kMargin;
// 854 bytes, with room for the farthest move on either side of the source. The destination starts
// between 16 and 537, so even 300 bytes from there end before byte 837.
constexpr std::size_t kMoveRoom =
    kMargin + block_routines::kFarthestMove + 8 + block_routines::kFarthestMove + kMaxLen + kMargin;
alignas(8) unsigned char g_actual[kMoveRoom];
alignas(8) unsigned char g_expected[kMoveRoom];
// Only read by the sweep, so it needs no margins; the furthest read ends at 15 + 300 = 315 of its
// 316 bytes.
alignas(8) unsigned char g_source[kOffsets + kMaxLen];

void memset_sweep(const block_routines::Routines& r) {
  for (const block_routines::FillCase& c : block_routines::kFillCases)
    for (std::size_t off = 0; off < kOffsets; ++off)
      for (std::size_t n = 0; n <= kMaxLen; ++n) {
        // Both buffers are refilled for each case, so a stray write fails only the case that made
        // it.
        pattern(g_actual, kRoom, 1);
        pattern(g_expected, kRoom, 1);
        for (std::size_t i = 0; i < n; ++i) g_expected[kMargin + off + i] = c.byte;
        unsigned char* dst = g_actual + kMargin + off;
        // The call stands left of && because it must run before the buffers are compared.
        const bool ok = r.memset(dst, c.value, n) == dst && same(g_actual, g_expected, kRoom);
        verdict(ok, r.name, "memset", c.value, static_cast<long>(off), static_cast<long>(n));
      }
}

void memcpy_sweep(const block_routines::Routines& r) {
  // Seed 101 makes each source byte differ from the seed 1 byte it replaces at these offsets, so a
  // byte left uncopied always shows.
  pattern(g_source, sizeof g_source, 101);
  for (std::size_t src_off = 0; src_off < kOffsets; ++src_off)
    for (std::size_t dst_off = 0; dst_off < kOffsets; ++dst_off)
      for (std::size_t n = 0; n <= kMaxLen; ++n) {
        pattern(g_actual, kRoom, 1);
        pattern(g_expected, kRoom, 1);
        for (std::size_t i = 0; i < n; ++i) g_expected[kMargin + dst_off + i] = g_source[src_off + i];
        unsigned char* dst = g_actual + kMargin + dst_off;
        const bool ok = r.memcpy(dst, g_source + src_off, n) == dst && same(g_actual, g_expected, kRoom);
        verdict(ok, r.name, "memcpy", static_cast<long>(src_off), static_cast<long>(dst_off), static_cast<long>(n));
      }
}

void memmove_sweep(const block_routines::Routines& r) {
  for (std::size_t align : block_routines::kMoveAlignments)
    for (const std::ptrdiff_t distance : block_routines::kMoveDistances)
      for (const std::ptrdiff_t d : {distance, -distance})
        for (std::size_t n = 0; n <= kMaxLen; ++n) {
          // 16 + 257 is one past a multiple of 8, so align values 0, 1, 3 and 7 put the source at
          // 1, 2, 4 and 0 modulo 8.
          const std::size_t src = kMargin + block_routines::kFarthestMove + align;
          const auto dst = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(src) + d);
          pattern(g_actual, kMoveRoom, 3);
          pattern(g_expected, kMoveRoom, 3);
          // The reference must be taken before the call: the move may overwrite its own source
          // where the two ranges overlap.
          for (std::size_t i = 0; i < n; ++i) g_expected[dst + i] = g_actual[src + i];
          const bool ok =
              r.memmove(g_actual + dst, g_actual + src, n) == g_actual + dst && same(g_actual, g_expected, kMoveRoom);
          verdict(ok, r.name, "memmove", static_cast<long>(align), static_cast<long>(d), static_cast<long>(n));
        }
}

void memset32_sweep(const block_routines::Routines& r) {
  // Counted in words: 87, of which the furthest case, 4 + 3 + 75, leaves 5 behind it.
  constexpr std::size_t kWords = 4 + 4 + kMaxLen / 4 + 4;
  alignas(4) static std::uint32_t actual[kWords];
  alignas(4) static std::uint32_t expected[kWords];
  // 0x41 and INT32_MIN are made of unlike bytes, so a fill that repeats a single byte fails on
  // them; -1 and 0 alone would not show it.
  const std::int32_t values[] = {-1, 0, 0x41, INT32_MIN};
  for (const std::int32_t value : values)
    for (std::size_t off = 0; off < 4; ++off)
      for (std::size_t n = 0; n <= kMaxLen / 4; ++n) {
        for (std::size_t i = 0; i < kWords; ++i) actual[i] = expected[i] = 0xabc00u + i;
        for (std::size_t i = 0; i < n; ++i) expected[4 + off + i] = static_cast<std::uint32_t>(value);
        std::uint32_t* dst = actual + 4 + off;
        const bool ok =
            r.memset32(dst, value, n) == dst &&
            same(reinterpret_cast<unsigned char*>(actual), reinterpret_cast<unsigned char*>(expected), sizeof actual);
        verdict(ok, r.name, "memset32", value, static_cast<long>(off), static_cast<long>(n));
      }
}

// Every start alignment and length, the bytes after the terminator non-zero.
void strlen_sweep() {
  for (std::size_t off = 0; off < kOffsets; ++off)
    for (std::size_t n = 0; n <= kMaxLen; ++n) {
      for (std::size_t i = 0; i < kRoom; ++i) g_actual[i] = static_cast<unsigned char>('a' + i % 26);
      // The only zero in the first kRoom bytes, so a scan that misses it runs on into letters and
      // returns too large a length.
      g_actual[kMargin + off + n] = 0;
      const char* s = reinterpret_cast<const char*>(g_actual + kMargin + off);
      verdict(strlib::strlen(s) == n && ::strlen(s) == n, "strlib", "strlen", 0, static_cast<long>(off),
              static_cast<long>(n));
    }
}

// Turns a search result into an index the tables can hold, with -1 for a null pointer.
std::ptrdiff_t index_of(const char* s, const char* found) { return found ? found - s : -1; }

void string_examples() {
  for (const string_cases::Compare& c : string_cases::kCompare)
    example(strlib::strcmp(c.l, c.r) == c.expected && strlib::samestr(c.l, c.r) == (c.expected == 0 ? -1 : 0) &&
                strlib::strncmp(c.l, c.r, 1000) == c.expected,
            "strcmp", c.l);
  for (const string_cases::Bounded& c : string_cases::kStrncmp)
    example(strlib::strncmp(c.l, c.r, c.n) == c.expected, "strncmp", c.l);
  for (const string_cases::Bounded& c : string_cases::kMemcmp)
    example(strlib::memcmp(c.l, c.r, c.n) == c.expected, "memcmp", c.l);
  for (const string_cases::Search& c : string_cases::kStrchr)
    example(index_of(c.s, strlib::strchr(c.s, c.c)) == c.index, "strchr", c.s);
  for (const string_cases::Search& c : string_cases::kStrrchr)
    example(index_of(c.s, strlib::strrchr(c.s, c.c)) == c.index, "strrchr", c.s);
  for (const string_cases::Span& c : string_cases::kStrspn)
    example(strlib::strspn(c.s, c.ref) == c.expected, "strspn", c.s);
}

// Doubles compared by their bits: -0.0 is not 0.0.
bool same_double(double a, double b) {
  return same(reinterpret_cast<unsigned char*>(&a), reinterpret_cast<unsigned char*>(&b), sizeof a);
}

void number_examples() {
  for (const number_cases::Int& c : number_cases::kFrontEnd)
    example(strlib::atoi(c.text) == c.expected && strlib::atoll(c.text) == c.expected, "atoi", c.text);
  for (const number_cases::Int& c : number_cases::kAtoiWraps)
    example(strlib::atoi(c.text) == static_cast<std::int32_t>(c.expected), "atoi", c.text);
  for (const number_cases::Int& c : number_cases::kAtollWraps)
    example(strlib::atoll(c.text) == c.expected, "atoll", c.text);
  for (const number_cases::Float& c : number_cases::kAtofExact)
    example(same_double(strlib::atof(c.text), c.expected), "atof", c.text);
  for (const number_cases::Float& c : number_cases::kSignOfZero)
    example(same_double(strlib::atof(c.text), c.expected), "atof", c.text);
}

void split_examples() {
  for (const split_cases::Split& c : split_cases::kSplit) {
    char text[32];
    const std::size_t size = strlib::strlen(c.text) + 1;
    // split writes into its text, so it gets a copy, terminator included; an example must fit in
    // 32 bytes.
    for (std::size_t i = 0; i < size; ++i) text[i] = c.text[i];
    char* const unwritten = text + sizeof text - 1;
    char* tokens[8];
    // Every slot starts with a marker address, so the slots split leaves alone can be told from
    // those it sets.
    for (char*& t : tokens) t = unwritten;
    bool ok = strlib::split(text, c.delimiters, tokens) == c.count && tokens[c.count] == nullptr;
    // Stops at the first mismatch. With a wrong count, ok is already false and no token is read,
    // as a slot may then be null or still hold the marker.
    for (std::int32_t i = 0; ok && i < c.count; ++i) ok = strlib::samestr(tokens[i], c.tokens[i]) != 0;
    // With a count of 3, slots 0 to 2 hold tokens, slot 3 the null, and slots 4 to 7 must still
    // hold the marker.
    for (std::size_t i = static_cast<std::size_t>(c.count) + 1; i < 8; ++i) ok = ok && tokens[i] == unwritten;
    example(ok && same(reinterpret_cast<unsigned char*>(text), reinterpret_cast<const unsigned char*>(c.after), size),
            "split", c.text);
  }
}

}  // namespace

int main() {
  // Only the block sweeps run once for each set of routines; the rest tests strlib alone.
  for (const block_routines::Routines& r : block_routines::kRoutines) {
    memset_sweep(r);
    memcpy_sweep(r);
    memmove_sweep(r);
    memset32_sweep(r);
  }
  strlen_sweep();
  string_examples();
  number_examples();
  split_examples();
  std::printf("strlib on the board: %d passed, %d failed\n", g_passed, g_failed);
  return g_failed;
}
