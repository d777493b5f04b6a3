// Runs a program as a child process and collects its output and exit status.
// WASI has no processes: there the tests that need one skip, saying so, and
// ctest runs the programs under the runner itself (tests/wasi).
#pragma once

#if !defined(__wasi__)
#include <fcntl.h>
#include <unistd.h>
#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <csignal>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/capture.h"

#if !defined(__wasi__) && !defined(_WIN32)
extern char** environ;
#endif

namespace support {

#if defined(__wasi__)
inline constexpr bool kHasProcesses = false;
#else
inline constexpr bool kHasProcesses = true;
#endif
inline constexpr const char* kNoProcesses =
    "WASI has no child processes: ctest runs the program under the runner instead (tests/wasi)";

// How the child's standard output is set up: collected, a device that is
// always full (on Windows, which has none, a file open for reading only:
// every write fails there too), closed, or a pipe whose reading end is
// already gone.
enum class Stdout { captured, dev_full, closed, broken_pipe };

struct Outcome {
  int exit_status = -1;  // -1 when the child did not exit normally
  std::string out;
  std::string err;
};

// The words of the command that runs a program built for the target: empty
// natively, the emulator in a cross build.
inline std::vector<std::string> emulator() {
  std::vector<std::string> words;
  const std::string joined = WRENFOLD_EMULATOR;
  for (std::size_t at = 0; at < joined.size();) {
    const std::size_t bar = std::min(joined.find('|', at), joined.size());
    words.push_back(joined.substr(at, bar - at));
    at = bar + 1;
  }
  return words;
}

#if defined(__wasi__)
// Never reached: callers skip first (kHasProcesses).
inline Outcome run(const std::string&, const std::vector<std::string>& = {}, Stdout = Stdout::captured) {
  std::abort();
}

inline std::string command_output(const std::string&) { std::abort(); }
#elif defined(_WIN32)
// Command-line quoting as the C runtime's argument parser undoes it:
// backslashes are literal unless they precede a quote.
inline std::string quoted(const std::string& word) {
  std::string text = "\"";
  std::size_t backslashes = 0;
  for (char c : word) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    text.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    text += c;
  }
  text.append(2 * backslashes, '\\');
  return text + '"';
}

// The program's path as Windows names it: under wine, an absolute Unix path
// (the build tree's) is on drive Z:.
inline std::string windows_path(std::string path) {
  if (!path.empty() && path[0] == '/') path.insert(0, "Z:");
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

// An inheritable duplicate of a descriptor's handle, for the child.
inline HANDLE inheritable(HANDLE handle) {
  HANDLE copy = nullptr;
  DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, TRUE, DUPLICATE_SAME_ACCESS);
  return copy;
}

// The program runs as a Windows process of its own: the emulator that
// started this one (wine) serves it too.
inline Outcome run(const std::string& path, const std::vector<std::string>& args = {}, Stdout mode = Stdout::captured) {
  const int out = scratch_file();
  const int err = scratch_file();
  HANDLE child_out = nullptr;
  switch (mode) {
    case Stdout::captured:
      child_out = inheritable(reinterpret_cast<HANDLE>(_get_osfhandle(out)));
      break;
    case Stdout::dev_full: {
      SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
      char folder[MAX_PATH];
      char name[MAX_PATH];
      if (GetTempPathA(MAX_PATH, folder) && GetTempFileNameA(folder, "wfr", 0, name))
        child_out = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, &inherit, OPEN_EXISTING,
                                FILE_FLAG_DELETE_ON_CLOSE, nullptr);
      break;
    }
    case Stdout::closed:
      break;
    case Stdout::broken_pipe: {
      SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
      HANDLE reading = nullptr;
      if (CreatePipe(&reading, &child_out, &inherit, 0)) CloseHandle(reading);
      break;
    }
  }
  HANDLE child_err = inheritable(reinterpret_cast<HANDLE>(_get_osfhandle(err)));

  std::string command = quoted(windows_path(path));
  for (const std::string& arg : args) {
    command.push_back(' ');
    command.append(quoted(arg));
  }

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = child_out;
  startup.hStdError = child_err;
  PROCESS_INFORMATION process{};
  Outcome outcome;
  if (CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    // An exception that ends the process leaves its code (0xC...) as the status.
    if (GetExitCodeProcess(process.hProcess, &status) && status < 0x80000000u)
      outcome.exit_status = static_cast<int>(status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  if (child_out) CloseHandle(child_out);
  CloseHandle(child_err);
  outcome.out = read_all(out);
  outcome.err = read_all(err);
  close(out);
  close(err);
  return outcome;
}

// What a command prints on standard output.
inline std::string command_output(const std::string& command) {
  std::FILE* pipe = _popen(command.c_str(), "rb");
  if (!pipe) return "";
  std::string text = read_all(_fileno(pipe));
  _pclose(pipe);
  return text;
}
#else
inline Outcome run(const std::string& path, const std::vector<std::string>& args = {}, Stdout mode = Stdout::captured) {
  const int out = scratch_file();
  const int err = scratch_file();
  int pipe_ends[2] = {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  switch (mode) {
    case Stdout::captured:
      posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
      break;
    case Stdout::dev_full:
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
      break;
    case Stdout::closed:
      posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
      break;
    case Stdout::broken_pipe:
      if (pipe2(pipe_ends, O_CLOEXEC) == 0) {
        close(pipe_ends[0]);
        posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
      }
      break;
  }
  posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);

  std::vector<std::string> words = emulator();
  words.push_back(path);
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  // The child starts with SIGPIPE's default action, whatever this process does with it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  Outcome outcome;
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) outcome.exit_status = WEXITSTATUS(status);
  }
  if (pipe_ends[1] >= 0) close(pipe_ends[1]);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  outcome.out = read_all(out);
  outcome.err = read_all(err);
  close(out);
  close(err);
  return outcome;
}

// What a shell command prints on standard output.
inline std::string command_output(const std::string& command) {
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "";
  std::string text = read_all(fileno(pipe));
  pclose(pipe);
  return text;
}
#endif

}  // namespace support
