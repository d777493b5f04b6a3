// What every fuzz target shares: the input reader, the guard page and the trap.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/reference.h"
#include "tests/support/guard_page.h"

// Any difference from the reference stops the fuzzer with a crash.
inline void expect(bool same) {
  if (!same) __builtin_trap();
}
