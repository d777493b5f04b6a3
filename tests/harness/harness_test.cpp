/*
 * Runs harness calls under captured standard output and compares the printed text byte for byte,
 * together with return values and pass and fail counts. Several tests go through run_between,
 * which separates a body's own lines from the summary; those about begin, end or the whole layout
 * capture the run themselves. The counts are shared by the whole process, so each test that
 * reports verdicts in this process calls begin first and does not depend on what ran before it.
 * The state before any begin can be seen only in a new process, so the last test starts a helper
 * program and reads its output and exit status.
 */
#include "harness/harness.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/capture.h"
#include "tests/support/process.h"

namespace {

using support::capture_stdout;

// Runs body between a fresh begin and end; returns everything printed after
// the title block and before the summary, plus the summary and end's result.
struct Verdicts {
  std::string body;
  std::string summary;
  // Starts at -1, which no count of failures equals, so a result that was never stored cannot pass
  // for zero failures.
  std::int32_t failures = -1;
};

Verdicts run_between(const std::function<void()>& body) {
  Verdicts r;
  // Three captures in a row cut the output exactly at the calls' boundaries, with no searching in
  // the text. The counts carry over from one capture to the next.
  capture_stdout([] { harness::begin("t"); });
  r.body = capture_stdout(body);
  r.summary = capture_stdout([&] { r.failures = harness::end(); });
  return r;
}

// The leading newline is the blank line that end prints before its heading, so an expected body
// stops at the newline of its last verdict.
std::string summary(int pass, int fail) {
  return "\n--- Summary ---\nPASS: " + std::to_string(pass) + ", FAIL: " + std::to_string(fail) + "\n";
}

TEST(Harness, EmptyRunPrintsTitleBlockAndZeroSummary) {
  std::int32_t failures = -1;
  const std::string out = capture_stdout([&] {
    harness::begin("Title");
    failures = harness::end();
  });
  // Of the two blank lines in a row, the first closes begin's title block and the second opens the
  // summary.
  EXPECT_EQ(out, "=== Title ===\n\n\n--- Summary ---\nPASS: 0, FAIL: 0\n");
  EXPECT_EQ(failures, 0);
}

TEST(Harness, FullRunLayout) {
  const std::string out = capture_stdout([] {
    harness::begin("Suite");
    harness::section("One");
    harness::check(-1, "first", "not first");
    harness::info("note");
    harness::section("Two");
    harness::check(0, "second", "not second");
    harness::end();
  });
  EXPECT_EQ(out,
            "=== Suite ===\n"
            "\n"
            "--- One ---\n"
            "PASS: first\n"
            "note\n"
            "--- Two ---\n"
            "FAIL: not second\n"
            "\n"
            "--- Summary ---\n"
            "PASS: 1, FAIL: 1\n");
}

// One call with the exact line it prints, newline included, and the counts a run holding only that
// call ends with.
struct LineCase {
  const char* name;
  std::function<int()> call;
  const char* line;
  int pass;
  int fail;
};

TEST(Harness, EachOperationPrintsOneLineAndCountsAsDocumented) {
  const LineCase cases[] = {
      {"section", [] { return harness::section("Heading"); }, "--- Heading ---\n", 0, 0},
      {"ok", [] { return harness::ok("good"); }, "PASS: good\n", 1, 0},
      {"fail", [] { return harness::fail("bad"); }, "FAIL: bad\n", 0, 1},
      {"info", [] { return harness::info("just saying"); }, "just saying\n", 0, 0},
      {"empty info", [] { return harness::info(""); }, "\n", 0, 0},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    int result = -1;
    const Verdicts r = run_between([&] { result = c.call(); });
    // The result is 0 even for fail: a verdict shows in the counts and in end's result, not in the
    // call's own.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(r.body, c.line);
    EXPECT_EQ(r.summary, summary(c.pass, c.fail));
    EXPECT_EQ(r.failures, c.fail);
  }
}

TEST(Harness, CheckPassesOnAnyNonZeroConditionAndPrintsOnlyOneText) {
  // 0x100 has a zero low byte, so a condition narrowed to a byte would read as false; the negative
  // values would fail a test for greater than zero, and 2 a comparison with 1.
  const std::int32_t passing[] = {-1, 1, 2, 0x100, INT32_MAX, INT32_MIN};
  for (std::int32_t condition : passing) {
    SCOPED_TRACE(condition);
    int result = -1;
    const Verdicts r = run_between([&] { result = harness::check(condition, "yes", "no"); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(r.body, "PASS: yes\n");
    EXPECT_EQ(r.summary, summary(1, 0));
  }
  int result = -1;
  const Verdicts r = run_between([&] { result = harness::check(0, "yes", "no"); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(r.body, "FAIL: no\n");
  EXPECT_EQ(r.summary, summary(0, 1));
  EXPECT_EQ(r.failures, 1);
}

TEST(Harness, InfoIsCountedNowhere) {
  const Verdicts r = run_between([] {
    harness::ok("a");
    harness::info("b");
    harness::info("c");
    harness::fail("d");
  });
  EXPECT_EQ(r.body, "PASS: a\nb\nc\nFAIL: d\n");
  EXPECT_EQ(r.summary, summary(1, 1));
}

TEST(Harness, TenChecksWithOneFailure) {
  const Verdicts all = run_between([] {
    for (int i = 0; i < 10; ++i) harness::check(-1, "p", "f");
  });
  EXPECT_EQ(all.summary, summary(10, 0));
  EXPECT_EQ(all.failures, 0);

  const Verdicts one = run_between([] {
    for (int i = 0; i < 10; ++i) harness::check(i == 6 ? 0 : -1, "p", "f");
  });
  EXPECT_EQ(one.summary, summary(9, 1));
  EXPECT_EQ(one.failures, 1);
}

TEST(Harness, BeginResetsTheCounts) {
  // Leaves one pass and two failures behind without an end. Had the second begin kept them, the
  // summary below would read PASS: 2, FAIL: 2.
  capture_stdout([] {
    harness::begin("first");
    harness::ok("a");
    harness::fail("b");
    harness::fail("c");
  });
  std::int32_t failures = -1;
  const std::string out = capture_stdout([&] {
    EXPECT_EQ(harness::begin("second"), 0);
    harness::ok("d");
    failures = harness::end();
  });
  EXPECT_EQ(out, "=== second ===\n\nPASS: d\n" + summary(1, 0));
  EXPECT_EQ(failures, 0);
}

TEST(Harness, EndDoesNotResetTheCounts) {
  std::int32_t first = -1;
  std::int32_t second = -1;
  const std::string out = capture_stdout([&] {
    harness::begin("t");
    harness::ok("a");
    harness::fail("b");
    harness::fail("c");
    first = harness::end();
    second = harness::end();
  });
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(out, "=== t ===\n\nPASS: a\nFAIL: b\nFAIL: c\n" + summary(1, 2) + summary(1, 2));
}

TEST(Harness, CallerTextIsNeverAFormat) {
  // Used as a printf format, %% would shrink to a single percent sign and the other conversions
  // would look for arguments that were not passed.
  const char* text = "%s %n %d %% %";
  const std::string t = text;
  const std::string out = capture_stdout([&] {
    harness::begin(text);
    harness::section(text);
    harness::ok(text);
    harness::fail(text);
    harness::check(-1, text, "x");
    harness::check(0, "x", text);
    harness::info(text);
    harness::end();
  });
  // ok and check(-1) make the two passes, fail and check(0) the two failures. An "x" in the output
  // would mean that check printed the wrong one of its texts.
  EXPECT_EQ(out, "=== " + t + " ===\n\n--- " + t + " ---\nPASS: " + t + "\nFAIL: " + t + "\nPASS: " + t +
                     "\nFAIL: " + t + "\n" + t + "\n" + summary(2, 2));
}

// The counters start at zero in a new process, before any begin.
TEST(Harness, CountersStartAtZeroWithoutBegin) {
  if (!support::kHasProcesses) GTEST_SKIP() << support::kNoProcesses;
  struct Case {
    std::vector<std::string> verdicts;
    std::string out;
    int status;
  };
  const Case cases[] = {
      {{}, summary(0, 0), 0},
      {{"ok"}, "PASS: ok\n" + summary(1, 0), 0},
      {{"fail", "ok", "fail"}, "FAIL: fail\nPASS: ok\nFAIL: fail\n" + summary(1, 2), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out);
    const support::Outcome o = support::run(WRENFOLD_FRESH_PROCESS, c.verdicts);
    EXPECT_EQ(o.out, c.out);
    EXPECT_EQ(o.exit_status, c.status);
  }
}

}  // namespace
