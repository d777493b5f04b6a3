// Calls each block routine, strlib's and the C library's, once per case
// between two calls of marker(), so that an instruction trace of the run
// (bench/count_instructions runs it under qemu) cuts into one count per case.
// Each case is preceded by the same call of an empty routine, the baseline
// to subtract. Then the replays: for each production size distribution
// (bench/distributions), the same 2,000 seeded calls of each routine between
// two markers, at offsets 0 to 63, after the same calls of the empty routine.
// Prints the marker's address, where the C library's routines are (not on a
// board), then the cases and the replays, in order, one line each.
#ifndef WRENFOLD_PICOLIBC
#include <dlfcn.h>
#endif

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <type_traits>

#include "strlib/strlib.h"

#ifdef WRENFOLD_PICOLIBC
extern "C" void* picolibc_memcpy(void*, const void*, std::size_t);
extern "C" void* picolibc_memmove(void*, const void*, std::size_t);
extern "C" void* picolibc_memset(void*, int, std::size_t);
// picolibc's default build of the same routines, renamed picolibc_default_*.
extern "C" void* picolibc_default_memcpy(void*, const void*, std::size_t);
extern "C" void* picolibc_default_memmove(void*, const void*, std::size_t);
extern "C" void* picolibc_default_memset(void*, int, std::size_t);
#endif

