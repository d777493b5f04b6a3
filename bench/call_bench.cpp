// The cost of one call of the plain-named routines, ours beside the C
// library's, at the short lengths where a routine's start-up dominates, and
// over a mix of copy sizes drawn from a small-copy workload.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "bench/common.h"
#include "strlib/strlib.h"

namespace {

constexpr std::int64_t kCallSizes[] = {0, 1, 8, 16, 32, 64, 128, 256, 512, 4096};

void call_sizes(benchmark::internal::Benchmark* b) {
  for (std::int64_t n : kCallSizes) b->Arg(n);
}

// Through pointers the compiler cannot see through, so that every call is a
// real call of the routine, ours and the C library's alike.
bench::MemcpyFn* volatile ours_memcpy = memcpy;
bench::MemsetFn* volatile ours_memset = memset;
bench::StrlenFn* volatile ours_strlen = strlen;

template <bench::MemcpyFn* volatile* Copy>
void BM_call_memcpy(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  std::vector<unsigned char> src(4096, 0x5a);
  std::vector<unsigned char> dst(4096 + 2048);
  for (auto _ : state) {
    (*Copy)(dst.data() + 2048, src.data(), n);
    benchmark::ClobberMemory();
  }
}

template <bench::MemsetFn* volatile* Fill>
void BM_call_memset(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  std::vector<unsigned char> dst(4096);
  for (auto _ : state) {
    (*Fill)(dst.data(), 0x5a, n);
    benchmark::ClobberMemory();
  }
}

template <bench::StrlenFn* volatile* Len>
void BM_call_strlen(benchmark::State& state) {
  const std::vector<char> text(static_cast<std::size_t>(state.range(0)) + 1, 0);
  std::vector<char> filled = text;
  for (std::size_t i = 0; i + 1 < filled.size(); ++i) filled[i] = 'a';
  for (auto _ : state) benchmark::DoNotOptimize((*Len)(filled.data()));
}

bench::MemcpyFn* volatile libc_memcpy = bench::next_definition<bench::MemcpyFn>("memcpy");
bench::MemsetFn* volatile libc_memset = bench::next_definition<bench::MemsetFn>("memset");
bench::StrlenFn* volatile libc_strlen = bench::next_definition<bench::StrlenFn>("strlen");

BENCHMARK(BM_call_memcpy<&ours_memcpy>)->Name("BM_call_memcpy_ours")->Apply(call_sizes);
BENCHMARK(BM_call_memcpy<&libc_memcpy>)->Name("BM_call_memcpy_libc")->Apply(call_sizes);
BENCHMARK(BM_call_memset<&ours_memset>)->Name("BM_call_memset_ours")->Apply(call_sizes);
BENCHMARK(BM_call_memset<&libc_memset>)->Name("BM_call_memset_libc")->Apply(call_sizes);
BENCHMARK(BM_call_strlen<&ours_strlen>)->Name("BM_call_strlen_ours")->Apply(call_sizes);
BENCHMARK(BM_call_strlen<&libc_strlen>)->Name("BM_call_strlen_libc")->Apply(call_sizes);

// Sizes of a small-copy workload, drawn once: 80 % of 1 to 16 bytes, 18 % of
// 17 to 64, the rest 65 bytes to 4 KiB.
const std::vector<std::size_t>& size_mix() {
  static const std::vector<std::size_t> sizes = [] {
    std::mt19937_64 random(42);
    std::vector<std::size_t> drawn(4096);
    for (std::size_t& n : drawn) {
      const std::uint64_t pick = random() % 100;
      n = pick < 80 ? 1 + random() % 16 : pick < 98 ? 17 + random() % 48 : 65 + random() % (4096 - 64);
    }
    return drawn;
  }();
  return sizes;
}

// Each iteration makes one call per drawn size, the blocks stepping through
// 64 KiB areas so that they do not all hit the same lines. The destination
// sits 2 KiB off the source modulo 4 KiB, clear of the short-distance case
// of the repeated move (the memcpy table of docs/performance.md shows it).
template <typename Call>
void mix_bench(benchmark::State& state, Call call) {
  const std::vector<std::size_t>& sizes = size_mix();
  std::vector<unsigned char> buffer((64 << 10) * 2 + 2048, 0x5a);
  unsigned char* src = buffer.data();
  unsigned char* dst = buffer.data() + (64 << 10) + 2048;
  std::size_t bytes = 0;
  for (std::size_t n : sizes) bytes += n;
  for (auto _ : state) {
    std::size_t at = 0;
    for (std::size_t n : sizes) {
      call(dst + at, src + at, n);
      at = (at + 4096 + 64) % ((64 << 10) - 4096);
    }
    benchmark::ClobberMemory();
  }
  bench::count_bytes(state, bytes);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * sizes.size()));
}

void BM_mix_memcpy_ours(benchmark::State& s) {
  mix_bench(s, [](void* d, const void* src, std::size_t n) { ours_memcpy(d, src, n); });
}
void BM_mix_memcpy_libc(benchmark::State& s) {
  mix_bench(s, [](void* d, const void* src, std::size_t n) { libc_memcpy(d, src, n); });
}
void BM_mix_memset_ours(benchmark::State& s) {
  mix_bench(s, [](void* d, const void*, std::size_t n) { ours_memset(d, 0, n); });
}
void BM_mix_memset_libc(benchmark::State& s) {
  mix_bench(s, [](void* d, const void*, std::size_t n) { libc_memset(d, 0, n); });
}

BENCHMARK(BM_mix_memcpy_ours);
BENCHMARK(BM_mix_memcpy_libc);
BENCHMARK(BM_mix_memset_ours);
BENCHMARK(BM_mix_memset_libc);

}  // namespace
