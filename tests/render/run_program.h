// Runs a built program the way a shell script would, with a chosen
// environment, and collects its exit status and both output streams.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "scratch_directory.h"

namespace quivendel::testing_support {

// What every program gets from a user's session, however little a test
// asks for: the language, and the home folder, where fontconfig keeps its
// caches (the caller's; from the user database when the caller has none).
std::vector<std::string> UserEnvironment();

struct ProgramRun {
  int ExitStatus = -1;  // -1 when the program did not exit normally
  std::string Out;
  std::string Err;
};

struct RunSetup {
  // The child's whole environment: nothing else is inherited, so no display
  // variable, no QT_QPA_PLATFORM and no TZ unless a test puts them here.
  std::vector<std::string> Environment = UserEnvironment();
  // RLIMIT_FSIZE for the child, in bytes, with SIGXFSZ ignored, so that
  // writing beyond it fails with EFBIG.
  std::optional<long> FileSizeLimit;
  // Standard output is /dev/full: every write to it fails with ENOSPC.
  bool OutputToFullDevice = false;
  // Standard output is a terminal (a new pseudo-terminal, raw, so that its
  // bytes pass unchanged); ProgramRun::Out is what it was given.
  bool OutputToTerminal = false;
  // Standard output is a file that already holds these bytes, opened for
  // appending as a shell's ">>" opens it; ProgramRun::Out includes them.
  std::optional<std::string> OutputAppendedTo;
  // The child's working directory; empty: the caller's.
  std::string WorkingDirectory;
  // The child runs as this user, with the group of the same number and no
  // others (the caller must be root; the program one that user can reach,
  // see ReachableCopy); empty: as the caller.
  std::optional<uid_t> User;
};

// A built program and the programs it starts from beside itself, copied
// into a fresh folder that every user may enter: the build folder may lie in
// a home that only its owner may enter, where another user cannot start it.
class ReachableCopy {
 public:
  ReachableCopy(const std::string& program, const std::vector<std::string>& besideIt);
  const std::string& Program() const { return program_; }

 private:
  ScratchDirectory folder_;
  std::string program_;
};

// Everything read from fd until its writers have closed it (or, for a
// terminal's master side, until its last writer is gone).
std::string ReadUntilClosed(int fd);

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const RunSetup& setup = {});

}  // namespace quivendel::testing_support
