// Calls each block routine, strlib's and the C library's, once per case
// between two calls of marker(), so that an instruction trace of the run
// (bench/count_instructions runs it under qemu) cuts into one count per case.
// Each case is preceded by the same call of an empty routine, the baseline
// to subtract. Prints the cases, in order, one line each.
#ifndef WRENFOLD_PICOLIBC
#include <dlfcn.h>
#endif

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "strlib/strlib.h"

#ifdef WRENFOLD_PICOLIBC
extern "C" void* picolibc_memcpy(void*, const void*, std::size_t);
extern "C" void* picolibc_memmove(void*, const void*, std::size_t);
extern "C" void* picolibc_memset(void*, int, std::size_t);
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
// Room for the largest block twice, with the offsets.
alignas(64) unsigned char arena[2 * kLargest + 256];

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

}  // namespace

int main() {
#ifdef WRENFOLD_PICOLIBC
  // On a board: picolibc's, renamed beside the program's (bench/CMakeLists.txt).
  static Move volatile libc_memcpy = picolibc_memcpy;
  static Move volatile libc_memmove = picolibc_memmove;
  static Fill volatile libc_memset = picolibc_memset;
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
  return 0;
}
