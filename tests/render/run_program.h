// Runs a built program the way a shell script would, with a chosen
// environment, and collects its exit status and both output streams.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace quivendel::testing_support {

struct ProgramRun {
  int ExitStatus = -1;  // -1 when the program did not exit normally
  std::string Out;
  std::string Err;
};

struct RunSetup {
  // The child's whole environment: nothing else is inherited, so no display
  // variable and no QT_QPA_PLATFORM unless a test puts them here.
  std::vector<std::string> Environment = {"LANG=C.UTF-8"};
  // RLIMIT_FSIZE for the child, in bytes, with SIGXFSZ ignored, so that
  // writing beyond it fails with EFBIG.
  std::optional<long> FileSizeLimit;
  // Standard output is /dev/full: every write to it fails with ENOSPC.
  bool OutputToFullDevice = false;
  // Standard output is a file that already holds these bytes, opened for
  // appending as a shell's ">>" opens it; ProgramRun::Out includes them.
  std::optional<std::string> OutputAppendedTo;
  // The child's working directory; empty: the caller's.
  std::string WorkingDirectory;
  // The child runs as this user, with the group of the same number and no
  // others (the caller must be root); empty: as the caller.
  std::optional<uid_t> User;
};

// Everything read from fd until its writers have closed it (or, for a
// terminal's master side, until its last writer is gone).
std::string ReadUntilClosed(int fd);

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const RunSetup& setup = {});

}  // namespace quivendel::testing_support
