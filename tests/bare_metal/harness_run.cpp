// The harness on the board: counted verdicts, an uncounted line, a percent
// sign printed as it stands, and end's count as the firmware's exit status.
#include "harness/harness.h"

int main() {
  harness::begin("board");
  harness::check(-1, "minus one", "minus one failed");
  harness::check(0, "zero passed", "zero");
  harness::ok("100%s");
  harness::info("not counted");
  harness::fail("last");
  return harness::end();
}
