// Runs the ten checks; the exit status is the number that failed.
#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#elif !defined(__wasi__)
#include <csignal>
#endif

#include "harness/harness.h"
#include "suite/suite.h"

int main(int, char**) {
  // A reader that has gone away makes the report's writes fail, which
  // changes neither the counts nor the exit status: the signal that would
  // otherwise end the program at its first write into the closed pipe is
  // ignored. Windows and WASI have no such signal: a failed write there is
  // an error returned, as with the signal ignored. On Windows standard
  // output is put in binary mode, so that the report's lines end in LF as
  // elsewhere, not in CR LF.
#if defined(_WIN32)
  _setmode(_fileno(stdout), _O_BINARY);
#elif !defined(__wasi__)
  std::signal(SIGPIPE, SIG_IGN);
#endif
  harness::begin("Wrenfold: String/Pointer Iteration Tests");
  suite::test_string_ptr_iter();
  suite::test_string_ascii_sum();
  suite::test_manual_strcpy();
  suite::test_ptr_offset_compare();
  suite::test_manual_strlen();
  suite::test_reverse_string_ptr();
  suite::test_double_pointer();
  suite::test_ptr_arithmetic();
  suite::test_manual_strcmp();
  suite::test_struct_ptr_access();
  return harness::end();
}
