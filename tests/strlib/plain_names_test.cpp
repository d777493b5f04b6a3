// strlen, memset and memcpy of the whole program, loaded libraries included, are strlib's.
#include <gtest/gtest.h>
#if defined(_WIN32)
#include <windows.h>
#elif !defined(__wasi__)
#include <dlfcn.h>
#endif

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "strlib/strlib.h"
#include "tests/support/process.h"
#include "tests/support/symbols.h"

namespace {

struct Plain {
  const char* name;
  const void* ours;
};

const Plain kPlain[] = {
    {"strlen", reinterpret_cast<const void*>(&strlen)},
    {"memset", reinterpret_cast<const void*>(&memset)},
    {"memcpy", reinterpret_cast<const void*>(&memcpy)},
};

#if defined(_WIN32)
TEST(PlainNames, ResolveToThisProgram) { GTEST_SKIP() << support::kNoInterposition; }

// A DLL binds to the C library it was linked with, as the manual says: none
// of its references reaches this program's routines.
TEST(PlainNames, LoadedLibrariesKeepTheirOwn) {
  HMODULE probe = LoadLibraryA(support::windows_path(WRENFOLD_PROBE).c_str());
  ASSERT_NE(probe, nullptr) << GetLastError();
  auto* addresses =
      reinterpret_cast<void (*)(const void**)>(reinterpret_cast<void (*)()>(GetProcAddress(probe, "probe_addresses")));
  ASSERT_NE(addresses, nullptr);
  const void* seen[3] = {};
  addresses(seen);
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(seen[i], nullptr) << kPlain[i].name;
    EXPECT_NE(seen[i], kPlain[i].ours) << kPlain[i].name;
  }
  FreeLibrary(probe);
}

// The program's own symbol table is read by nm on the build machine
// (ctest's strlib.program_defines_the_plain_names): this process cannot
// start it.
#else
TEST(PlainNames, ResolveToThisProgram) {
  if (support::linked_statically()) GTEST_SKIP() << support::kNoDynamicSymbols;
#if !defined(__wasi__)
  for (const Plain& p : kPlain) support::expect_resolves_to_this_program(p.name, p.ours);
#endif
}

// A static program exports nothing: what it loads binds to the C library's
// routines, as the manual says.
TEST(PlainNames, LoadedLibrariesBindToThisProgram) {
#if defined(__wasi__)
  GTEST_SKIP() << "WASI loads no libraries";
#else
  void* probe = dlopen(WRENFOLD_PROBE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(probe, nullptr) << dlerror();
  auto* addresses = reinterpret_cast<void (*)(const void**)>(dlsym(probe, "probe_addresses"));
  ASSERT_NE(addresses, nullptr);
  const void* seen[3] = {};
  addresses(seen);
  const bool ours = !support::linked_statically();
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(seen[i], nullptr) << kPlain[i].name;
    EXPECT_EQ(seen[i] == kPlain[i].ours, ours) << kPlain[i].name;
  }
  dlclose(probe);
#endif
}

TEST(PlainNames, TheProgramDefinesAndExportsThem) {
  if (!support::kHasProcesses) GTEST_SKIP() << support::kNoProcesses << " (its link map names the definitions)";
  const std::string program = WRENFOLD_PROGRAM;
  const std::string nm = WRENFOLD_NM;
  const std::string symbols = support::command_output(nm + " --defined-only '" + program + "'");
  const std::string dynamic = support::command_output(nm + " -D --defined-only '" + program + "'");
  for (const Plain& p : kPlain) {
    EXPECT_NE(symbols.find(std::string(" T ") + p.name + "\n"), std::string::npos) << p.name;
    if (!support::linked_statically()) {
      EXPECT_NE(dynamic.find(std::string(" T ") + p.name + "\n"), std::string::npos) << p.name;
    }
  }
}

#endif

// A byte loop turned into a call to the routine itself would recurse until
// the stack ran out; large blocks also exercise the repeated instructions.
TEST(PlainNames, LargeInputs) {
  std::vector<char> text(16u << 20, 'a');
  text.back() = 0;
  EXPECT_EQ(strlen(text.data()), text.size() - 1);

  std::vector<unsigned char> block(64u << 20);
  memset(block.data(), 0x5c, block.size());
  EXPECT_EQ(block.front(), 0x5c);
  EXPECT_EQ(block[block.size() / 2 + 3], 0x5c);
  EXPECT_EQ(block.back(), 0x5c);

  std::vector<unsigned char> copy(block.size(), 0);
  block[12345] = 1;
  block.back() = 2;
  memcpy(copy.data(), block.data(), block.size());
  EXPECT_EQ(strlib::memcmp(copy.data(), block.data(), block.size()), 0);
}

}  // namespace
