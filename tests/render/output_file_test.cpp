#include "render/output_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scratch_directory.h"

namespace quivendel {
namespace {

using testing_support::ReadFile;
using testing_support::ScratchDirectory;
using testing_support::WriteFile;

class ReplaceFileTest : public testing::Test {
 protected:
  ScratchDirectory dir_;
};

TEST_F(ReplaceFileTest, CreatesANewFileWithTheUsualMode) {
  const mode_t previous = ::umask(022);
  const std::string path = dir_.File("clock.txt");
  const std::optional<std::string> error = ReplaceFile(path, "MMEZ 50:00:00 12:00:00\n");
  ::umask(previous);
  ASSERT_FALSE(error) << *error;
  EXPECT_EQ(ReadFile(path), "MMEZ 50:00:00 12:00:00\n");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{"clock.txt"}) << "no temporary left";
}

TEST_F(ReplaceFileTest, ReplacesAnExistingFileWhole) {
  const std::string path = dir_.File("clock.svg");
  WriteFile(path, std::string(10'000, 'x'));
  ASSERT_FALSE(ReplaceFile(path, "short"));
  EXPECT_EQ(ReadFile(path), "short");
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{"clock.svg"});
}

TEST_F(ReplaceFileTest, WritesEmptyContent) {
  const std::string path = dir_.File("empty");
  ASSERT_FALSE(ReplaceFile(path, ""));
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST_F(ReplaceFileTest, FileNameWithoutDirectoryGoesToTheWorkingDirectory) {
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir_.Path());
  const std::optional<std::string> error = ReplaceFile("plain.txt", "x");
  std::filesystem::current_path(previous);
  ASSERT_FALSE(error) << *error;
  EXPECT_EQ(ReadFile(dir_.File("plain.txt")), "x");
}

TEST_F(ReplaceFileTest, MissingDirectoryIsReportedInGerman) {
  const std::string path = dir_.File("missing/clock.svg");
  const std::optional<std::string> error = ReplaceFile(path, "x");
  ASSERT_TRUE(error);
  EXPECT_EQ(*error, "„" + path +
                        "“ kann nicht geschrieben werden: "
                        "Datei oder Verzeichnis nicht gefunden");
  EXPECT_TRUE(dir_.Names().empty());
}

// The rename fails after the content was written: the directory in the way
// stays as it was and the temporary is gone.
TEST_F(ReplaceFileTest, DirectoryInTheWayIsLeftAndTheTemporaryRemoved) {
  const std::string path = dir_.File("clock.svg");
  std::filesystem::create_directory(path);
  WriteFile(dir_.File("clock.svg/inner"), "kept");
  const std::optional<std::string> error = ReplaceFile(path, "x");
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("kann nicht geschrieben werden"), std::string::npos) << *error;
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{"clock.svg"});
  EXPECT_EQ(ReadFile(dir_.File("clock.svg/inner")), "kept");
}

}  // namespace
}  // namespace quivendel
