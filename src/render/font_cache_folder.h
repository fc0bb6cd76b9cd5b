// fontconfig keeps what it learns of each font folder in a cache file. When
// a folder's cache is missing or older than the folder (a system cache not
// brought up to date) and none of its cache folders can be written (no HOME,
// as under cron or `env -i`; a home the caller may not write), it scans the
// folder anyway and says "Fontconfig error: No writable cache directories"
// on standard error, once for each folder. For the run of one picture the
// helper then gives fontconfig a fresh folder of its own, removed
// afterwards, so that standard error keeps only the program's own lines.
#pragma once

#include <filesystem>

namespace quivendel {

// Loads fontconfig's configuration and makes it the current one, with a
// private cache folder added when none of its own can be written. Must be
// made before Qt's graphics come up and outlive them.
class FontCacheFolder {
 public:
  FontCacheFolder();
  ~FontCacheFolder();
  FontCacheFolder(const FontCacheFolder&) = delete;
  FontCacheFolder& operator=(const FontCacheFolder&) = delete;

 private:
  std::filesystem::path private_;  // empty when fontconfig has a folder of its own
};

}  // namespace quivendel
