#include "render/output_target.h"

#include <linux/magic.h>
#include <sys/vfs.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "form/quoted.h"
#include "render/system_error_text.h"

namespace quivendel {
namespace {

// The kernel's own limit for symbolic links within one name.
constexpr int kMaxLinks = 40;

OutputTarget Refused(std::string reason) {
  OutputTarget target;
  target.Reason = std::move(reason);
  return target;
}

OutputTarget Found(TargetKind kind, const std::string& path, const struct stat& found = {}) {
  return {kind, path, found, {}};
}

// `name` in place of the last name of `path`: where a relative link's text
// points from the folder the link lies in.
std::string Beside(const std::string& path, const std::string& name) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? name : path.substr(0, slash + 1) + name;
}

// The links in /proc (/proc/self/fd/1, reached from /dev/stdout) stand for
// open files, pipes and terminals; their text is no name to follow.
bool IsDescriptorLink(const std::string& path) {
  struct statfs folder {};
  return ::statfs(FolderOf(path).c_str(), &folder) == 0 && folder.f_type == PROC_SUPER_MAGIC;
}

// The first folder on the way to `path` that exists but is not a folder.
std::string NotAFolderOnTheWay(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    struct stat info {};
    if (::stat(part.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
      return Quoted(part) + " ist kein Verzeichnis";
    }
  }
  return SystemErrorText(ENOTDIR);
}

// Nothing is at `path`: a new file, if its folder is there.
OutputTarget Absent(const std::string& path, int error) {
  if (error == ENOTDIR) return Refused(NotAFolderOnTheWay(path));
  if (error != ENOENT) return Refused(SystemErrorText(error));
  const std::string folder = FolderOf(path);
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) {
    if (errno == ENOENT) return Refused("der Ordner " + Quoted(folder) + " existiert nicht");
    if (errno == ENOTDIR) return Refused(NotAFolderOnTheWay(folder));
    return Refused(SystemErrorText(errno));
  }
  if (!S_ISDIR(info.st_mode)) return Refused(Quoted(folder) + " ist kein Verzeichnis");
  return Found(TargetKind::NewFile, path);
}

// Something that is not a symbolic link is at `path`.
OutputTarget Present(const std::string& path, const struct stat& found) {
  if (S_ISDIR(found.st_mode)) return Refused(Quoted(path) + " ist ein Verzeichnis");
  if (S_ISSOCK(found.st_mode)) return Refused(Quoted(path) + " ist ein Socket");
  if (!S_ISREG(found.st_mode)) return Found(TargetKind::Special, path, found);
  return Found(found.st_nlink > 1 ? TargetKind::LinkedFile : TargetKind::SoleFile, path, found);
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

OutputTarget FindOutputTarget(const std::string& path) {
  std::string current = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat found {};
    if (::lstat(current.c_str(), &found) != 0) return Absent(current, errno);
    if (!S_ISLNK(found.st_mode)) return Present(current, found);
    if (IsDescriptorLink(current)) return Found(TargetKind::DescriptorLink, current);
    std::error_code error;
    const std::filesystem::path text = std::filesystem::read_symlink(current, error);
    if (error) return Refused(SystemErrorText(error.value()));
    current = text.is_absolute() ? text.string() : Beside(current, text.string());
  }
  return Refused(SystemErrorText(ELOOP));
}

}  // namespace quivendel
