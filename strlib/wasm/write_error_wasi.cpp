#include <cstdint>

#include "strlib/write_error.h"

namespace strlib::detail {

// WASI's fd_write, imported from the host under its own name: the C
// library's wrapper of it would be a symbol the library does not define.
// iovs points at iovs_len pairs of a buffer's address and length.
[[clang::import_module("wasi_snapshot_preview1"), clang::import_name("fd_write")]] std::int32_t wasi_fd_write(
    std::int32_t fd, const void* iovs, std::size_t iovs_len, std::size_t* written);

void write_error(const char* text, std::size_t n) {
  const struct {
    const char* buf;
    std::size_t len;
  } piece{text, n};
  std::size_t written = 0;
  wasi_fd_write(2, &piece, 1, &written);
}

}  // namespace strlib::detail
