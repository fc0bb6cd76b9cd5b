#include "render/font_cache_folder.h"

#include <fontconfig/fontconfig.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <system_error>

namespace quivendel {
namespace {

namespace fs = std::filesystem;

// Whether fontconfig can keep caches in `folder`, as it decides when it
// writes one: a folder it may write, one it owns (it makes that writable),
// or a missing one it can make under the nearest folder that exists.
bool CanHoldCaches(const fs::path& folder) {
  if (::access(folder.c_str(), W_OK) == 0) return true;
  struct stat info {};
  if (::stat(folder.c_str(), &info) == 0)
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
  for (fs::path above = folder.parent_path(); !above.empty(); above = above.parent_path()) {
    if (::stat(above.c_str(), &info) == 0) {
      return S_ISDIR(info.st_mode) && ::access(above.c_str(), W_OK) == 0;
    }
    if (above == above.root_path()) break;
  }
  return false;
}

bool HasWritableCacheFolder(FcConfig* config) {
  FcStrList* folders = FcConfigGetCacheDirs(config);
  if (folders == nullptr) return false;
  bool found = false;
  while (const FcChar8* folder = FcStrListNext(folders)) {
    if (CanHoldCaches(reinterpret_cast<const char*>(folder))) {
      found = true;
      break;
    }
  }
  FcStrListDone(folders);
  return found;
}

std::string EscapedForXml(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// A fresh folder under the temporary folder, added to the configuration's
// cache folders; empty when none could be made.
fs::path AddPrivateCacheFolder(FcConfig* config) {
  std::error_code error;
  const fs::path temporary = fs::temp_directory_path(error);
  if (error) return {};
  std::string pattern = (temporary / "quivendel-fonts-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  const std::string xml =
      "<fontconfig><cachedir>" + EscapedForXml(pattern) + "</cachedir></fontconfig>";
  if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()),
                                      FcTrue)) {
    fs::remove(pattern, error);
    return {};
  }
  return pattern;
}

}  // namespace

FontCacheFolder::FontCacheFolder() {
  FcConfig* config = FcInitLoadConfig();
  if (config == nullptr) return;  // Qt's own start of fontconfig says why
  if (!HasWritableCacheFolder(config)) private_ = AddPrivateCacheFolder(config);
  // Finds the fonts; the current configuration keeps a reference of its own.
  FcConfigSetCurrent(config);
  FcConfigDestroy(config);
}

FontCacheFolder::~FontCacheFolder() {
  std::error_code ignored;
  if (!private_.empty()) fs::remove_all(private_, ignored);
}

}  // namespace quivendel
