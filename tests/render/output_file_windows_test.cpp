// Writing the result on Windows: files made, replaced and refused as on
// other systems, names in UTF-8, a read-only file and one in use left as
// they are, hard links kept, attributes kept, devices written to.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "render/output_file.h"
#include "scratch_directory.h"
#include "support/named_case.h"

namespace quivendel {
namespace {

using testing_support::ReadFile;
using testing_support::ScratchDirectory;
using testing_support::WriteFile;

// The scratch directory's names as UTF-8, whatever the code page.
std::vector<std::string> Utf8Names(const ScratchDirectory& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    const std::u8string name = entry.path().filename().u8string();
    names.emplace_back(name.begin(), name.end());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::wstring Wide(const std::string& path) {
  return std::filesystem::path(path).wstring();
}

// A file's bytes by its UTF-16 name, which the C runtime's narrow names
// cannot carry.
std::string ReadPath(const std::filesystem::path& path) {
  std::string bytes;
  if (FILE* file = _wfopen(path.c_str(), L"rb")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
      bytes.append(buffer, n);
    std::fclose(file);
  }
  return bytes;
}

class WindowsOutputFileTest : public testing::Test {
 protected:
  ScratchDirectory dir_;
};

TEST_F(WindowsOutputFileTest, CreatesANewFileAndLeavesNoTemporary) {
  const std::string path = dir_.File("clock.txt");
  const std::optional<std::string> error = WriteOutputFile(path, "MMEZ 50:00:00 12:00:00\n");
  ASSERT_FALSE(error) << *error;
  EXPECT_EQ(ReadFile(path), "MMEZ 50:00:00 12:00:00\n") << "no line end translated";
  EXPECT_EQ(Utf8Names(dir_), std::vector<std::string>{"clock.txt"});
}

TEST_F(WindowsOutputFileTest, ReplacesAnExistingFileWholeAndKeepsItsAttributes) {
  const std::string path = dir_.File("clock.svg");
  WriteFile(path, std::string(10'000, 'x'));
  ASSERT_TRUE(SetFileAttributesW(Wide(path).c_str(), FILE_ATTRIBUTE_HIDDEN));
  ASSERT_FALSE(WriteOutputFile(path, "short"));
  EXPECT_EQ(ReadFile(path), "short");
  EXPECT_EQ(Utf8Names(dir_), std::vector<std::string>{"clock.svg"});
  EXPECT_TRUE(GetFileAttributesW(Wide(path).c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(WindowsOutputFileTest, WritesEmptyContent) {
  const std::string path = dir_.File("empty");
  ASSERT_FALSE(WriteOutputFile(path, ""));
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

// Columns: name; the file's name as given (UTF-8, relative to the scratch
// directory, which holds a folder "sub", either separator); the names then
// in the directory.
struct NameCase {
  const char* Name;
  std::string Given;
  std::vector<std::string> Found;
};

const NameCase kNames[] = {
    {"Umlauts", "Uhr-Größe.svg", {"Uhr-Größe.svg", "sub"}},
    {"OutsideTheBasicPlane", "\xF0\x9F\x95\x90.png", {"sub", "\xF0\x9F\x95\x90.png"}},
    {"Backslash", "sub\\clock.emf", {"sub"}},
    {"Slash", "sub/clock.emf", {"sub"}},
};

class WindowsOutputFileName : public testing::TestWithParam<NameCase> {};

TEST_P(WindowsOutputFileName, NamesTheFileWindowsShows) {
  const NameCase& c = GetParam();
  const ScratchDirectory dir;
  std::filesystem::create_directory(dir.Path() / "sub");
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  const std::optional<std::string> error = WriteOutputFile(c.Given, "bytes");
  std::filesystem::current_path(previous);
  ASSERT_FALSE(error) << *error;
  EXPECT_EQ(Utf8Names(dir), c.Found);
  const std::u8string given(c.Given.begin(), c.Given.end());
  EXPECT_EQ(ReadPath(dir.Path() / std::filesystem::path(given)), "bytes");
}

INSTANTIATE_TEST_SUITE_P(Names, WindowsOutputFileName, testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.Name); });

// Columns: name; what is made in the scratch directory first; the output
// file's name in it; the message after "„<path>“ kann nicht geschrieben
// werden: ", with <dir> for the scratch directory.
struct RefusalCase {
  const char* Name;
  std::function<void(const ScratchDirectory&)> Setup;
  std::string Target;
  std::string Reason;
};

void MakeFile(const ScratchDirectory& dir, const std::string& name, DWORD attributes = 0) {
  WriteFile(dir.File(name), "kept");
  if (attributes != 0) SetFileAttributesW(Wide(dir.File(name)).c_str(), attributes);
}

const RefusalCase kRefusals[] = {
    {"MissingFolder", [](const ScratchDirectory&) {}, "missing\\clock.svg",
     "der Ordner „<dir>\\missing“ existiert nicht"},
    {"DirectoryInTheWay",
     [](const ScratchDirectory& dir) {
       std::filesystem::create_directory(dir.Path() / "clock.svg");
       MakeFile(dir, "clock.svg\\inner");
     },
     "clock.svg", "„<dir>\\clock.svg“ ist ein Verzeichnis"},
    {"PathThroughAFile", [](const ScratchDirectory& dir) { MakeFile(dir, "plain"); },
     "plain\\clock.svg", "„<dir>\\plain“ ist kein Verzeichnis"},
    {"ReadOnlyFile",
     [](const ScratchDirectory& dir) { MakeFile(dir, "clock.png", FILE_ATTRIBUTE_READONLY); },
     "clock.png", "Zugriff verweigert"},
    {"NotUtf8", [](const ScratchDirectory&) {}, "clock\xFF.svg", "der Dateiname ist kein UTF-8"},
};

class WindowsOutputRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(WindowsOutputRefusal, IsReportedInGermanAndChangesNothing) {
  const RefusalCase& c = GetParam();
  const ScratchDirectory dir;
  c.Setup(dir);
  const std::vector<std::string> before = Utf8Names(dir);
  const std::string path = dir.File("") + c.Target;
  const std::optional<std::string> error = WriteOutputFile(path, "new");
  ASSERT_TRUE(error);
  std::string reason = c.Reason;
  const std::string folder = dir.Path().string();
  for (std::size_t at = reason.find("<dir>"); at != std::string::npos; at = reason.find("<dir>"))
    reason.replace(at, 5, folder);
  EXPECT_EQ(*error, "„" + path + "“ kann nicht geschrieben werden: " + reason);
  EXPECT_EQ(Utf8Names(dir), before) << "nothing made, no temporary left";
  for (const std::string& name : before) {
    if (!std::filesystem::is_regular_file(dir.Path() / name)) continue;
    EXPECT_EQ(ReadFile(dir.File(name)), "kept") << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Refusals, WindowsOutputRefusal, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.Name); });

// A file another program holds open without sharing it is left alone, and
// no temporary stays behind.
TEST_F(WindowsOutputFileTest, AFileInUseIsLeftAsItIs) {
  const std::string path = dir_.File("clock.svg");
  WriteFile(path, "kept");
  const HANDLE held = CreateFileW(Wide(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const std::optional<std::string> error = WriteOutputFile(path, "new");
  CloseHandle(held);
  ASSERT_TRUE(error);
  EXPECT_EQ(*error, "„" + path + "“ kann nicht geschrieben werden: Datei wird gerade benutzt");
  EXPECT_EQ(ReadFile(path), "kept");
  EXPECT_EQ(Utf8Names(dir_), std::vector<std::string>{"clock.svg"});
}

// Every name of a file with hard links sees the new content.
TEST_F(WindowsOutputFileTest, RewritesAFileWithSeveralNamesInPlace) {
  const std::string path = dir_.File("clock.svg");
  const std::string other = dir_.File("other.svg");
  WriteFile(path, std::string(100, 'x'));
  ASSERT_TRUE(CreateHardLinkW(Wide(other).c_str(), Wide(path).c_str(), nullptr));
  ASSERT_FALSE(WriteOutputFile(path, "new and longer than one line\n"));
  EXPECT_EQ(ReadFile(path), "new and longer than one line\n");
  EXPECT_EQ(ReadFile(other), "new and longer than one line\n");
  ASSERT_FALSE(WriteOutputFile(other, "short"));
  EXPECT_EQ(ReadFile(path), "short");
  EXPECT_EQ(Utf8Names(dir_), (std::vector<std::string>{"clock.svg", "other.svg"}));
}

// A device takes the bytes as they are and is never replaced.
TEST_F(WindowsOutputFileTest, WritesToADevice) {
  EXPECT_FALSE(WriteOutputFile("NUL", "bytes"));
  EXPECT_FALSE(WriteOutputFile("\\\\.\\NUL", "bytes"));
  EXPECT_EQ(Utf8Names(dir_), std::vector<std::string>{});
}

}  // namespace
}  // namespace quivendel
