#include "tests/suite/recording_harness.h"

#include "harness/harness.h"

namespace recording {

std::vector<Call>& calls() {
  static std::vector<Call> log;
  return log;
}

}  // namespace recording

namespace harness {

using recording::calls;

int begin(const char* title) {
  calls().push_back({"begin", 0, title, ""});
  return 0;
}
int section(const char* title) {
  calls().push_back({"section", 0, title, ""});
  return 0;
}
int ok(const char* text) {
  calls().push_back({"ok", 0, text, ""});
  return 0;
}
int fail(const char* text) {
  calls().push_back({"fail", 0, text, ""});
  return 0;
}
int check(std::int32_t condition, const char* pass_text, const char* fail_text) {
  calls().push_back({"check", condition, pass_text, fail_text});
  return 0;
}
int info(const char* text) {
  calls().push_back({"info", 0, text, ""});
  return 0;
}
std::int32_t end() {
  calls().push_back({"end", 0, "", ""});
  return 0;
}

}  // namespace harness
