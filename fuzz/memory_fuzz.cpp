// memset, memset32, memcpy and memmove against byte loops over the whole
// buffer: this processor's routines, and the aligned word passes that others use.
#include <vector>

#include "fuzz/fuzz.h"
#include "strlib/strlib.h"
#include "tests/strlib/portable_passes.h"

namespace {
constexpr std::size_t kSpan = 1024;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const bool portable = in.ConsumeBool();
  const auto op = in.ConsumeIntegralInRange<int>(0, 3);
  const auto dst = in.ConsumeIntegralInRange<std::size_t>(0, kSpan);
  const auto src = in.ConsumeIntegralInRange<std::size_t>(0, kSpan);
  const auto len = in.ConsumeIntegralInRange<std::size_t>(0, kSpan);
  const auto value = in.ConsumeIntegral<std::int32_t>();
  const std::vector<std::uint8_t> fill = in.ConsumeRemainingBytes<std::uint8_t>();

  // Offsets and length each up to kSpan: every block fits in 2 * kSpan bytes.
  std::vector<unsigned char> actual(2 * kSpan);
  for (std::size_t i = 0; i < actual.size(); ++i)
    actual[i] = fill.empty() ? static_cast<unsigned char>(i) : fill[i % fill.size()];
  std::vector<unsigned char> expected = actual;
  const std::vector<unsigned char> before = actual;

  switch (op) {
    case 0:
      for (std::size_t i = 0; i < len; ++i) expected[dst + i] = static_cast<unsigned char>(value);
      expect((portable ? portable_passes::memset : ::memset)(actual.data() + dst, value, len) == actual.data() + dst);
      break;
    case 1: {
      // Words at a 4-byte boundary.
      const std::size_t at = dst / 4 * 4;
      const std::size_t words = len / 4;
      for (std::size_t i = 0; i < 4 * words; ++i)
        expected[at + i] = static_cast<unsigned char>(static_cast<std::uint32_t>(value) >> (8 * (i % 4)));
      auto* w = reinterpret_cast<std::uint32_t*>(actual.data() + at);
      expect((portable ? portable_passes::memset32 : strlib::memset32)(w, value, words) == w);
      break;
    }
    case 2: {
      // From a separate buffer: memcpy's blocks never overlap.
      const std::vector<unsigned char> other(before.rbegin(), before.rend());
      for (std::size_t i = 0; i < len; ++i) expected[dst + i] = other[src + i];
      expect((portable ? portable_passes::memcpy : ::memcpy)(actual.data() + dst, other.data() + src, len) ==
             actual.data() + dst);
      break;
    }
    default:
      for (std::size_t i = 0; i < len; ++i) expected[dst + i] = before[src + i];
      expect((portable ? portable_passes::memmove : strlib::memmove)(actual.data() + dst, actual.data() + src, len) ==
             actual.data() + dst);
      break;
  }
  expect(actual == expected);
  return 0;
}
