// A static position-independent program without any C library, whose start
// calls memset and memcpy before it has applied its own relocations, as a C
// library's start-up may: the routines must then read nothing that needs a
// relocation (where the processor chooses a unit at run time, its choice
// too). It then applies them, checks what the early calls did and calls the
// routines again. It never runs its constructors, so any choice stays the
// baseline's. Exit status 0 when all holds; otherwise a line that says what
// failed.
#include <cstddef>
#include <cstdint>

extern "C" void* memset(void* dst, int value, std::size_t n);
extern "C" void* memcpy(void* dst, const void* src, std::size_t n);

// The relocations' kinds: relative, and the word-sized ones against a
// symbol (absolute, and a GOT entry's).
#if defined(__arm__)
using Word = std::uint32_t;
#define WRENFOLD_REL 1
constexpr Word kRelative = 23, kAbsolute = 2, kGot = 21;
#elif defined(__riscv) && __riscv_xlen == 64
using Word = std::uint64_t;
constexpr Word kRelative = 3, kAbsolute = 2, kGot = 2;
#elif defined(__aarch64__)
using Word = std::uint64_t;
constexpr Word kRelative = 1027, kAbsolute = 257, kGot = 1025;
#elif defined(__x86_64__)
using Word = std::uint64_t;
constexpr Word kRelative = 8, kAbsolute = 1, kGot = 6;
#endif

// The dynamic section's entries and the linker's symbols for it and for the
// program's first byte: hidden, so reached relative to the program counter.
struct Dynamic {
  Word tag, value;
};
extern "C" [[gnu::visibility("hidden")]] const Dynamic _DYNAMIC[];   // NOLINT(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("hidden")]] const char __ehdr_start[];  // NOLINT(bugprone-reserved-identifier)

