// The cost of one call of the plain-named routines, ours beside the C
// library's, at the short lengths where a routine's start-up dominates.
#include <benchmark/benchmark.h>

#include <cstdint>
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

}  // namespace
