/*
 * Runs WriteOutputFile on real files and checks both outcomes: no value means the file holds
 * exactly the given bytes, while a returned string is the whole German message. Several cases also
 * list the directory, so a temporary left beside the target fails them. GoogleTest builds a new
 * fixture for each test, so no case sees another's files.
 */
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

class WriteOutputFileTest : public testing::Test {
 protected:
  ScratchDirectory dir_;
};

TEST_F(WriteOutputFileTest, CreatesANewFileWithTheUsualMode) {
  // The mode of a new file depends on the process's umask, so it is fixed here: 0666 without 022
  // is 0644. It is put back before the first ASSERT, which would leave the test early and pass the
  // changed mask on to later tests.
  const mode_t previous = ::umask(022);
  const std::string path = dir_.File("clock.txt");
  const std::optional<std::string> error = WriteOutputFile(path, "MMEZ 50:00:00 12:00:00\n");
  ::umask(previous);
  ASSERT_FALSE(error) << *error;
  EXPECT_EQ(ReadFile(path), "MMEZ 50:00:00 12:00:00\n");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also carries. A result left at a private 0600
  // would fail here.
  EXPECT_EQ(info.st_mode & 0777, 0644u);
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{"clock.txt"}) << "no temporary left";
}

TEST_F(WriteOutputFileTest, ReplacesAnExistingFileWhole) {
  const std::string path = dir_.File("clock.svg");
  // Writing 5 bytes over these 10,000 without truncating would leave 9,995 of them behind.
  WriteFile(path, std::string(10'000, 'x'));
  ASSERT_FALSE(WriteOutputFile(path, "short"));
  EXPECT_EQ(ReadFile(path), "short");
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{"clock.svg"});
}

TEST_F(WriteOutputFileTest, WritesEmptyContent) {
  const std::string path = dir_.File("empty");
  ASSERT_FALSE(WriteOutputFile(path, ""));
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST_F(WriteOutputFileTest, FileNameWithoutDirectoryGoesToTheWorkingDirectory) {
  const std::filesystem::path previous = std::filesystem::current_path();
  // A bare name shows its folder only through the working directory, which belongs to the whole
  // process and is therefore restored before anything is asserted.
  std::filesystem::current_path(dir_.Path());
  const std::optional<std::string> error = WriteOutputFile("plain.txt", "x");
  std::filesystem::current_path(previous);
  ASSERT_FALSE(error) << *error;
  EXPECT_EQ(ReadFile(dir_.File("plain.txt")), "x");
}

TEST_F(WriteOutputFileTest, MissingDirectoryIsReportedInGerman) {
  const std::string path = dir_.File("missing/clock.svg");
  const std::optional<std::string> error = WriteOutputFile(path, "x");
  ASSERT_TRUE(error);
  EXPECT_EQ(*error, "„" + path + "“ kann nicht geschrieben werden: der Ordner „" +
                        dir_.File("missing") + "“ existiert nicht");
  // The missing folder must not be created on the way to the error.
  EXPECT_TRUE(dir_.Names().empty());
}

// A directory in the way is named as the cause and stays as it was; no
// temporary is left.
TEST_F(WriteOutputFileTest, DirectoryInTheWayIsLeftAndNoTemporaryMade) {
  const std::string path = dir_.File("clock.svg");
  std::filesystem::create_directory(path);
  // With a file inside, a directory that was removed and made again would be noticed.
  WriteFile(dir_.File("clock.svg/inner"), "kept");
  const std::optional<std::string> error = WriteOutputFile(path, "x");
  ASSERT_TRUE(error);
  EXPECT_EQ(*error,
            "„" + path + "“ kann nicht geschrieben werden: „" + path + "“ ist ein Verzeichnis");
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{"clock.svg"});
  EXPECT_EQ(ReadFile(dir_.File("clock.svg/inner")), "kept");
}

}  // namespace
}  // namespace quivendel
