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

// The same with a limit one past the terminator.
template <typename Cmp>
void bounded_compare_bench(benchmark::State& state, Cmp cmp) {
  const std::string l = text_of(static_cast<std::size_t>(state.range(0)));
  const std::string r = text_of(l.size() + 1);
  for (auto _ : state) benchmark::DoNotOptimize(cmp(l.c_str(), r.c_str(), l.size() + 1));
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

// Copies the whole text into a buffer of its size.
template <typename Copy>
void copy_bench(benchmark::State& state, Copy copy) {
  const std::string text = text_of(static_cast<std::size_t>(state.range(0)));
  std::string into(text.size(), 0);
  for (auto _ : state) benchmark::DoNotOptimize(copy(into.data(), text.c_str(), text.size()));
  bench::count_bytes(state, text.size() + 1);
}

// The text's only run is the whole of it.
template <typename Span>
void span_bench(benchmark::State& state, Span span) {
  const std::string text = text_of(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(span(text.c_str(), "a"));
  bench::count_bytes(state, text.size() + 1);
}

// Called through pointers, so the compiler cannot fold or inline the C
// library's routines.
auto* volatile libc_strcpy = static_cast<char* (*)(char*, const char*)>(::strcpy);
auto* volatile libc_strncpy = static_cast<char* (*)(char*, const char*, std::size_t)>(::strncpy);
auto* volatile libc_strcmp = static_cast<int (*)(const char*, const char*)>(::strcmp);
auto* volatile libc_strncmp = static_cast<int (*)(const char*, const char*, std::size_t)>(::strncmp);
auto* volatile libc_memcmp = static_cast<int (*)(const void*, const void*, std::size_t)>(::memcmp);
auto* volatile libc_strchr = static_cast<const char* (*)(const char*, int)>(::strchr);
auto* volatile libc_strrchr = static_cast<const char* (*)(const char*, int)>(::strrchr);
auto* volatile libc_strspn = static_cast<std::size_t (*)(const char*, const char*)>(::strspn);

// strcpy, strcmp and strncmp take the shape of the bounded routines here.
template <typename F>
auto unbounded(F f) {
  return [f](auto* a, const char* b, std::size_t) { return f(a, b); };
}

// Registers one benchmark three times: ours, the C library's and the byte loop.
#define WRENFOLD_TRIO(name, body, ours, libc, loop)             \
  void BM_##name##_ours(benchmark::State& s) { body(s, ours); } \
  void BM_##name##_libc(benchmark::State& s) { body(s, libc); } \
  void BM_##name##_loop(benchmark::State& s) { body(s, loop); } \
  BENCHMARK(BM_##name##_ours)->Apply(bench::sizes);             \
  BENCHMARK(BM_##name##_libc)->Apply(bench::sizes);             \
  BENCHMARK(BM_##name##_loop)->Apply(bench::sizes);

WRENFOLD_TRIO(strlen, length_bench, strlen, bench::next_definition<bench::StrlenFn>("strlen"), bench::loops::strlen)
WRENFOLD_TRIO(strcpy, copy_bench, unbounded(strlib::strcpy), unbounded(libc_strcpy), unbounded(bench::loops::strcpy))
WRENFOLD_TRIO(strncpy, copy_bench, strlib::strncpy, libc_strncpy, bench::loops::strncpy)
WRENFOLD_TRIO(strcmp, compare_bench, strlib::strcmp, libc_strcmp, bench::loops::strcmp)
WRENFOLD_TRIO(strncmp, bounded_compare_bench, strlib::strncmp, libc_strncmp, bench::loops::strncmp)
WRENFOLD_TRIO(memcmp, block_compare_bench, strlib::memcmp, libc_memcmp, bench::loops::memcmp)
WRENFOLD_TRIO(strchr, search_bench, strlib::strchr, libc_strchr, bench::loops::strchr)
WRENFOLD_TRIO(strrchr, search_bench, strlib::strrchr, libc_strrchr, bench::loops::strrchr)
WRENFOLD_TRIO(strspn, span_bench, strlib::strspn, libc_strspn, bench::loops::strspn)

}  // namespace
