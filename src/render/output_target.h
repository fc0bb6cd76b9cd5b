// Where an output file name leads once its symbolic links are followed, and
// so how the result has to be written there without damaging anything else.
#pragma once

#include <sys/stat.h>

#include <string>

namespace quivendel {

enum class TargetKind {
  NewFile,         // nothing there yet, in an existing folder: created
  SoleFile,        // a regular file with one name: replaced whole
  LinkedFile,      // a regular file with several hard links: rewritten in place
  Special,         // a FIFO, terminal or other device: opened and written as it is
  DescriptorLink,  // a link the kernel keeps for an open file, such as
                   // /dev/stdout -> /proc/self/fd/1: opened through the link
  Refused,         // nothing can be written there; Reason says why
};

struct OutputTarget {
  TargetKind Kind = TargetKind::Refused;
  // The name to write to: the given one with its symbolic links followed
  // (for DescriptorLink the link itself).
  std::string Path;
  // SoleFile and LinkedFile: the file as found, for its owner and mode.
  struct stat Found {};
  // Refused: why, as a German phrase that can follow "kann nicht
  // geschrieben werden: ".
  std::string Reason;
};

// Follows the symbolic links of the last name of `path`, one by one, and
// tells what is at their end. Changes nothing.
OutputTarget FindOutputTarget(const std::string& path);

// The folder a name lies in: the part before its last slash, "/" for a name
// in the root, "." for a name without a slash.
std::string FolderOf(const std::string& path);

}  // namespace quivendel
