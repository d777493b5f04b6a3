// The program end to end, as a child process.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "strlib/unit_choice.h"
#include "tests/support/process.h"
#include "tests/support/symbols.h"

namespace {

const std::string kProgram = WRENFOLD_PROGRAM;

// The 25 lines, kept in one file with the boards' test of the same program.
const std::string kReport = [] {
  std::ifstream file(WRENFOLD_REPORT, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}();

// Windows takes a command line of at most 32767 characters, the program's
// path and the other words included.
#if defined(_WIN32)
constexpr std::size_t kLongArgument = 30000;
#else
constexpr std::size_t kLongArgument = 100000;
#endif

struct ArgsCase {
  const char* name;
  std::vector<std::string> args;
};

TEST(Program, PrintsTheFixedReportWhateverTheArguments) {
  if (!support::kHasProcesses) GTEST_SKIP() << support::kNoProcesses;
  std::vector<std::string> many;
  many.reserve(500);
  for (int i = 0; i < 500; ++i) many.push_back("arg" + std::to_string(i));
  const ArgsCase cases[] = {
      {"none", {}},
      {"many", many},
      {"formats", {"%s", "%n%n%n", "%d"}},
      {"empty", {"", "", ""}},
      {"not UTF-8", {"\xff\xfe", "\x80", "\xc3\x28"}},
      {"long", {std::string(kLongArgument, 'x')}},
  };
  for (const ArgsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const support::Outcome o = support::run(kProgram, c.args);
    EXPECT_EQ(o.out, kReport);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.exit_status, 0);
  }
}

TEST(Program, FailedWritesLeaveTheExitStatusAlone) {
  if (!support::kHasProcesses) GTEST_SKIP() << support::kNoProcesses;
  for (support::Stdout mode : {support::Stdout::dev_full, support::Stdout::closed, support::Stdout::broken_pipe}) {
    SCOPED_TRACE(static_cast<int>(mode));
    const support::Outcome o = support::run(kProgram, {}, mode);
    EXPECT_EQ(o.exit_status, 0);
    EXPECT_EQ(o.err, "");
  }
}

#ifndef WRENFOLD_SANITIZE
// The sanitizers bring a runtime library and constructors of their own.
#if defined(_WIN32)
// The DLLs the program imports are read by objdump on the build machine
// (ctest's suite.program_imports_no_cxx_runtime_dll), and a PE program's
// constructors are not in an array of their own.
TEST(Program, NeedsNoCxxRuntimeLibrary) { GTEST_SKIP() << "checked by objdump outside the program"; }
TEST(Program, HasNoStaticConstructors) { GTEST_SKIP() << "ELF's .init_array has no PE counterpart to count"; }
#else
TEST(Program, NeedsNoCxxRuntimeLibrary) {
  if (!support::kHasProcesses) GTEST_SKIP() << support::kNoProcesses;
  if (support::linked_statically()) GTEST_SKIP() << "linked statically: the program needs no shared library at all";
  const std::string deps = support::command_output(std::string(WRENFOLD_READELF) + " -dW '" + kProgram + "'");
  EXPECT_NE(deps.find("libc.so"), std::string::npos) << deps;
  EXPECT_EQ(deps.find("libstdc++"), std::string::npos) << deps;
  EXPECT_EQ(deps.find("libc++"), std::string::npos) << deps;
}

// The start-up files contribute one initialiser entry, and where strlib's
// routines choose a unit once per process (armhf, riscv64) that choice one
// more; any more would be a static constructor of the program's own.
TEST(Program, HasNoStaticConstructors) {
#ifdef STRLIB_UNIT_CHOSEN
  constexpr std::size_t kEntries = 2;
#else
  constexpr std::size_t kEntries = 1;
#endif
  if (!support::kHasProcesses) GTEST_SKIP() << support::kNoProcesses;
  const std::string sections = support::command_output(std::string(WRENFOLD_READELF) + " -SW '" + kProgram + "'");
  const std::size_t at = sections.find(".init_array");
  ASSERT_NE(at, std::string::npos) << sections;
  const std::string line = sections.substr(at, sections.find('\n', at) - at);
  // kEntries pointers: their size and the entry size, as readelf prints them.
  char entries[32];
  std::snprintf(entries, sizeof entries, " %06zx %02zx ", kEntries * sizeof(void*), sizeof(void*));
  EXPECT_NE(line.find(entries), std::string::npos) << line;
}
#endif
#endif

}  // namespace
