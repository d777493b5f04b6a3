// The word loops of small_passes.h in Thumb-1 code (ARMv6-M), where GCC at
// -Os keeps the merge's shifts in the stack and reloads them on every word:
// each loop here holds all of its values in the eight low registers, and
// moves a word and its pointer with one LDMIA or STMIA.
#pragma once

#include <cstddef>
#include <cstdint>

#define STRLIB_SMALL_TURNS 1

// GCC assembles Thumb-1 inline assembly in the divided syntax, and expects it
// back after it; these loops are written in the unified one.
#define STRLIB_UNIFIED ".syntax unified\n\t"
#define STRLIB_DIVIDED "\n\t.syntax divided"

namespace strlib::arm::small {

using Word = std::uint32_t;
inline constexpr std::size_t kWord = 4;

// words words of w from the aligned address d up: the odd word and pair
// first, then four a turn.
[[gnu::always_inline]] inline void fill_words(std::uintptr_t d, Word w, std::size_t words) {
  const std::uintptr_t end = d + words * kWord;
  asm volatile(STRLIB_UNIFIED
               "lsrs %[words], %[words], #1\n\t"
               "bcc 1f\n\t"
               "stmia %[d]!, {%[w]}\n"
               "1:\n\t"
               "lsrs %[words], %[words], #1\n\t"
               "bcc 2f\n\t"
               "stmia %[d]!, {%[w]}\n\t"
               "stmia %[d]!, {%[w]}\n"
               "2:\n\t"
               "cmp %[d], %[end]\n\t"
               "beq 4f\n"
               "3:\n\t"
               "stmia %[d]!, {%[w]}\n\t"
               "stmia %[d]!, {%[w]}\n\t"
               "stmia %[d]!, {%[w]}\n\t"
               "stmia %[d]!, {%[w]}\n\t"
               "cmp %[d], %[end]\n\t"
               "bne 3b\n"
               "4:" STRLIB_DIVIDED
               : [d] "+l"(d), [words] "+l"(words)
               : [w] "l"(w), [end] "r"(end)
               : "cc", "memory");
}

// words >= 1 words from s to d up (both aligned), advancing both: two a
// turn, the odd one first. Each word is loaded before it is stored.
[[gnu::always_inline]] inline void words_up(std::uintptr_t& d, std::uintptr_t& s, std::size_t words) {
  const std::uintptr_t end = d + words * kWord;
  Word t;
  asm volatile(STRLIB_UNIFIED
               "lsrs %[words], %[words], #1\n\t"
               "bcc 1f\n\t"
               "ldmia %[s]!, {%[t]}\n\t"
               "stmia %[d]!, {%[t]}\n\t"
               "cmp %[d], %[end]\n\t"
               "beq 2f\n"
               "1:\n\t"
               "ldmia %[s]!, {%[t]}\n\t"
               "stmia %[d]!, {%[t]}\n\t"
               "ldmia %[s]!, {%[t]}\n\t"
               "stmia %[d]!, {%[t]}\n\t"
               "cmp %[d], %[end]\n\t"
               "bne 1b\n"
               "2:" STRLIB_DIVIDED
               : [d] "+l"(d), [s] "+l"(s), [words] "+l"(words), [t] "=&l"(t)
               : [end] "r"(end)
               : "cc", "memory");
}

// words >= 1 words to the aligned d from s, which is not aligned, up: each
// word is the two aligned words that hold it, merged (little-endian).
[[gnu::always_inline]] inline void merged_up(std::uintptr_t& d, std::uintptr_t& s, std::size_t words) {
  const std::uintptr_t end = d + words * kWord;
  const std::size_t off = s & (kWord - 1);
  const Word shift = 8 * off;
  const Word rest = 32 - shift;
  std::uintptr_t from = s - off;
  Word lo, hi, t;
  asm volatile(STRLIB_UNIFIED
               "ldmia %[from]!, {%[lo]}\n"
               "1:\n\t"
               "ldmia %[from]!, {%[hi]}\n\t"
               "lsrs %[lo], %[shift]\n\t"
               "movs %[t], %[hi]\n\t"
               "lsls %[t], %[rest]\n\t"
               "orrs %[lo], %[t]\n\t"
               "stmia %[d]!, {%[lo]}\n\t"
               "movs %[lo], %[hi]\n\t"
               "cmp %[d], %[end]\n\t"
               "bne 1b" STRLIB_DIVIDED
               : [d] "+l"(d), [from] "+l"(from), [lo] "=&l"(lo), [hi] "=&l"(hi), [t] "=&l"(t)
               : [shift] "l"(shift), [rest] "l"(rest), [end] "r"(end)
               : "cc", "memory");
  s = from - kWord + off;
}

// The same below one past the ends d and s, moving both down.
[[gnu::always_inline]] inline void merged_down(std::uintptr_t& d, std::uintptr_t& s, std::size_t words) {
  const std::uintptr_t end = d - words * kWord;
  const std::size_t off = s & (kWord - 1);
  const Word shift = 8 * off;
  const Word rest = 32 - shift;
  std::uintptr_t from = s - off;
  Word lo, hi, t;
  asm volatile(STRLIB_UNIFIED
               "ldr %[hi], [%[from]]\n"
               "1:\n\t"
               "subs %[from], #4\n\t"
               "ldr %[lo], [%[from]]\n\t"
               "lsls %[hi], %[rest]\n\t"
               "movs %[t], %[lo]\n\t"
               "lsrs %[t], %[shift]\n\t"
               "orrs %[hi], %[t]\n\t"
               "subs %[d], #4\n\t"
               "str %[hi], [%[d]]\n\t"
               "movs %[hi], %[lo]\n\t"
               "cmp %[d], %[end]\n\t"
               "bne 1b" STRLIB_DIVIDED
               : [d] "+l"(d), [from] "+l"(from), [lo] "=&l"(lo), [hi] "=&l"(hi), [t] "=&l"(t)
               : [shift] "l"(shift), [rest] "l"(rest), [end] "r"(end)
               : "cc", "memory");
  s = from + off;
}

}  // namespace strlib::arm::small

#undef STRLIB_UNIFIED
#undef STRLIB_DIVIDED
