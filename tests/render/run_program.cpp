/*
 * Runs a program in a forked child under conditions chosen by the caller and returns its output,
 * error text and exit status. RunProgram prepares the argument arrays, the output file and, if
 * asked, a pseudo-terminal before it forks. The child sets up streams, size limit, folder and user
 * in that order and then becomes the program, while the parent reads the error pipe and the
 * terminal and waits for the child. A failed step in the child ends it with status 127; one in the
 * parent throws.
 */
#include "run_program.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace quivendel::testing_support {
namespace {

// The pointers lead into the given strings, which must therefore outlive the result and stay
// unchanged. The final null marks the end of the array for execve.
std::vector<char*> NullTerminated(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

void RedirectOrDie(const std::string& path, int targetFd, int mode = O_TRUNC) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | mode, 0600);
  // _exit skips exit handlers and stdio buffers, which the child has inherited and which belong to
  // the parent.
  if (fd < 0 || ::dup2(fd, targetFd) < 0) ::_exit(127);
  ::close(fd);
}

// Groups first: once the user is changed, they could not be changed.
void BecomeUser(uid_t user) {
  // Uses the group with the same number as the user.
  const gid_t group = static_cast<gid_t>(user);
  if (::setgroups(0, nullptr) != 0 || ::setresgid(group, group, group) != 0 ||
      ::setresuid(user, user, user) != 0) {
    ::_exit(127);
  }
}

// A new pseudo-terminal: its master side, and its slave side open and raw.
struct Terminal {
  int Master = -1;
  int Slave = -1;
};

Terminal OpenRawTerminal() {
  Terminal terminal;
  terminal.Master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal.Master < 0 || ::grantpt(terminal.Master) != 0 || ::unlockpt(terminal.Master) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  // O_NOCTTY keeps the terminal from becoming the controlling terminal of the calling process. Raw
  // mode, set below, stops it from turning "\n" into "\r\n", so the bytes arrive as written.
  terminal.Slave = ::open(::ptsname(terminal.Master), O_RDWR | O_NOCTTY | O_CLOEXEC);
  termios mode{};
  if (terminal.Slave < 0 || ::tcgetattr(terminal.Slave, &mode) != 0) {
    throw std::runtime_error("the pseudo-terminal does not open");
  }
  ::cfmakeraw(&mode);
  if (::tcsetattr(terminal.Slave, TCSANOW, &mode) != 0) {
    throw std::runtime_error("the pseudo-terminal stays cooked");
  }
  return terminal;
}

// In the forked child: streams, limits, folder and user, then the program.
// Standard error is
// a pipe, so that a file size limit does not cut the program's messages.
[[noreturn]] void BecomeProgram(const std::string& program, std::vector<char*>& argv,
                                std::vector<char*>& envp, const RunSetup& setup,
                                const std::string& outPath, const int errPipe[2],
                                int terminalSlave) {
  // The full device takes precedence over a terminal; each write to it fails with ENOSPC.
  if (setup.OutputToFullDevice) {
    RedirectOrDie("/dev/full", STDOUT_FILENO);
  } else if (terminalSlave >= 0) {
    if (::dup2(terminalSlave, STDOUT_FILENO) < 0) ::_exit(127);
  } else {
    RedirectOrDie(outPath, STDOUT_FILENO, setup.OutputAppendedTo ? O_APPEND : O_TRUNC);
  }
  ::close(errPipe[0]);
  if (::dup2(errPipe[1], STDERR_FILENO) < 0) ::_exit(127);
  ::close(errPipe[1]);
  if (setup.FileSizeLimit) {
    // Ignoring SIGXFSZ survives execve, so a write beyond the limit fails with EFBIG instead of
    // killing the program.
    const rlimit limit{static_cast<rlim_t>(*setup.FileSizeLimit),
                       static_cast<rlim_t>(*setup.FileSizeLimit)};
    ::signal(SIGXFSZ, SIG_IGN);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(127);
  }
  if (!setup.WorkingDirectory.empty() && ::chdir(setup.WorkingDirectory.c_str()) != 0) {
    ::_exit(127);
  }
  // Last, because the earlier steps may need the caller's rights. The output file has mode 0600,
  // yet the new user can write to it through the descriptor already open.
  if (setup.User) BecomeUser(*setup.User);
  ::execve(program.c_str(), argv.data(), envp.data());
  ::_exit(127);
}

