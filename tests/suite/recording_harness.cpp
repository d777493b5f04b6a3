/*
 * Implements the harness functions by appending each call's name and arguments to one shared log,
 * which tests read and clear through calls().
 */
#include "tests/suite/recording_harness.h"

#include "harness/harness.h"

namespace recording {

std::vector<Call>& calls() {
  // Created on first use and handed out by reference, so clearing it affects every later reader.
  static std::vector<Call> log;
  return log;
}

namespace {

int record(const char* op, std::int32_t condition = 0, const char* first = "", const char* second = "") {
  // Both texts are copied into std::string members, so neither may be null.
  calls().push_back({op, condition, first, second});
  return 0;
}

}  // namespace
}  // namespace recording

namespace harness {

using recording::record;

int begin(const char* title) { return record("begin", 0, title); }
int section(const char* title) { return record("section", 0, title); }
int ok(const char* text) { return record("ok", 0, text); }
int fail(const char* text) { return record("fail", 0, text); }
int check(std::int32_t condition, const char* pass_text, const char* fail_text) {
  return record("check", condition, pass_text, fail_text);
}
int info(const char* text) { return record("info", 0, text); }
std::int32_t end() { return record("end"); }

}  // namespace harness