namespace {

using Move = void* (*)(void*, const void*, std::size_t);
using Fill = void* (*)(void*, int, std::size_t);

extern "C" [[gnu::noinline]] void wrenfold_marker() { asm volatile("" ::: "memory"); }

[[gnu::noinline]] void* empty_move(void* d, const void*, std::size_t) {
  asm volatile("" ::: "memory");
  return d;
}
[[gnu::noinline]] void* empty_fill(void* d, int, std::size_t) {
  asm volatile("" ::: "memory");
  return d;
}

#ifdef WRENFOLD_PICOLIBC
// A board's RAM may be 16 KiB (Cortex-M0's).
constexpr std::size_t kSizes[] = {16, 256, 4096};
#else
constexpr std::size_t kSizes[] = {16, 256, 4096, 65536};
#endif
constexpr std::size_t kLargest = kSizes[std::size(kSizes) - 1];
// Room for the largest block twice, with the offsets: the replays' largest
// size is below 4 KiB.
alignas(64) unsigned char arena[2 * kLargest + 256];
constexpr std::size_t kHigh = kLargest + 128;
static_assert(kHigh + 64 + 4096 <= sizeof arena);

constexpr double kMemcpyA[] = {
#include "distributions/MemcpyGoogleA.csv"
};
constexpr double kMemcpyB[] = {
#include "distributions/MemcpyGoogleB.csv"
};
constexpr double kMemcpyD[] = {
#include "distributions/MemcpyGoogleD.csv"
};
constexpr double kMemcpyL[] = {
#include "distributions/MemcpyGoogleL.csv"
};
constexpr double kMemcpyM[] = {
#include "distributions/MemcpyGoogleM.csv"
};
constexpr double kMemcpyQ[] = {
#include "distributions/MemcpyGoogleQ.csv"
};
constexpr double kMemcpyS[] = {
#include "distributions/MemcpyGoogleS.csv"
};
constexpr double kMemcpyU[] = {
#include "distributions/MemcpyGoogleU.csv"
};
constexpr double kMemcpyW[] = {
#include "distributions/MemcpyGoogleW.csv"
};
constexpr double kMemsetA[] = {
#include "distributions/MemsetGoogleA.csv"
};
constexpr double kMemsetB[] = {
#include "distributions/MemsetGoogleB.csv"
};
constexpr double kMemsetD[] = {
#include "distributions/MemsetGoogleD.csv"
};
constexpr double kMemsetL[] = {
#include "distributions/MemsetGoogleL.csv"
};
constexpr double kMemsetM[] = {
#include "distributions/MemsetGoogleM.csv"
};
constexpr double kMemsetQ[] = {
#include "distributions/MemsetGoogleQ.csv"
};
constexpr double kMemsetS[] = {
#include "distributions/MemsetGoogleS.csv"
};
constexpr double kMemsetU[] = {
#include "distributions/MemsetGoogleU.csv"
};
constexpr double kMemsetW[] = {
#include "distributions/MemsetGoogleW.csv"
};

// The replays' calls: sizes drawn from each distribution (each file is the
// probability of each size from 0 up), and offsets, all drawn when this
// file is compiled, so that a board keeps only the draws, in its flash.
constexpr std::size_t kCalls = 2000;
constexpr std::size_t kOffsets = 64;

// splitmix64: the same draws from every compiler and C library.
constexpr std::uint64_t next(std::uint64_t& state) {
  std::uint64_t z = state += 0x9e3779b97f4a7c15u;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return z ^ (z >> 31);
}

template <std::size_t N>
constexpr std::array<std::uint16_t, kCalls> draw_sizes(const double (&p)[N], std::uint64_t seed) {
  std::array<double, N> below{};  // below[i]: the probability of a size up to i
  double sum = 0;
  for (std::size_t i = 0; i < N; ++i) below[i] = sum += p[i];
  std::array<std::uint16_t, kCalls> sizes{};
  for (auto& size : sizes) {
    const double u = static_cast<double>(next(seed) >> 11) * 0x1p-53 * sum;
    std::size_t lo = 0, hi = N - 1;  // the first i with u < below[i]
    while (lo < hi) {
      const std::size_t mid = (lo + hi) / 2;
      if (u < below[mid])
        hi = mid;
      else
        lo = mid + 1;
    }
    size = static_cast<std::uint16_t>(lo);
  }
  return sizes;
}

// Each call's destination offset (bits 0-5) and source offset (bits 6-11),
// and for memmove whether the destination is the higher block (bit 12).
constexpr std::array<std::uint16_t, kCalls> draw_places(std::uint64_t seed) {
  std::array<std::uint16_t, kCalls> places{};
  for (auto& place : places) place = static_cast<std::uint16_t>(next(seed) >> 51);
  return places;
}
constexpr auto kPlaces = draw_places(64);

struct Distribution {
  const char* name;
  const std::uint16_t* sizes;
};
// Each workload's draw is a constant of its own: clang bounds the steps of
// one constant's evaluation, and nine draws in one exceed it.
constexpr auto kMemcpyASizes = draw_sizes(kMemcpyA, 1);
constexpr auto kMemcpyBSizes = draw_sizes(kMemcpyB, 2);
constexpr auto kMemcpyDSizes = draw_sizes(kMemcpyD, 3);
constexpr auto kMemcpyLSizes = draw_sizes(kMemcpyL, 4);
constexpr auto kMemcpyMSizes = draw_sizes(kMemcpyM, 5);
constexpr auto kMemcpyQSizes = draw_sizes(kMemcpyQ, 6);
constexpr auto kMemcpySSizes = draw_sizes(kMemcpyS, 7);
constexpr auto kMemcpyUSizes = draw_sizes(kMemcpyU, 8);
constexpr auto kMemcpyWSizes = draw_sizes(kMemcpyW, 9);
constexpr Distribution kMemcpyDistributions[] = {
    {"A", kMemcpyASizes.data()}, {"B", kMemcpyBSizes.data()}, {"D", kMemcpyDSizes.data()},
    {"L", kMemcpyLSizes.data()}, {"M", kMemcpyMSizes.data()}, {"Q", kMemcpyQSizes.data()},
    {"S", kMemcpySSizes.data()}, {"U", kMemcpyUSizes.data()}, {"W", kMemcpyWSizes.data()}};
constexpr auto kMemsetASizes = draw_sizes(kMemsetA, 100);
constexpr auto kMemsetBSizes = draw_sizes(kMemsetB, 101);
constexpr auto kMemsetDSizes = draw_sizes(kMemsetD, 102);
constexpr auto kMemsetLSizes = draw_sizes(kMemsetL, 103);
constexpr auto kMemsetMSizes = draw_sizes(kMemsetM, 104);
constexpr auto kMemsetQSizes = draw_sizes(kMemsetQ, 105);
constexpr auto kMemsetSSizes = draw_sizes(kMemsetS, 106);
constexpr auto kMemsetUSizes = draw_sizes(kMemsetU, 107);
constexpr auto kMemsetWSizes = draw_sizes(kMemsetW, 108);
constexpr Distribution kMemsetDistributions[] = {
    {"A", kMemsetASizes.data()}, {"B", kMemsetBSizes.data()}, {"D", kMemsetDSizes.data()},
    {"L", kMemsetLSizes.data()}, {"M", kMemsetMSizes.data()}, {"Q", kMemsetQSizes.data()},
    {"S", kMemsetSSizes.data()}, {"U", kMemsetUSizes.data()}, {"W", kMemsetWSizes.data()}};

struct Shape {
  const char* name;
  std::size_t dst, src;  // offsets into the arena
};

// The routine and the baseline are called the same way, through a pointer
// loaded before the first marker.
template <typename F, typename... Args>
void measure(F volatile* routine, F volatile* baseline, Args... args) {
  const F f = *routine;
  f(args...);  // binds a lazily bound symbol before the count
  const F b = *baseline;
  wrenfold_marker();
  b(args...);
  wrenfold_marker();
  wrenfold_marker();
  f(args...);
  wrenfold_marker();
}

// The replay of one distribution's calls. The destination is the lower
// block, or for memmove (both_ways) the higher one in about half the calls.
[[gnu::noinline]] void replay(Move f, const std::uint16_t* sizes, bool both_ways) {
  for (std::size_t i = 0; i < kCalls; ++i) {
    const unsigned place = kPlaces[i];
    unsigned char* low = arena + (place & (kOffsets - 1));
    unsigned char* high = arena + kHigh + (place >> 6 & (kOffsets - 1));
    if (both_ways && (place >> 12 & 1))
      f(high, low, sizes[i]);
    else
      f(low, high, sizes[i]);
  }
}
[[gnu::noinline]] void replay(Fill f, const std::uint16_t* sizes, bool) {
  for (std::size_t i = 0; i < kCalls; ++i) f(arena + (kPlaces[i] & (kOffsets - 1)), 0x5a, sizes[i]);
}

template <typename F>
void measure_replay(F volatile* routine, F volatile* baseline, const std::uint16_t* sizes, bool both_ways) {
  const F f = *routine;
  // Binds a lazily bound symbol before the count.
  if constexpr (std::is_same_v<F, Fill>)
    f(arena, 0, 1);
  else
    f(arena, arena + kHigh, 1);
  const F b = *baseline;
  wrenfold_marker();
  replay(b, sizes, both_ways);
  wrenfold_marker();
  wrenfold_marker();
  replay(f, sizes, both_ways);
  wrenfold_marker();
}

}  // namespace

