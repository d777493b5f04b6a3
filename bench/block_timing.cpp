// Times strlib's memcpy, memset and memmove beside the C library's with a
// clock and a loop of its own, for builds that can run natively but link no
// benchmark library (the i686 cross build: there is no Google Benchmark for
// that processor). bench/time_blocks runs it and prints the result.
//
// The cases are those of distribution_bench.cpp (a size drawn afresh for
// every call from a production workload's distribution, at offsets drawn
// afresh too, in a buffer that stays in the L2 cache) and of
// memory_bench.cpp (fixed sizes, the blocks placed as there). Each sample
// runs one routine for at least kSample; the samples of strlib's routine and
// the C library's alternate, and each routine's time is the median of its
// samples. Prints one line per case: the routine, the case, strlib's and the
// C library's nanoseconds per call.
#if defined(_WIN32)
#include <windows.h>
#elif !defined(__wasi__)
#include <dlfcn.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "strlib/strlib.h"

namespace {

using Clock = std::chrono::steady_clock;
using Move = void* (*)(void*, const void*, std::size_t);
using Fill = void* (*)(void*, int, std::size_t);

constexpr auto kSample = std::chrono::milliseconds(20);
constexpr int kSamples = 7;  // of each routine, per case

#if defined(__wasi__)
}  // namespace
// wasi-libc's own, taken out of its libc.a renamed (bench/wasi_libc_routines.py).
extern "C" void* libcpy(void*, const void*, std::size_t);
extern "C" void* libset(void*, int, std::size_t);
extern "C" void* libmove(void*, const void*, std::size_t);
namespace {
#else
// The C library's definition: the one after this program's, or on Windows
// msvcrt.dll's, which the program's own plain names leave in place.
template <typename F>
F next_definition(const char* name) {
#if defined(_WIN32)
  auto* found = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("msvcrt.dll"), name));
#else
  void* found = dlsym(RTLD_NEXT, name);
#endif
  if (!found) std::abort();
  return reinterpret_cast<F>(found);
}
#endif

// Through pointers the compiler cannot see through, so that every call is a
// real call of the routine, strlib's and the C library's alike.
Move volatile ours_memcpy = memcpy;
Fill volatile ours_memset = memset;
Move volatile ours_memmove = strlib::memmove;
#if defined(__wasi__)
Move volatile libc_memcpy = libcpy;
Fill volatile libc_memset = libset;
Move volatile libc_memmove = libmove;
#else
Move volatile libc_memcpy = next_definition<Move>("memcpy");
Fill volatile libc_memset = next_definition<Fill>("memset");
Move volatile libc_memmove = next_definition<Move>("memmove");
#endif

void clobber() { asm volatile("" ::: "memory"); }

