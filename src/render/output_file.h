// Delivering the result: to standard output, or to what an output file name
// leads to, without damaging anything else that is there.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quivendel {

// Each returns nothing on success, else a German message without the
// program name saying what could not be written and why.

// All bytes to standard output. (Windows: to a console as its characters,
// to a file or pipe as the bytes they are, without a newline's translation.)
std::optional<std::string> WriteStandardOutput(std::string_view bytes);

// All bytes to where `path` leads once its symbolic links are followed (the
// links stay):
// - a new name or a file with one name: a temporary file beside it, renamed
//   onto it once complete, with the old file's mode and, where the caller may
//   set them, its owner and group; a file the caller may not write is refused;
// - a file with several hard links: rewritten in place, so that every name
//   keeps seeing it; the space is reserved first, so that a full file system
//   leaves it as it was;
// - a FIFO, terminal or other device, or an open file's link such as
//   /dev/stdout: opened and written as it is, never replaced (opening a FIFO
//   waits for its reader, as a shell's redirection does);
// - a directory, a missing folder, a path through a file: refused.
// Until the bytes are written nothing there is changed. (Windows: the name
// is UTF-8; a file is replaced by a temporary one beside it and keeps its
// attributes, a file with several hard links is rewritten in place, a
// device or pipe written as it is.)
std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view bytes);

// A diagnostic line (UTF-8, with its newline) to standard error, as far as
// it can be written; like standard output, a console takes its characters.
void WriteStandardError(std::string_view line);

// Whether standard output shows its bytes to a person: a terminal (Linux)
// or a console (Windows), rather than a file or a pipe.
bool StandardOutputIsTerminal();

}  // namespace quivendel