int main() {
#ifdef WRENFOLD_PICOLIBC
  // On a board: picolibc's, renamed beside the program's (bench/CMakeLists.txt).
  static Move volatile libc_memcpy = picolibc_memcpy;
  static Move volatile libc_memmove = picolibc_memmove;
  static Fill volatile libc_memset = picolibc_memset;
  static Move volatile default_memcpy = picolibc_default_memcpy;
  static Move volatile default_memmove = picolibc_default_memmove;
  static Fill volatile default_memset = picolibc_default_memset;
#else
  // The C library's own definitions, behind the program's.
  static Move volatile libc_memcpy = reinterpret_cast<Move>(dlsym(RTLD_NEXT, "memcpy"));
  static Move volatile libc_memmove = reinterpret_cast<Move>(dlsym(RTLD_NEXT, "memmove"));
  static Fill volatile libc_memset = reinterpret_cast<Fill>(dlsym(RTLD_NEXT, "memset"));
#endif
  static Move volatile ours_memcpy = memcpy;
  static Move volatile ours_memmove = strlib::memmove;
  static Fill volatile ours_memset = memset;
  static Move volatile empty_copy = empty_move;
  static Fill volatile empty_set = empty_fill;
  if (!libc_memcpy || !libc_memmove || !libc_memset) return 1;

  std::printf("marker %p\n", reinterpret_cast<void*>(&wrenfold_marker));
#ifndef WRENFOLD_PICOLIBC
  // Where the C library's routines are, in which file: the routine's own
  // exported name where one is defined at the address, "-" where the code is
  // one the library chose for the processor (an IFUNC's choice).
  const struct {
    const char* name;
    void* address;
  } theirs[] = {{"memcpy", reinterpret_cast<void*>(libc_memcpy)},
                {"memmove", reinterpret_cast<void*>(libc_memmove)},
                {"memset", reinterpret_cast<void*>(libc_memset)}};
  for (const auto& t : theirs) {
    Dl_info info{};
    if (dladdr(t.address, &info) == 0 || !info.dli_fname) return 1;
    const bool exported = info.dli_sname && info.dli_saddr == t.address;
    const auto offset = reinterpret_cast<std::uintptr_t>(t.address) - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
    std::printf("libc %s %s %#jx %s\n", t.name, info.dli_fname, static_cast<std::uintmax_t>(offset),
                exported ? info.dli_sname : "-");
  }
#endif
  // Aligned, and the destination one byte and the source three bytes past a 64-byte line.
  const Shape copies[] = {{"aligned", 0, kLargest + 128}, {"misaligned", 1, kLargest + 128 + 3}};
  // memmove's blocks overlap: the destination 64 bytes below the source, or above it.
  const Shape forward[] = {{"aligned", 64, 128}, {"misaligned", 65, 131}};
  const Shape backward[] = {{"aligned", 128, 64}, {"misaligned", 129, 67}};
  struct Moves {
    const char* name;
    Move volatile* ours;
    Move volatile* theirs;
    const Shape (&shapes)[2];
  };
  const Moves moves[] = {{"memcpy", &ours_memcpy, &libc_memcpy, copies},
                         {"memmove_forward", &ours_memmove, &libc_memmove, forward},
                         {"memmove_backward", &ours_memmove, &libc_memmove, backward}};
  for (std::size_t n : kSizes) {
    for (int which = 0; which < 2; ++which) {
      const char* who = which ? "libc" : "strlib";
      for (const Moves& m : moves) {
        for (const Shape& s : m.shapes) {
          std::printf("%s %s %zu %s\n", m.name, who, n, s.name);
          measure(which ? m.theirs : m.ours, &empty_copy, static_cast<void*>(arena + s.dst),
                  static_cast<const void*>(arena + s.src), n);
        }
      }
      for (const Shape& s : copies) {
        std::printf("memset %s %zu %s\n", who, n, s.name);
        measure(which ? &libc_memset : &ours_memset, &empty_set, static_cast<void*>(arena + s.dst), 0x5a, n);
      }
    }
  }

  // The replays: "replay ROUTINE WHOSE DISTRIBUTION", WHOSE being strlib,
  // libc, or on a board picolibc's release and default builds.
  struct Whose {
    const char* name;
    Move volatile* memcpy;
    Move volatile* memmove;
    Fill volatile* memset;
  };
  const Whose whose[] = {
      {"strlib", &ours_memcpy, &ours_memmove, &ours_memset},
#ifdef WRENFOLD_PICOLIBC
      {"release", &libc_memcpy, &libc_memmove, &libc_memset},
      {"default", &default_memcpy, &default_memmove, &default_memset},
#else
      {"libc", &libc_memcpy, &libc_memmove, &libc_memset},
#endif
  };
  for (const Whose& w : whose) {
    for (const Distribution& d : kMemcpyDistributions) {
      std::printf("replay memcpy %s %s\n", w.name, d.name);
      measure_replay(w.memcpy, &empty_copy, d.sizes, false);
    }
    for (const Distribution& d : kMemcpyDistributions) {
      std::printf("replay memmove %s %s\n", w.name, d.name);
      measure_replay(w.memmove, &empty_copy, d.sizes, true);
    }
    for (const Distribution& d : kMemsetDistributions) {
      std::printf("replay memset %s %s\n", w.name, d.name);
      measure_replay(w.memset, &empty_set, d.sizes, false);
    }
  }
  return 0;
}
