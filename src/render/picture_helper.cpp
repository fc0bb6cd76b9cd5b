/*
 * Works out the helper's path from the location of the running executable and replaces the process
 * by the helper. Control comes back only when execv fails, and the failure then ends in one
 * reported line and an exit status.
 */
#include "render/picture_helper.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "render/render_command.h"
#include "render/system_error_text.h"

#ifndef QUIVENDEL_PICTURE_HELPER_RELATIVE_DIR
#error "QUIVENDEL_PICTURE_HELPER_RELATIVE_DIR must name the installed helper's directory"
#endif

namespace quivendel {
namespace {

// Follows the kernel's link to the running executable instead of argv[0], which need not hold a
// path. An unreadable link gives an empty path.
std::filesystem::path OwnDirectory() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

// Beside this program first, then where the installation puts it relative to
// the installed program.
std::filesystem::path HelperPath() {
  const std::filesystem::path own = OwnDirectory();
  const std::filesystem::path beside = own / kPictureHelperName;
  if (::access(beside.c_str(), X_OK) == 0) return beside;
  // Not checked like the first place: if the helper is missing here too, execv fails and the
  // message names this path.
  return (own / QUIVENDEL_PICTURE_HELPER_RELATIVE_DIR / kPictureHelperName).lexically_normal();
}

}  // namespace

int RunPictureHelper(char** argv) {
  const std::string helper = HelperPath().string();
  ::execv(helper.c_str(), argv);
  return ReportFailure("SVG, PNG und EMF sind nicht verfügbar, „" + helper +
                       "“ kann nicht gestartet werden: " + SystemErrorText(errno));
}

}  // namespace quivendel
