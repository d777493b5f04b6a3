// split against the reference: count, token starts, the null entry, and the text's bytes afterwards.
#include <vector>

#include "fuzz/fuzz.h"
#include "strlib/strlib.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static support::GuardPage text_page;
  static support::GuardPage delim_page;
  FuzzedDataProvider in(data, size);
  const std::string delimiters = in.ConsumeRandomLengthString(4);
  const std::string text = in.ConsumeRemainingBytesAsString();

  char* s = text_page.place_string(text);
  const char* d = delim_page.place_string(delimiters);
  // Only the first delimiter byte separates fields, so longer delimiter strings check that split
  // ignores the rest.
  const reference::Split want = reference::split(text, d[0]);

  // A non-null marker, never dereferenced, that tells an untouched entry from the null one.
  char* const unwritten = reinterpret_cast<char*>(1);
  // Tokens need a delimiter between them, so five bytes hold at most three; with the null entry,
  // one of the five slots is still left to show an overrun.
  std::vector<char*> tokens(text.size() / 2 + 3, unwritten);
  expect(strlib::split(s, d, tokens.data()) == want.count);
  for (std::int32_t i = 0; i < want.count; ++i) expect(tokens[i] == s + want.starts[i]);
  expect(tokens[want.count] == nullptr);
  for (std::size_t i = want.count + 1; i < tokens.size(); ++i) expect(tokens[i] == unwritten);
  // The explicit size compares past the zeros that split writes.
  expect(std::string(s, text.size()) == want.after);
  return 0;
}