// Nanoseconds per call of `calls` calls made by one pass(), the pass repeated
// until the sample lasts kSample.
template <typename Pass>
double sample(Pass pass, std::size_t calls) {
  std::size_t passes = 0;
  const Clock::time_point start = Clock::now();
  Clock::time_point now;
  do {
    pass();
    clobber();
    ++passes;
    now = Clock::now();
  } while (now - start < kSample);
  return std::chrono::duration<double, std::nano>(now - start).count() / static_cast<double>(passes * calls);
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Ours and theirs, each pass(routine) making `calls` calls, in alternating
// samples after one pass of each to warm the caches.
template <typename Routine, typename Pass>
void compare(const char* routine, const std::string& name, Routine ours, Routine theirs, std::size_t calls, Pass pass) {
  pass(ours);
  pass(theirs);
  std::vector<double> a, b;
  for (int i = 0; i < kSamples; ++i) {
    a.push_back(sample([&] { pass(ours); }, calls));
    b.push_back(sample([&] { pass(theirs); }, calls));
  }
  std::printf("%s %s %.3f %.3f\n", routine, name.c_str(), median(a), median(b));
  std::fflush(stdout);
}

// The production workloads, drawn as distribution_bench.cpp draws them.
constexpr const char* kWorkloads[] = {"A", "B", "D", "L", "M", "Q", "S", "U", "W"};
constexpr std::size_t kCalls = 1 << 16;
constexpr std::size_t kArea = 128 << 10;

struct Call {
  std::uint32_t size, src, dst;
};

std::vector<Call> draw(const std::string& file) {
  std::ifstream in(std::string(WRENFOLD_DISTRIBUTIONS) + "/" + file);
  std::vector<double> p;
  for (std::string field; std::getline(in, field, ',');) p.push_back(std::stod(field));
  if (p.empty()) std::abort();
  std::mt19937 random(1);
  std::discrete_distribution<std::uint32_t> size(p.begin(), p.end());
  std::uniform_int_distribution<std::uint32_t> offset(0, static_cast<std::uint32_t>(kArea - p.size()));
  std::vector<Call> calls;
  for (std::size_t i = 0; i < kCalls; ++i) calls.push_back({size(random), offset(random), offset(random)});
  return calls;
}

void workloads() {
  std::vector<unsigned char> buffer(2 * kArea, 0x5a);
  unsigned char* src = buffer.data();
  unsigned char* dst = buffer.data() + kArea;
  for (const char* w : kWorkloads) {
    const std::vector<Call> copies = draw(std::string("MemcpyGoogle") + w + ".csv");
    compare("memcpy", w, ours_memcpy, libc_memcpy, copies.size(), [&](Move f) {
      for (const Call& c : copies) f(dst + c.dst, src + c.src, c.size);
    });
    const std::vector<Call> fills = draw(std::string("MemsetGoogle") + w + ".csv");
    compare("memset", w, ours_memset, libc_memset, fills.size(), [&](Fill f) {
      for (const Call& c : fills) f(dst + c.dst, 0, c.size);
    });
  }
}

// Fixed sizes, the blocks as memory_bench.cpp places them: memcpy's
// page-aligned, the destination 2048 bytes into its page; memmove's in one
// buffer, 64 bytes apart.
constexpr std::size_t kSizes[] = {8, 64, 512, 4 << 10, 64 << 10, 1 << 20, 16 << 20};
constexpr std::size_t kMaxSize = 16 << 20;

// Calls of a routine per pass: enough that the clock is read seldom.
std::size_t calls_for(std::size_t n) { return std::max<std::size_t>(1, (64 << 10) / n); }

constexpr std::size_t kPage = 4096;

// The first page boundary in the buffer, which holds a page more than it is
// to serve (the C runtime on Windows has no aligned_alloc).
unsigned char* page_aligned(std::vector<unsigned char>& buffer) {
  const auto at = reinterpret_cast<std::uintptr_t>(buffer.data());
  return buffer.data() + ((kPage - at % kPage) % kPage);
}

void sizes() {
  std::vector<unsigned char> src_buffer(kMaxSize + kPage);
  std::vector<unsigned char> dst_buffer(kMaxSize + 2 * kPage);
  unsigned char* src = page_aligned(src_buffer);
  unsigned char* dst_page = page_aligned(dst_buffer);
  unsigned char* dst = dst_page + 2048;
  std::vector<unsigned char> moved(kMaxSize + 64, 0x5a);
  std::fill(src, src + kMaxSize, 0x5a);
  std::fill(dst_page, dst_page + kMaxSize + 4096, 0);
  for (std::size_t n : kSizes) {
    const std::size_t calls = calls_for(n);
    const std::string size = std::to_string(n);
    compare("memcpy", size, ours_memcpy, libc_memcpy, calls, [&](Move f) {
      for (std::size_t i = 0; i < calls; ++i) f(dst, src, n);
    });
    compare("memset", size, ours_memset, libc_memset, calls, [&](Fill f) {
      for (std::size_t i = 0; i < calls; ++i) f(dst, 1, n);
    });
    unsigned char* low = moved.data();
    unsigned char* high = moved.data() + 64;
    compare("memmove_ascending", size, ours_memmove, libc_memmove, calls, [&](Move f) {
      for (std::size_t i = 0; i < calls; ++i) f(low, high, n);
    });
    compare("memmove_descending", size, ours_memmove, libc_memmove, calls, [&](Move f) {
      for (std::size_t i = 0; i < calls; ++i) f(high, low, n);
    });
  }
}

}  // namespace

int main() {
  workloads();
  sizes();
  return 0;
}
