// Captures output at the file-descriptor level: scratch files, reading them
// back, and what a callable writes to standard output.
#pragma once

#include <unistd.h>
#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace support {

#if defined(_WIN32)
// A new file in the temporary folder, which the C library deletes when its
// descriptor closes (an open file cannot be unlinked on Windows). Binary,
// so that what is read back is what was written, LF for LF.
inline int scratch_file() {
  char folder[MAX_PATH];
  char name[MAX_PATH];
  if (!GetTempPathA(MAX_PATH, folder) || !GetTempFileNameA(folder, "wfo", 0, name)) return -1;
  return _open(name, _O_RDWR | _O_BINARY | _O_TEMPORARY);
}
#else
// An unnamed temporary file, open for reading and writing.
inline int scratch_file() {
  char name[] = "/tmp/wrenfold-out-XXXXXX";
  const int fd = mkstemp(name);
  unlink(name);
  return fd;
}
#endif

// Everything in fd from its start (from where it stands, for a pipe).
inline std::string read_all(int fd) {
  std::string text;
  lseek(fd, 0, SEEK_SET);
  char chunk[4096];
  for (ssize_t n; (n = read(fd, chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<std::size_t>(n));
  return text;
}

template <typename F>
std::string capture_stdout(F&& body) {
  std::fflush(stdout);
  const int sink = scratch_file();
  const int saved = dup(STDOUT_FILENO);
  dup2(sink, STDOUT_FILENO);
  std::forward<F>(body)();
  std::fflush(stdout);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  std::string text = read_all(sink);
  close(sink);
  return text;
}

}  // namespace support
