// Runs a fuzz target's checks over its committed inputs without libFuzzer,
// so that every build (GCC, with or without sanitizers) keeps them passing.
// Arguments: files or folders of inputs; fails when it finds none.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Replay(const fs::path& path) {
  const std::vector<std::uint8_t> bytes = ReadBytes(path);
  LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  return 1;
}

int ReplayAll(const fs::path& path) {
  if (!fs::is_directory(path)) return Replay(path);
  int count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(path)) {
    if (entry.is_regular_file()) count += Replay(entry.path());
  }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  int count = 0;
  for (int i = 1; i < argc; ++i) count += ReplayAll(argv[i]);
  std::printf("replayed %d inputs\n", count);
  return count > 0 ? 0 : 1;
}
