// Bare metal: standard error is the host's (a debugger's or an emulator's),
// reached by semihosting calls. Each processor's file gives the call, made
// by its own trap sequence, and defines write_error on it. Without a host the
// call itself faults, which ends the firmware as the trap after it would.
#pragma once

#include <cstddef>

#include "strlib/write_error.h"

namespace strlib::detail {

// ":tt" opened for appending (mode 8) is the host's standard error.
template <long (*semihosting)(long operation, const void* arguments)>
void write_error_semihosting(const char* text, std::size_t n) {
  constexpr long open = 0x01;
  constexpr long close = 0x02;
  constexpr long write = 0x05;
  static constexpr char console[] = ":tt";
  const long open_arguments[] = {reinterpret_cast<long>(console), 8, sizeof console - 1};
  const long handle = semihosting(open, open_arguments);
  if (handle == -1) return;
  const long write_arguments[] = {handle, reinterpret_cast<long>(text), static_cast<long>(n)};
  semihosting(write, write_arguments);
  semihosting(close, &handle);
}

}  // namespace strlib::detail
