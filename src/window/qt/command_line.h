// The window program's command line on Linux: --help and --version on
// standard output, a refusal on standard error, all before Qt looks for a
// display; Qt's own options (-platform, -style, ...) go on to Qt.
#pragma once

#include <optional>

namespace quivendel {

// The status to end with at once when the command line answered; none when
// the window is to open.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv);

}  // namespace quivendel