namespace {

long system_call(long number, long a, long b, long c) {
#if defined(__x86_64__)
  long result;
  asm volatile("syscall" : "=a"(result) : "a"(number), "D"(a), "S"(b), "d"(c) : "rcx", "r11", "memory");
  return result;
#elif defined(__aarch64__)
  register long x8 asm("x8") = number;
  register long x0 asm("x0") = a;
  register long x1 asm("x1") = b;
  register long x2 asm("x2") = c;
  asm volatile("svc 0" : "+r"(x0) : "r"(x8), "r"(x1), "r"(x2) : "memory");
  return x0;
#elif defined(__riscv)
  register long a7 asm("a7") = number;
  register long a0 asm("a0") = a;
  register long a1 asm("a1") = b;
  register long a2 asm("a2") = c;
  asm volatile("ecall" : "+r"(a0) : "r"(a7), "r"(a1), "r"(a2) : "memory");
  return a0;
#elif defined(__arm__)
  register long r7 asm("r7") = number;
  register long r0 asm("r0") = a;
  register long r1 asm("r1") = b;
  register long r2 asm("r2") = c;
  asm volatile("svc 0" : "+r"(r0) : "r"(r7), "r"(r1), "r"(r2) : "memory");
  return r0;
#endif
}

#if defined(__x86_64__)
constexpr long kWrite = 1, kExit = 60;
#elif defined(__arm__)
constexpr long kWrite = 4, kExit = 1;
#else
constexpr long kWrite = 64, kExit = 93;
#endif

[[noreturn]] void stop(const char* line, std::size_t n) {
  if (n) system_call(kWrite, 2, reinterpret_cast<long>(line), static_cast<long>(n));
  system_call(kExit, n ? 1 : 0, 0, 0);
  __builtin_unreachable();
}

// The dynamic section's value for tag, or 0.
Word dynamic(Word tag) {
  for (const Dynamic* d = _DYNAMIC; d->tag; ++d)
    if (d->tag == tag) return d->value;
  return 0;
}

// Whether symbol number k of the dynamic symbol table is undefined and
// weak: the only symbols a program without a C library leaves (strlib's
// reference to getauxval), which are 0.
bool undefined_weak(Word symbols, Word k) {
#ifdef WRENFOLD_REL
  const auto* sym = reinterpret_cast<const unsigned char*>(symbols + 16 * k);
  const unsigned char info = sym[12];
  const unsigned section = sym[14] | sym[15] << 8;
#else
  const auto* sym = reinterpret_cast<const unsigned char*>(symbols + 24 * k);  // NOLINT(performance-no-int-to-ptr)
  const unsigned char info = sym[4];
  const unsigned section = sym[6] | sym[7] << 8;
#endif
  return section == 0 && info >> 4 == 2;  // SHN_UNDEF, STB_WEAK
}

// Applies the program's relocations: relative ones, and word-sized ones
// against undefined weak symbols.
bool relocate() {
  const auto base = reinterpret_cast<Word>(__ehdr_start);
#ifdef WRENFOLD_REL
  constexpr Word kTable = 17, kSize = 18, kEntry = 2, kTypeBits = 8;  // DT_REL, DT_RELSZ
#else
  constexpr Word kTable = 7, kSize = 8, kEntry = 3, kTypeBits = 32;  // DT_RELA, DT_RELASZ
#endif
  const Word symbols = base + dynamic(6);                                 // DT_SYMTAB
  const Word* r = reinterpret_cast<const Word*>(base + dynamic(kTable));  // NOLINT(performance-no-int-to-ptr)
  const Word* end = r + dynamic(kSize) / sizeof(Word);
  for (; r < end; r += kEntry) {
    const Word type = r[1] & ((Word{1} << kTypeBits) - 1);
    auto* at = reinterpret_cast<Word*>(base + r[0]);  // NOLINT(performance-no-int-to-ptr)
    if (type == kRelative) {
#ifdef WRENFOLD_REL
      *at += base;
#else
      *at = base + r[2];
#endif
    } else if ((type == kAbsolute || type == kGot) && undefined_weak(symbols, r[1] >> kTypeBits)) {
#ifndef WRENFOLD_REL
      *at = r[2];
#endif
    } else {
      return false;
    }
  }
  return true;
}

// Lengths that reach each routine's short path and its long passes.
constexpr std::size_t kLengths[] = {1, 7, 16, 31, 33, 64, 100, 300};
constexpr std::size_t kRoom = 320;

// For each length, memset of a block at an odd offset of dst, then memcpy
// from src to another; returns whether every byte of dst is what it should
// be, the bytes around the blocks included.
bool copy_and_fill(unsigned char* dst, unsigned char* expected, unsigned char* src) {
  for (std::size_t i = 0; i < kRoom; ++i) src[i] = static_cast<unsigned char>(i * 7 + 1);
  for (const std::size_t n : kLengths) {
    for (std::size_t i = 0; i < kRoom; ++i) {
      dst[i] = 0xee;
      expected[i] = i >= 3 && i < 3 + n ? 0x5a : 0xee;
    }
    for (std::size_t i = 0; i < n; ++i) expected[5 + i] = src[2 + i];
    if (memset(dst + 3, 0x15a, n) != dst + 3) return false;  // NOLINT(bugprone-suspicious-memset-usage)
    if (memcpy(dst + 5, src + 2, n) != dst + 5) return false;
    for (std::size_t i = 0; i < kRoom; ++i)
      if (dst[i] != expected[i]) return false;
  }
  return true;
}

// A pointer that only the relocations make right.
[[gnu::visibility("hidden")]] extern const char kSaid[];
const char kSaid[] = "start_before_relocation: the routines served the start-up before and after relocation\n";
const char* volatile said = kSaid;

}  // namespace

extern "C" {
#if defined(__x86_64__)
[[gnu::force_align_arg_pointer]]
#endif
[[noreturn]] void
_start() {
  unsigned char dst[kRoom], expected[kRoom], src[kRoom];
  if (said == kSaid) {
    constexpr char kLine[] = "start_before_relocation: the program was relocated before its start\n";
    stop(kLine, sizeof kLine - 1);
  }
  const bool before = copy_and_fill(dst, expected, src);
  if (!relocate() || said != kSaid) {
    constexpr char kLine[] = "start_before_relocation: its relocations are not applied\n";
    stop(kLine, sizeof kLine - 1);
  }
  if (!before) {
    constexpr char kLine[] = "start_before_relocation: memset or memcpy wrong before relocation\n";
    stop(kLine, sizeof kLine - 1);
  }
  if (!copy_and_fill(dst, expected, src)) {
    constexpr char kLine[] = "start_before_relocation: memset or memcpy wrong after relocation\n";
    stop(kLine, sizeof kLine - 1);
  }
  std::size_t n = 0;
  while (said[n]) ++n;
  system_call(kWrite, 1, reinterpret_cast<long>(said), static_cast<long>(n));
  stop(said, 0);
}
}
