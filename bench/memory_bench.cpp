// strlib's block routines beside the C library's, at sizes from 8 B to 16 MiB.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/common.h"
#include "strlib/strlib.h"

namespace {

template <typename Fill>
void fill_bench(benchmark::State& state, Fill fill) {
  const auto n = static_cast<std::size_t>(state.range(0));
  std::vector<unsigned char> dst(n);
  for (auto _ : state) {
    fill(dst.data(), n);
    benchmark::ClobberMemory();
  }
  bench::count_bytes(state, n);
}

// Page-aligned blocks, the destination `skew` bytes into its page. The
// repeated string move is slow on some processors when the destination
// lies just above the source modulo 4 KiB; skew 16 (with malloc's usual
// 16-byte header, two equal-size buffers sit that way) shows that case,
// skew 2048 the general one.
struct Blocks {
  Blocks(std::size_t n, std::size_t skew)
      : src(static_cast<unsigned char*>(std::aligned_alloc(4096, round(n)))),
        base(static_cast<unsigned char*>(std::aligned_alloc(4096, round(n + skew)))),
        dst(base + skew) {
    std::memset(src, 0x5a, n);
    std::memset(dst, 0, n);
  }
  ~Blocks() {
    std::free(src);
    std::free(base);
  }
  static std::size_t round(std::size_t n) { return (n + 4095) / 4096 * 4096; }
  unsigned char* src;
  unsigned char* base;
  unsigned char* dst;
};

template <typename Copy>
void copy_bench(benchmark::State& state, Copy copy, std::size_t skew = 2048) {
  const auto n = static_cast<std::size_t>(state.range(0));
  Blocks b(n, skew);
  for (auto _ : state) {
    copy(b.dst, b.src, n);
    benchmark::ClobberMemory();
  }
  bench::count_bytes(state, n);
}

// Moves n bytes 64 bytes down (an ascending copy) or up (a descending copy)
// within one buffer, so the blocks overlap whenever n exceeds 64.
template <typename Move>
void move_bench(benchmark::State& state, Move move, bool up) {
  const auto n = static_cast<std::size_t>(state.range(0));
  std::vector<unsigned char> buf(n + 64, 0x5a);
  unsigned char* low = buf.data();
  unsigned char* high = buf.data() + 64;
  for (auto _ : state) {
    if (up)
      move(high, low, n);
    else
      move(low, high, n);
    benchmark::ClobberMemory();
  }
  bench::count_bytes(state, n);
}

void BM_memset_ours(benchmark::State& s) {
  fill_bench(s, [](void* d, std::size_t n) { memset(d, 1, n); });
}
void BM_memset_libc(benchmark::State& s) {
  static auto* libc = bench::next_definition<bench::MemsetFn>("memset");
  fill_bench(s, [](void* d, std::size_t n) { libc(d, 1, n); });
}
void BM_memcpy_ours(benchmark::State& s) { copy_bench(s, memcpy); }
void BM_memcpy_libc(benchmark::State& s) { copy_bench(s, bench::next_definition<bench::MemcpyFn>("memcpy")); }
void BM_memcpy_skew16_ours(benchmark::State& s) { copy_bench(s, memcpy, 16); }
void BM_memcpy_skew16_libc(benchmark::State& s) {
  copy_bench(s, bench::next_definition<bench::MemcpyFn>("memcpy"), 16);
}
void BM_memmove_down_ours(benchmark::State& s) { move_bench(s, strlib::memmove, false); }
void BM_memmove_down_libc(benchmark::State& s) { move_bench(s, ::memmove, false); }
void BM_memmove_up_ours(benchmark::State& s) { move_bench(s, strlib::memmove, true); }
void BM_memmove_up_libc(benchmark::State& s) { move_bench(s, ::memmove, true); }

BENCHMARK(BM_memset_ours)->Apply(bench::sizes);
BENCHMARK(BM_memset_libc)->Apply(bench::sizes);
BENCHMARK(BM_memcpy_ours)->Apply(bench::sizes);
BENCHMARK(BM_memcpy_libc)->Apply(bench::sizes);
BENCHMARK(BM_memcpy_skew16_ours)->Apply(bench::sizes);
BENCHMARK(BM_memcpy_skew16_libc)->Apply(bench::sizes);
BENCHMARK(BM_memmove_down_ours)->Apply(bench::sizes);
BENCHMARK(BM_memmove_down_libc)->Apply(bench::sizes);
BENCHMARK(BM_memmove_up_ours)->Apply(bench::sizes);
BENCHMARK(BM_memmove_up_libc)->Apply(bench::sizes);

}  // namespace
