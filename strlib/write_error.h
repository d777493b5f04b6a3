// Writes to standard error through the operating system's write call, made
// directly: the library needs no symbol it does not define. One file per
// processor defines it; strlib/CMakeLists.txt picks the file.
#pragma once

#include <cstddef>

namespace strlib::detail {

// Best effort: a short or failed write is not retried or reported.
void write_error(const char* text, std::size_t n);

}  // namespace strlib::detail
