// strcpy and strncpy against the reference: the bytes written and every byte around them.
#include <vector>

#include "fuzz/fuzz.h"
#include "strlib/strlib.h"

namespace {

constexpr unsigned char kCanary = 0xA5;
constexpr std::size_t kPad = 32;

// After a copy into dst (kPad bytes into buf), every byte of buf must be the
// reference's byte, or the canary where the reference wrote nothing.
bool matches(const std::vector<unsigned char>& buf, const std::vector<int>& written) {
  for (std::size_t i = 0; i < buf.size(); ++i) {
    const bool inside = i >= kPad && i - kPad < written.size();
    const int want = inside && written[i - kPad] >= 0 ? written[i - kPad] : kCanary;
    if (buf[i] != want) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static support::GuardPage page;
  FuzzedDataProvider in(data, size);
  const auto n = in.ConsumeIntegralInRange<std::size_t>(0, 600);
  const std::string text = in.ConsumeRemainingBytesAsString();
  const char* src = page.place_string(text);
  const std::size_t room = (text.size() > n ? text.size() : n) + 1;

  std::vector<unsigned char> buf(kPad + room + kPad, kCanary);
  char* dst = reinterpret_cast<char*>(buf.data() + kPad);
  expect(strlib::strcpy(dst, src) == dst);
  expect(matches(buf, reference::strcpy(src, room)));

  buf.assign(buf.size(), kCanary);
  expect(strlib::strncpy(dst, src, n) == dst);
  expect(matches(buf, reference::strncpy(src, n, room)));
  return 0;
}
