/*
 * Checks that split cuts a text in place, stores a pointer to each token and ends the array with
 * null. The shared cases compare the count, tokens, untouched entries and remaining text; the
 * others cover null arguments, the fullest array and texts placed by a guard page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "strlib/strlib.h"
#include "tests/strlib/split_cases.h"
#include "tests/support/guard_page.h"

namespace {

using namespace std::string_literals;

// A non-null marker, so an entry left alone can be told from the null that ends the array.
char* const kUnwritten = reinterpret_cast<char*>(0x5a5a5a5a);

TEST(Split, CutsInPlaceAndEndsTheArrayWithNull) {
  for (const split_cases::Split& c : split_cases::kSplit) {
    SCOPED_TRACE(std::string(c.text) + " at '" + c.delimiters + "'");
    std::string text = c.text;
    const auto count = static_cast<std::size_t>(c.count);
    // A text of n bytes has at most (n + 1) / 2 tokens, so at least two entries stay beyond the
    // null: "a,b,c,d" gets 7 entries and uses 5.
    std::vector<char*> tokens(text.size() / 2 + 4, kUnwritten);
    ASSERT_EQ(strlib::split(text.data(), c.delimiters, tokens.data()), c.count);
    for (std::size_t i = 0; i < count; ++i) {
      EXPECT_GE(tokens[i], text.data());
      EXPECT_LT(tokens[i], text.data() + text.size());
      EXPECT_EQ(std::string(tokens[i]), c.tokens[i]) << i;
    }
    EXPECT_EQ(tokens[count], nullptr);
    for (std::size_t i = count + 1; i < tokens.size(); ++i) EXPECT_EQ(tokens[i], kUnwritten) << i;
    // The explicit length is needed because the cuts put zeros inside the text.
    EXPECT_EQ(std::string(text.data(), text.size() + 1), std::string(c.after, text.size() + 1));
  }
}

TEST(Split, NullArgumentGivesZeroAndWritesNothing) {
  char text[] = "a,b";
  char* tokens[4] = {kUnwritten, kUnwritten, kUnwritten, kUnwritten};
  EXPECT_EQ(strlib::split(nullptr, ",", tokens), 0);
  EXPECT_EQ(strlib::split(text, nullptr, tokens), 0);
  EXPECT_EQ(strlib::split(text, ",", nullptr), 0);
  EXPECT_EQ(std::string(text, 4), "a,b\0"s);
  for (char* t : tokens) EXPECT_EQ(t, kUnwritten);
}

TEST(Split, FillsTheLargestArrayItDocuments) {
  std::string text;
  for (int i = 0; i < 50; ++i) text += "x,";
  text += "x";  // 101 bytes, 51 tokens: (101 + 1) / 2 + 1 entries
  // One-byte tokens with single delimiters are the densest text, so the null must land in the very
  // last entry.
  std::vector<char*> tokens((text.size() + 1) / 2 + 1, kUnwritten);
  EXPECT_EQ(strlib::split(text.data(), ",", tokens.data()), 51);
  EXPECT_EQ(tokens.back(), nullptr);
}

TEST(SplitGuard, ReadsNothingPastTheTerminator) {
  struct Case {
    const char* text;
    const char* delimiters;
    std::int32_t count;
  };
  const Case cases[] = {{"", ",", 0},    {"a", ",", 1}, {"a,b,", ",", 2}, {",,", ",", 0},
                        {"a,b,", "", 1}, {",,", "", 1}, {"", "", 0}};
  support::GuardPage guard;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " at '" + c.delimiters + "'");
    char* tokens[8];
    EXPECT_EQ(strlib::split(guard.place_string(c.text), c.delimiters, tokens), c.count);
  }
}

}  // namespace
