// Runs a built program the way a shell script would, with a chosen
// environment, and collects its exit status and both output streams.
#pragma once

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
};

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const RunSetup& setup = {});

}  // namespace quivendel::testing_support
