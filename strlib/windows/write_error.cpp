#include "strlib/write_error.h"

#include <windows.h>

namespace strlib::detail {

// kernel32, which every Windows program links, writes to the standard error
// handle, whatever the C library has made of its descriptor 2.
void write_error(const char* text, std::size_t n) {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, static_cast<DWORD>(n), &written, nullptr);
}

}  // namespace strlib::detail