std::string HomeFolder() {
  // An empty HOME counts as unset.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  const passwd* entry = ::getpwuid(::geteuid());
  return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "/";
}

}  // namespace

std::vector<std::string> UserEnvironment() {
  return {"LANG=C.UTF-8", "HOME=" + HomeFolder()};
}

// Opens the folder and the copies to other users, so that a program run under another user can be
// reached. A name given twice throws, as copy_file does not overwrite.
ReachableCopy::ReachableCopy(const std::string& program, const std::vector<std::string>& besideIt) {
  namespace fs = std::filesystem;
  constexpr fs::perms kEveryone = fs::perms::owner_all | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read |
                                  fs::perms::others_exec;  // 0755
  fs::permissions(folder_.Path(), kEveryone);
  const fs::path source = fs::path(program).parent_path();
  std::vector<std::string> names{fs::path(program).filename().string()};
  names.insert(names.end(), besideIt.begin(), besideIt.end());
  for (const std::string& name : names) {
    fs::copy_file(source / name, folder_.Path() / name);
    fs::permissions(folder_.Path() / name, kEveryone);
  }
  program_ = folder_.File(names.front());
}

// Any error except an interruption ends the reading like a normal end, and the bytes read so far
// are returned.
std::string ReadUntilClosed(int fd) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // the end, or EIO on a terminal without writers
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const RunSetup& setup) {
  ScratchDirectory streams;
  const std::string outPath = streams.File("out");
  if (setup.OutputAppendedTo) WriteFile(outPath, *setup.OutputAppendedTo);
  std::vector<std::string> argvStrings{program};
  argvStrings.insert(argvStrings.end(), arguments.begin(), arguments.end());
  std::vector<std::string> envStrings = setup.Environment;
  // Built before the fork, so the child finds its arrays ready.
  std::vector<char*> argv = NullTerminated(argvStrings);
  std::vector<char*> envp = NullTerminated(envStrings);

  const Terminal terminal = setup.OutputToTerminal ? OpenRawTerminal() : Terminal{};
  int errPipe[2];
  if (::pipe(errPipe) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) BecomeProgram(program, argv, envp, setup, outPath, errPipe, terminal.Slave);

  ::close(errPipe[1]);
  ProgramRun run;
  // The terminal is read while the program writes, so that it never waits
  // for room; it ends once the program has closed its side.
  std::string shown;
  std::thread terminalReader;
  if (setup.OutputToTerminal) {
    ::close(terminal.Slave);
    // The parent's slave side had to be closed first; while it stayed open, the reader would never
    // see the end.
    terminalReader = std::thread([&] { shown = ReadUntilClosed(terminal.Master); });
  }
  // Reading before waiting avoids a deadlock: a program filling the pipe would block and never
  // exit. The end comes because the parent has closed its own write side.
  run.Err = ReadUntilClosed(errPipe[0]);
  ::close(errPipe[0]);
  int status = 0;
  if (::waitpid(child, &status, 0) != child) throw std::runtime_error("waitpid failed");
  // -1 stands for a program ended by a signal.
  run.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (setup.OutputToTerminal) {
    // Only after the join may the text be read and the master closed, since the thread uses both.
    terminalReader.join();
    ::close(terminal.Master);
    run.Out = shown;
  } else {
    run.Out = ReadFile(outPath);
  }
  return run;
}

}  // namespace quivendel::testing_support
