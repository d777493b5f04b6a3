// Verdict counters and report lines; print results are ignored on purpose.
#include "harness/harness.h"

#include <cinttypes>
#include <cstdio>

namespace harness {
namespace {

// Shared by the whole program and not atomic, so checks must come from one thread at a time.
std::int32_t _pass_count = 0;
std::int32_t _fail_count = 0;

}  // namespace

// Clears both counts, so suites can run one after another, each with its own begin and end.
int begin(const char* title) {
  _pass_count = 0;
  _fail_count = 0;
  std::printf("=== %s ===\n\n", title);
  return 0;
}

int section(const char* title) {
  std::printf("--- %s ---\n", title);
  return 0;
}

int ok(const char* text) {
  ++_pass_count;
  std::printf("PASS: %s\n", text);
  return 0;
}

int fail(const char* text) {
  ++_fail_count;
  std::printf("FAIL: %s\n", text);
  return 0;
}

int check(std::int32_t condition, const char* pass_text, const char* fail_text) {
  // Any non-zero condition passes, negative ones included.
  return condition ? ok(pass_text) : fail(fail_text);
}

int info(const char* text) {
  std::printf("%s\n", text);
  return 0;
}

// Leaves the counters as they are; a return of 0 also covers a suite that ran no checks.
std::int32_t end() {
  std::printf("\n--- Summary ---\n");
  std::printf("PASS: %" PRId32 ", FAIL: %" PRId32 "\n", _pass_count, _fail_count);
  return _fail_count;
}

}  // namespace harness
