// strlib's byte-per-step string routines beside the C library's and beside
// plain byte loops compiled at -O2.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench/byte_loops.h"
#include "bench/common.h"
#include "strlib/strlib.h"

namespace {

// A text of n bytes, terminator included.
std::string text_of(std::size_t n, char c = 'a') { return std::string(n - 1, c); }

template <typename Len>
void length_bench(benchmark::State& state, Len len) {
  const std::string text = text_of(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(len(text.c_str()));
  bench::count_bytes(state, text.size() + 1);
}

// Two equal strings: the comparison walks all n bytes.
template <typename Cmp>
void compare_bench(benchmark::State& state, Cmp cmp) {
  const std::string l = text_of(static_cast<std::size_t>(state.range(0)));
  const std::string r = text_of(l.size() + 1);
  for (auto _ : state) benchmark::DoNotOptimize(cmp(l.c_str(), r.c_str()));
  bench::count_bytes(state, l.size() + 1);
}

template <typename Cmp>
void block_compare_bench(benchmark::State& state, Cmp cmp) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const std::string l(n, 'a');
  const std::string r(n, 'a');
  for (auto _ : state) benchmark::DoNotOptimize(cmp(l.data(), r.data(), n));
  bench::count_bytes(state, n);
}

// The byte sought is the last one.
template <typename Find>
void search_bench(benchmark::State& state, Find find) {
  std::string text = text_of(static_cast<std::size_t>(state.range(0)));
  text.back() = 'z';
  for (auto _ : state) benchmark::DoNotOptimize(find(text.c_str(), 'z'));
  bench::count_bytes(state, text.size() + 1);
}

// Called through pointers, so the compiler cannot fold or inline the C
// library's routines.
auto* volatile libc_strcmp = static_cast<int (*)(const char*, const char*)>(::strcmp);
auto* volatile libc_memcmp = static_cast<int (*)(const void*, const void*, std::size_t)>(::memcmp);
auto* volatile libc_strchr = static_cast<const char* (*)(const char*, int)>(::strchr);

void BM_strlen_ours(benchmark::State& s) { length_bench(s, strlen); }
void BM_strlen_libc(benchmark::State& s) { length_bench(s, bench::next_definition<bench::StrlenFn>("strlen")); }
void BM_strlen_loop(benchmark::State& s) { length_bench(s, bench::loops::strlen); }
void BM_strcmp_ours(benchmark::State& s) { compare_bench(s, strlib::strcmp); }
void BM_strcmp_libc(benchmark::State& s) { compare_bench(s, libc_strcmp); }
void BM_strcmp_loop(benchmark::State& s) { compare_bench(s, bench::loops::strcmp); }
void BM_memcmp_ours(benchmark::State& s) { block_compare_bench(s, strlib::memcmp); }
void BM_memcmp_libc(benchmark::State& s) { block_compare_bench(s, libc_memcmp); }
void BM_memcmp_loop(benchmark::State& s) { block_compare_bench(s, bench::loops::memcmp); }
void BM_strchr_ours(benchmark::State& s) { search_bench(s, strlib::strchr); }
void BM_strchr_libc(benchmark::State& s) { search_bench(s, libc_strchr); }
void BM_strchr_loop(benchmark::State& s) { search_bench(s, bench::loops::strchr); }

BENCHMARK(BM_strlen_ours)->Apply(bench::sizes);
BENCHMARK(BM_strlen_libc)->Apply(bench::sizes);
BENCHMARK(BM_strlen_loop)->Apply(bench::sizes);
BENCHMARK(BM_strcmp_ours)->Apply(bench::sizes);
BENCHMARK(BM_strcmp_libc)->Apply(bench::sizes);
BENCHMARK(BM_strcmp_loop)->Apply(bench::sizes);
BENCHMARK(BM_memcmp_ours)->Apply(bench::sizes);
BENCHMARK(BM_memcmp_libc)->Apply(bench::sizes);
BENCHMARK(BM_memcmp_loop)->Apply(bench::sizes);
BENCHMARK(BM_strchr_ours)->Apply(bench::sizes);
BENCHMARK(BM_strchr_libc)->Apply(bench::sizes);
BENCHMARK(BM_strchr_loop)->Apply(bench::sizes);

}  // namespace
