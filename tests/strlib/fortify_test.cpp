// Fortified callers reach strlib's __memcpy_chk and __memset_chk, which copy
// and fill like memcpy and memset and stop the program, on a trap rather than
// the C library's abort, before an overflowing write.
#include <gtest/gtest.h>
#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/mman.h>
#include <sys/wait.h>
#endif

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "strlib/strlib.h"
#include "tests/strlib/fortified.h"
#include "tests/support/symbols.h"

namespace {

TEST(Fortified, TheCallersAreBuiltFortified) { EXPECT_EQ(fortified::level(), WRENFOLD_FORTIFY_LEVEL); }

TEST(Fortified, EntryPointsResolveToThisProgram) {
#if defined(_WIN32)
  GTEST_SKIP() << support::kNoInterposition;
#else
  if (support::linked_statically()) GTEST_SKIP() << support::kNoDynamicSymbols;
  support::expect_resolves_to_this_program("__memcpy_chk", reinterpret_cast<const void*>(&__memcpy_chk));
  support::expect_resolves_to_this_program("__memset_chk", reinterpret_cast<const void*>(&__memset_chk));
#endif
}

TEST(Fortified, CopiesAndFillsUpToTheRoom) {
  std::vector<unsigned char> source(fortified::kRoom);
  for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<unsigned char>(0xa0 + i);
  for (std::size_t n = 0; n <= fortified::kRoom; ++n) {
    const unsigned char* area = fortified::fill_area(0x1ee, fortified::kRoom);
    for (std::size_t i = 0; i < fortified::kRoom; ++i) ASSERT_EQ(area[i], 0xee) << i;
    fortified::copy_into_area(source.data(), n);
    for (std::size_t i = 0; i < fortified::kRoom; ++i) ASSERT_EQ(area[i], i < n ? source[i] : 0xee) << n << " " << i;
  }
}

#if defined(_WIN32)
// Ended by the trap instruction's exception (abort() exits with status 3).
bool trapped(int status) { return static_cast<DWORD>(status) == EXCEPTION_ILLEGAL_INSTRUCTION; }

// A page that the death test's child, a new run of this program, maps too:
// the mapping's name reaches it in the environment. Each child runs the test
// from its start again, so the page is filled by the process that makes it
// alone, not again in each child.
unsigned char* shared_page(std::size_t size, unsigned char fill) {
  const char* given = std::getenv("WRENFOLD_SHARED_PAGE");
  std::string name = given ? given : std::to_string(GetCurrentProcessId());
  if (!given) {
    name.insert(0, "wrenfold-page-");
    _putenv_s("WRENFOLD_SHARED_PAGE", name.c_str());
  }
  HANDLE mapping =
      CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, static_cast<DWORD>(size), name.c_str());
  if (!mapping) return nullptr;
  const bool made_here = GetLastError() != ERROR_ALREADY_EXISTS;
  auto* page = static_cast<unsigned char*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, size));
  if (page && made_here)
    for (std::size_t i = 0; i < size; ++i) page[i] = fill;
  return page;
}
void unmap_shared_page(unsigned char* page, std::size_t) { UnmapViewOfFile(page); }
#else
// Killed by a signal other than the C library's abort.
bool trapped(int status) { return WIFSIGNALED(status) && WTERMSIG(status) != SIGABRT; }

// A page shared with the death test's child, a fork of this process,
// filled with `fill`.
unsigned char* shared_page(std::size_t size, unsigned char fill) {
  void* map = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (map == MAP_FAILED) return nullptr;
  auto* page = static_cast<unsigned char*>(map);
  for (std::size_t i = 0; i < size; ++i) page[i] = fill;
  return page;
}
void unmap_shared_page(unsigned char* page, std::size_t size) { munmap(page, size); }
#endif

// The line on standard error names the routine, the length and the room. An
// emulator may report the signal on a line of its own after it.
TEST(FortifiedDeathTest, AnOverflowingCopyOrFillNamesItselfAndTraps) {
  const std::vector<unsigned char> source(fortified::kRoom + 1, 1);
  EXPECT_EXIT(fortified::copy_into_area(source.data(), fortified::kRoom + 1), trapped,
              "^strlib: memcpy of 17 bytes into a 16-byte object\n");
  EXPECT_EXIT(fortified::fill_area(0, fortified::kRoom + 1), trapped,
              "^strlib: memset of 17 bytes into a 16-byte object\n");
  const std::size_t huge = static_cast<std::size_t>(-1);
  const std::string all_nines = std::to_string(huge);
  EXPECT_EXIT(__memset_chk(nullptr, 0, huge, 0), trapped,
              "^strlib: memset of " + all_nines + " bytes into a 0-byte object\n");
  EXPECT_EXIT(__memcpy_chk(nullptr, nullptr, 10, 9), trapped, "^strlib: memcpy of 10 bytes into a 9-byte object\n");
}

// A shared page outlives the child that dies writing to it: nothing may have
// been written by then.
TEST(FortifiedDeathTest, NothingIsWrittenBeforeTheTrap) {
  const std::size_t size = 4096;
  unsigned char* page = shared_page(size, 0x5a);
  ASSERT_NE(page, nullptr);
  const std::vector<unsigned char> source(size, 1);
  EXPECT_EXIT(__memcpy_chk(page, source.data(), 100, 99), trapped, "");
  EXPECT_EXIT(__memset_chk(page, 0, size, 1), trapped, "");
  for (std::size_t i = 0; i < size; ++i) ASSERT_EQ(page[i], 0x5a) << i;
  unmap_shared_page(page, size);
}

}  // namespace
