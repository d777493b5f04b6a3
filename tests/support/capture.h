// Captures output at the file-descriptor level: scratch files, reading them
// back, and what a callable writes to standard output. WASI has no dup: a
// descriptor is moved to another number there (fd_renumber), which closes
// the first.
#pragma once

#include <fcntl.h>
#include <unistd.h>
#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#elif defined(__wasi__)
#include <wasi/api.h>

#include <ctime>
#endif

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace support {

// An unnamed temporary file, open for reading and writing.
inline int scratch_file() {
#if defined(_WIN32)
  // A new file in the temporary folder, which the C library deletes when its
  // descriptor closes (an open file cannot be unlinked on Windows). Binary,
  // so that what is read back is what was written, LF for LF.
  char folder[MAX_PATH];
  char name[MAX_PATH];
  if (!GetTempPathA(MAX_PATH, folder) || !GetTempFileNameA(folder, "wfo", 0, name)) return -1;
  return _open(name, _O_RDWR | _O_BINARY | _O_TEMPORARY);
#elif defined(__wasi__)
  // No mkstemp: a name that no other file has, made from a count and the time.
  static unsigned count = 0;
  for (;;) {
    const std::string name = "/tmp/wrenfold-out-" + std::to_string(std::time(nullptr)) + "-" + std::to_string(++count);
    const int fd = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) std::abort();
    unlink(name.c_str());
    return fd;
  }
#else
  char name[] = "/tmp/wrenfold-out-XXXXXX";
  const int fd = mkstemp(name);
  unlink(name);
  return fd;
#endif
}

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
#if defined(__wasi__)
  // Standard output moves to a placeholder's number, and the scratch file
  // opened next takes the lowest free one, its own (fd_renumber only
  // replaces an open descriptor); afterwards the file is read there, and
  // standard output moves back over it.
  const int saved = scratch_file();
  if (__wasi_fd_renumber(STDOUT_FILENO, saved) != 0 || scratch_file() != STDOUT_FILENO) std::abort();
  std::forward<F>(body)();
  std::fflush(stdout);
  std::string text = read_all(STDOUT_FILENO);
  if (__wasi_fd_renumber(saved, STDOUT_FILENO) != 0) std::abort();
  return text;
#else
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
#endif
}

}  // namespace support
