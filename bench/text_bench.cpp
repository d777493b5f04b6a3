// Number parsing and splitting: cost against input length, and the exponents
// whose loops stop early.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/common.h"
#include "strlib/strlib.h"

namespace {

// Digits (a repeating 1 to 9) filling n bytes with the terminator.
std::string digits(std::size_t n) {
  std::string s(n - 1, '0');
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>('1' + i % 9);
  return s;
}

// "0.ddd…": every byte after the point is a fraction digit.
std::string decimal(std::size_t n) { return n < 4 ? std::string("0.5") : "0." + digits(n - 2); }

template <typename Parse>
void parse_bench(benchmark::State& state, Parse parse, std::string (*make)(std::size_t)) {
  const std::string text = make(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(parse(text.c_str()));
  bench::count_bytes(state, text.size() + 1);
}

auto* volatile libc_atoi = static_cast<int (*)(const char*)>(::atoi);
auto* volatile libc_atoll = static_cast<long long (*)(const char*)>(::atoll);
auto* volatile libc_atof = static_cast<double (*)(const char*)>(::atof);

void BM_atoi_ours(benchmark::State& s) { parse_bench(s, strlib::atoi, digits); }
void BM_atoi_libc(benchmark::State& s) { parse_bench(s, libc_atoi, digits); }
void BM_atoll_ours(benchmark::State& s) { parse_bench(s, strlib::atoll, digits); }
void BM_atoll_libc(benchmark::State& s) { parse_bench(s, libc_atoll, digits); }
void BM_atof_ours(benchmark::State& s) { parse_bench(s, strlib::atof, decimal); }
void BM_atof_libc(benchmark::State& s) { parse_bench(s, libc_atof, decimal); }

// Exponents whose value reaches infinity or zero within a few hundred steps.
void BM_atof_exponent(benchmark::State& state, const char* text) {
  for (auto _ : state) benchmark::DoNotOptimize(strlib::atof(text));
}
BENCHMARK_CAPTURE(BM_atof_exponent, huge, "1e2147483647");
BENCHMARK_CAPTURE(BM_atof_exponent, tiny, "1e-2147483648");
BENCHMARK_CAPTURE(BM_atof_exponent, e308, "1e308");

// "wwwwwww,wwwwwww,…" filling n bytes with the terminator.
std::string fields(std::size_t n) {
  std::string s;
  while (s.size() + 1 < n) s += (s.size() % 8 == 7) ? ',' : 'w';
  return s;
}

// Each iteration splits a fresh copy of the text.
template <typename Split>
void split_bench(benchmark::State& state, Split split) {
  const std::string source = fields(static_cast<std::size_t>(state.range(0)));
  std::string text = source;
  std::vector<char*> tokens(source.size() / 2 + 2);
  for (auto _ : state) {
    std::memcpy(text.data(), source.data(), source.size());
    benchmark::DoNotOptimize(split(text.data(), tokens.data()));
  }
  bench::count_bytes(state, source.size() + 1);
}

void BM_split_ours(benchmark::State& s) {
  split_bench(s, [](char* text, char** tokens) { return strlib::split(text, ",", tokens); });
}

// strtok_r: the C library's nearest routine (it also treats runs as one).
void BM_split_libc(benchmark::State& s) {
  split_bench(s, [](char* text, char** tokens) {
    std::size_t count = 0;
    char* save = nullptr;
    for (char* t = strtok_r(text, ",", &save); t; t = strtok_r(nullptr, ",", &save)) tokens[count++] = t;
    tokens[count] = nullptr;
    return count;
  });
}

BENCHMARK(BM_atoi_ours)->Apply(bench::sizes);
BENCHMARK(BM_atoi_libc)->Apply(bench::sizes);
BENCHMARK(BM_atoll_ours)->Apply(bench::sizes);
BENCHMARK(BM_atoll_libc)->Apply(bench::sizes);
BENCHMARK(BM_atof_ours)->Apply(bench::sizes);
BENCHMARK(BM_atof_libc)->Apply(bench::sizes);
BENCHMARK(BM_split_ours)->Apply(bench::sizes);
BENCHMARK(BM_split_libc)->Apply(bench::sizes);

}  // namespace
