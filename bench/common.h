// Shared pieces of the benchmarks: the sizes, and the C library's routines
// that strlib's plain names hide.
#pragma once

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstddef>
#include <cstdlib>

namespace bench {

// 8 B to 16 MiB, by factors of 8 and 16.
inline constexpr std::size_t kSizes[] = {8, 64, 512, 4 << 10, 64 << 10, 1 << 20, 16 << 20};

// Registers a benchmark at every size of kSizes.
inline void sizes(benchmark::internal::Benchmark* b) {
  for (std::size_t n : kSizes) b->Arg(static_cast<std::int64_t>(n));
}

// Reports n bytes handled per iteration, for a throughput column.
inline void count_bytes(benchmark::State& state, std::size_t n) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * n));
}

template <typename F>
F* next_definition(const char* name) {
  void* found = dlsym(RTLD_NEXT, name);
  if (!found) std::abort();
  return reinterpret_cast<F*>(found);
}

using MemcpyFn = void*(void*, const void*, std::size_t);
using MemsetFn = void*(void*, int, std::size_t);
using StrlenFn = std::size_t(const char*);

}  // namespace bench
