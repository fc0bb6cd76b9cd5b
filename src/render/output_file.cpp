#include "render/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "render/system_error_text.h"

namespace quivendel {
namespace {

// Mode bits of a newly created file before the umask, as open() would use.
constexpr mode_t kNewFileMode = 0666;

std::string CannotWrite(std::string_view what, int errorNumber) {
  return std::string(what) + " kann nicht geschrieben werden: " + SystemErrorText(errorNumber);
}

// Writes every byte, resuming after partial writes and signals. Returns 0 or
// the errno of the failure.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// "dir/.name.XXXXXX" beside "dir/name": same directory, so the rename stays
// on one file system.
std::string TemporaryPattern(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, nameAt) + "." + path.substr(nameAt) + ".XXXXXX";
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Fills the open temporary file and closes it; 0 or the errno of the failure.
int FillAndClose(int fd, std::string_view bytes) {
  int error = 0;
  if (::fchmod(fd, kNewFileMode & ~CurrentUmask()) != 0) error = errno;
  if (error == 0) error = WriteAll(fd, bytes);
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

std::string Quoted(const std::string& text) {
  return "„" + text + "“";
}

}  // namespace

std::optional<std::string> WriteStandardOutput(std::string_view bytes) {
  if (const int error = WriteAll(STDOUT_FILENO, bytes)) {
    return CannotWrite("die Standardausgabe", error);
  }
  return std::nullopt;
}

std::optional<std::string> ReplaceFile(const std::string& path, std::string_view bytes) {
  std::string pattern = TemporaryPattern(path);
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return CannotWrite(Quoted(path), errno);

  int error = FillAndClose(fd, bytes);
  if (error == 0 && ::rename(name.data(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(name.data());
    return CannotWrite(Quoted(path), error);
  }
  return std::nullopt;
}

}  // namespace quivendel
