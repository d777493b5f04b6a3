// strcmp, samestr, strncmp and memcmp against the reference, inputs ending at a guard page.
#include "fuzz/fuzz.h"
#include "strlib/strlib.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static support::GuardPage left;
  static support::GuardPage right;
  FuzzedDataProvider in(data, size);
  const auto limit = in.ConsumeIntegralInRange<std::size_t>(0, 300);
  const std::string l = in.ConsumeRandomLengthString(4096);
  const std::string r = in.ConsumeRemainingBytesAsString();

  const char* ls = left.place_string(l);
  const char* rs = right.place_string(r);
  const std::int32_t d = reference::strcmp(ls, rs);
  expect(strlib::strcmp(ls, rs) == d);
  expect(strlib::samestr(ls, rs) == (d == 0 ? -1 : 0));
  expect(strlib::strncmp(ls, rs, limit) == reference::strncmp(ls, rs, limit));

  // Blocks without a terminator: neither routine may read past n bytes.
  const std::size_t n = l.size() < r.size() ? l.size() : r.size();
  const char* lb = left.place(l.data(), n);
  const char* rb = right.place(r.data(), n);
  expect(strlib::memcmp(lb, rb, n) == reference::memcmp(lb, rb, n));
  expect(strlib::strncmp(lb, rb, n) == reference::strncmp(lb, rb, n));
  return 0;
}
