// memcpy, memset and memcmp with the call sizes of nine production workloads
// (bench/distributions/), ours beside the C library's: a fresh size drawn
// for every call, and source and destination at offsets drawn anew too,
// inside a 256 KiB buffer that stays in the L2 cache. The draws are made
// once per workload and are the same for both routines.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/common.h"
#include "strlib/strlib.h"

namespace {

constexpr const char* kWorkloads[] = {"A", "B", "D", "L", "M", "Q", "S", "U", "W"};
constexpr std::size_t kCalls = 1 << 16;   // per iteration; long enough that no predictor learns it
constexpr std::size_t kArea = 128 << 10;  // the source's and the destination's

struct Call {
  std::uint32_t size, src, dst;
};

std::vector<double> probabilities(const std::string& file) {
  std::ifstream in(std::string(WRENFOLD_DISTRIBUTIONS) + "/" + file);
  std::vector<double> p;
  for (std::string field; std::getline(in, field, ',');) p.push_back(std::stod(field));
  if (p.empty()) std::abort();
  return p;
}

const std::vector<Call>& calls(const std::string& file) {
  static std::map<std::string, std::vector<Call>> drawn;
  auto [at, fresh] = drawn.try_emplace(file);
  if (fresh) {
    const std::vector<double> p = probabilities(file);
    std::mt19937 random(1);
    std::discrete_distribution<std::uint32_t> size(p.begin(), p.end());
    std::uniform_int_distribution<std::uint32_t> offset(0, static_cast<std::uint32_t>(kArea - p.size()));
    for (std::size_t i = 0; i < kCalls; ++i) at->second.push_back({size(random), offset(random), offset(random)});
  }
  return at->second;
}

// Through pointers the compiler cannot see through, so that every call is a
// real call of the routine, ours and the C library's alike.
using MemcmpFn = int(const void*, const void*, std::size_t);
bench::MemcpyFn* volatile ours_memcpy = memcpy;
bench::MemsetFn* volatile ours_memset = memset;
MemcmpFn* volatile ours_memcmp = [](const void* l, const void* r, std::size_t n) {
  return static_cast<int>(strlib::memcmp(l, r, n));
};
bench::MemcpyFn* volatile libc_memcpy = bench::next_definition<bench::MemcpyFn>("memcpy");
bench::MemsetFn* volatile libc_memset = bench::next_definition<bench::MemsetFn>("memset");
MemcmpFn* volatile libc_memcmp = ::memcmp;

// The blocks compared are equal, so memcmp reads the whole size, as a
// comparison that finds its keys equal does.
template <typename Routine>
void run(benchmark::State& state, const std::string& file, Routine routine) {
  const std::vector<Call>& drawn = calls(file);
  std::vector<unsigned char> buffer(2 * kArea, 0x5a);
  unsigned char* src = buffer.data();
  unsigned char* dst = buffer.data() + kArea;
  std::size_t bytes = 0;
  for (const Call& c : drawn) bytes += c.size;
  for (auto _ : state) {
    for (const Call& c : drawn) routine(dst + c.dst, src + c.src, c.size);
    benchmark::ClobberMemory();
  }
  bench::count_bytes(state, bytes);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * drawn.size()));
}

const bool registered = [] {
  for (const char* w : kWorkloads) {
    const std::string workload(w);
    const auto add = [&](const char* routine, const char* file, const char* whose, auto call) {
      benchmark::RegisterBenchmark(
          ("BM_dist_" + std::string(routine) + "_" + workload + "_" + whose).c_str(),
          [file = std::string(file) + "Google" + workload + ".csv", call](benchmark::State& s) { run(s, file, call); });
    };
    add("memcpy", "Memcpy", "ours", [](void* d, const void* s, std::size_t n) { ours_memcpy(d, s, n); });
    add("memcpy", "Memcpy", "libc", [](void* d, const void* s, std::size_t n) { libc_memcpy(d, s, n); });
    add("memset", "Memset", "ours", [](void* d, const void*, std::size_t n) { ours_memset(d, 0, n); });
    add("memset", "Memset", "libc", [](void* d, const void*, std::size_t n) { libc_memset(d, 0, n); });
    add("memcmp", "Memcmp", "ours",
        [](void* d, const void* s, std::size_t n) { benchmark::DoNotOptimize(ours_memcmp(d, s, n)); });
    add("memcmp", "Memcmp", "libc",
        [](void* d, const void* s, std::size_t n) { benchmark::DoNotOptimize(libc_memcmp(d, s, n)); });
  }
  return true;
}();

}  // namespace
