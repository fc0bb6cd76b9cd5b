#include "render/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "form/quoted.h"
#include "render/cannot_write.h"
#include "render/output_target.h"
#include "render/system_error_text.h"

namespace quivendel {
namespace {

// Mode bits of a newly created file before the umask, as open() would use.
constexpr mode_t kNewFileMode = 0666;
// The mode bits a replaced file keeps: permissions, set-id and sticky bits.
constexpr mode_t kModeBits = 07777;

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

// Closes fd; the earlier error, else the one of the close.
int CloseKeeping(int fd, int error) {
  if (::close(fd) != 0 && error == 0) return errno;
  return error;
}

bool IsRegularFile(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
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

// The old file's owner and group where the caller may give them away (root
// may; anyone may choose a group of their own), then its mode; the mode
// comes last, since a change of owner clears the set-id bits.
int TakeOwnerAndMode(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
    if (errno != EPERM) return errno;
    if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0 && errno != EPERM) return errno;
  }
  return ::fchmod(fd, old.st_mode & kModeBits) == 0 ? 0 : errno;
}

int TakeNewFileMode(int fd) {
  return ::fchmod(fd, kNewFileMode & ~CurrentUmask()) == 0 ? 0 : errno;
}

// Later writes go to the end of the file, wherever its other users left it.
int AddToTheEnd(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_APPEND) != 0) return errno;
  return 0;
}

// The temporary file beside `path`, filled, given the old file's owner and
// mode (or a new file's mode) and renamed onto `path`; removed on failure.
std::optional<std::string> ReplaceFile(const std::string& path, const struct stat* old,
                                       std::string_view bytes) {
  // Its permission bits say whether the file may be overwritten; a rename
  // would not ask them.
  if (old != nullptr && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
    return SystemErrorText(errno);
  }
  std::string temporary = TemporaryPattern(path);
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    return "im Ordner " + Quoted(FolderOf(path)) + " kann keine Datei angelegt werden (" +
           SystemErrorText(errno) + ")";
  }
  int error = WriteAll(fd, bytes);
  if (error == 0) error = old != nullptr ? TakeOwnerAndMode(fd, *old) : TakeNewFileMode(fd);
  error = CloseKeeping(fd, error);
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error == 0) return std::nullopt;
  ::unlink(temporary.c_str());
  return SystemErrorText(error);
}

// Room for `size` bytes from the start of the file, beyond its end too,
// without changing its length or content. 0 where the file system cannot
// reserve space ahead; it then shows a lack of room only while writing.
int ReserveSpace(int fd, std::size_t size) {
  if (size == 0) return 0;
  if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) return 0;
  return errno == EOPNOTSUPP || errno == ENOSYS ? 0 : errno;
}

// Overwrites the file from its start and cuts it to the new length: every
// hard link keeps naming it. Nothing changes until the space is reserved.
std::optional<std::string> RewriteInPlace(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return SystemErrorText(errno);
  if (!IsRegularFile(fd)) {
    ::close(fd);
    return Quoted(path) + " ist keine gewöhnliche Datei mehr";
  }
  int error = ReserveSpace(fd, bytes.size());
  if (error != 0) return SystemErrorText(CloseKeeping(fd, error));
  error = WriteAll(fd, bytes);
  if (error == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) error = errno;
  error = CloseKeeping(fd, error);
  if (error == 0) return std::nullopt;
  return SystemErrorText(error) + "; die Datei ist jetzt unvollständig";
}

// Opens `path` for writing only, creating and truncating nothing, and writes
// the bytes. A regular file reached through an open file's link (/dev/stdout
// redirected to a file) is added to, as its opener left it.
std::optional<std::string> WriteDirectly(const std::string& path, int extraFlags,
                                         std::string_view bytes) {
  int fd = -1;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | extraFlags);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return SystemErrorText(errno);
  int error = IsRegularFile(fd) ? AddToTheEnd(fd) : 0;
  if (error == 0) error = WriteAll(fd, bytes);
  error = CloseKeeping(fd, error);
  if (error == 0) return std::nullopt;
  return SystemErrorText(error);
}

// The reason `bytes` could not be written to the target, or nothing.
std::optional<std::string> WriteTo(const OutputTarget& target, std::string_view bytes) {
  switch (target.Kind) {
    case TargetKind::NewFile:
      return ReplaceFile(target.Path, nullptr, bytes);
    case TargetKind::SoleFile:
      return ReplaceFile(target.Path, &target.Found, bytes);
    case TargetKind::LinkedFile:
      return RewriteInPlace(target.Path, bytes);
    case TargetKind::Special:
      // Found without following links; a link put there since is not followed.
      return WriteDirectly(target.Path, O_NOFOLLOW, bytes);
    case TargetKind::DescriptorLink:
      return WriteDirectly(target.Path, 0, bytes);
    case TargetKind::Refused:
      break;
  }
  return target.Reason;
}

}  // namespace

std::optional<std::string> WriteStandardOutput(std::string_view bytes) {
  if (const int error = WriteAll(STDOUT_FILENO, bytes)) {
    return CannotWrite(kStandardOutputWhat, SystemErrorText(error));
  }
  return std::nullopt;
}

void WriteStandardError(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
}

bool StandardOutputIsTerminal() {
  return ::isatty(STDOUT_FILENO) == 1;
}

std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view bytes) {
  if (const std::optional<std::string> reason = WriteTo(FindOutputTarget(path), bytes)) {
    return CannotWrite(Quoted(path), *reason);
  }
  return std::nullopt;
}

}  // namespace quivendel
