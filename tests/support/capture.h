// Captures what a callable writes to standard output, at the file-descriptor level.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>

namespace support {

template <typename F>
std::string capture_stdout(F&& body) {
  std::fflush(stdout);
  std::FILE* sink = std::tmpfile();
  const int saved = dup(STDOUT_FILENO);
  dup2(fileno(sink), STDOUT_FILENO);
  std::forward<F>(body)();
  std::fflush(stdout);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  std::string text;
  std::rewind(sink);
  for (int c; (c = std::fgetc(sink)) != EOF;) text.push_back(static_cast<char>(c));
  std::fclose(sink);
  return text;
}

}  // namespace support
