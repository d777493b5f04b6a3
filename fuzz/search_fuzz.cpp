// strlen, strchr, strrchr and strspn against the reference, inputs ending at a guard page.
#include "fuzz/fuzz.h"
#include "strlib/strlib.h"

namespace {
// Turns a result pointer into the reference's form: an offset, or -1 for null.
long index_of(const char* s, const char* found) { return found ? found - s : -1; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static support::GuardPage text_page;
  static support::GuardPage ref_page;
  FuzzedDataProvider in(data, size);
  const auto wanted = in.ConsumeIntegral<std::int32_t>();
  const std::string ref = in.ConsumeRandomLengthString(16);
  const std::string text = in.ConsumeRemainingBytesAsString();

  const char* s = text_page.place_string(text);
  const char* r = ref_page.place_string(ref);
  expect(strlen(s) == reference::strlen(s));
  expect(strlib::strspn(s, r) == reference::strspn(s, r));
  // The same wanted byte is tried with and without its upper bits; 256 has a zero low byte without
  // being 0, and s[0] may be negative where char is signed.
  for (std::int32_t c : {wanted, wanted & 0xff, 0, 256, static_cast<std::int32_t>(s[0])}) {
    expect(index_of(s, strlib::strchr(s, c)) == reference::strchr(s, c));
    expect(index_of(s, strlib::strrchr(s, c)) == reference::strrchr(s, c));
  }
  return 0;
}
