// atoi, atoll and atof against the reference, atof bit for bit; text ends at a guard page.
#include <bit>

#include "fuzz/fuzz.h"
#include "strlib/strlib.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static support::GuardPage page;
  const std::string text(reinterpret_cast<const char*>(data), size < 4096 ? size : 4096);
  const char* s = page.place_string(text);
  expect(strlib::atoi(s) == reference::atoi(s));
  expect(strlib::atoll(s) == reference::atoll(s));
  expect(std::bit_cast<std::uint64_t>(strlib::atof(s)) == std::bit_cast<std::uint64_t>(reference::atof(s)));
  return 0;
}
