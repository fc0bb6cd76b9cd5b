/*
 * Gives tests a directory to work in and helpers that list, read and write files byte for byte.
 * The constructor sets path_ or throws, so the destructor always has a created directory to
 * delete.
 */
#include "scratch_directory.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

namespace quivendel::testing_support {

ScratchDirectory::ScratchDirectory() {
#if defined(_WIN32)
  // No mkdtemp: a name of its own, made only if nothing has it yet.
  std::random_device random;
  for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
    const std::filesystem::path candidate =
        std::filesystem::temp_directory_path() / ("quivendel-render-" + std::to_string(random()));
    // False means the name is already taken, so path_ stays empty and the loop draws another
    // number.
    if (std::filesystem::create_directory(candidate)) path_ = candidate;
  }
  if (path_.empty()) throw std::runtime_error("no scratch directory");
#else
  std::string pattern =
      (std::filesystem::temp_directory_path() / "quivendel-render-XXXXXX").string();
  // mkdtemp overwrites the six X's in place, so pattern must be writable and afterwards holds the
  // real name.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
#endif
}

ScratchDirectory::~ScratchDirectory() {
  // An exception leaving a destructor would end the program, so the error_code overloads are used.
  std::error_code ignored;
#if defined(_WIN32)
  // Windows removes no read-only file: the tests make some.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, ignored);
  }
#endif
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> ScratchDirectory::Names() const {
  return NamesIn(path_);
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no specified order.
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  // A file that cannot be opened yields an empty string.
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  // Opening truncates, so earlier contents are replaced.
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

}  // namespace quivendel::testing_support
