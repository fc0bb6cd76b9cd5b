/*
 * Checks which kind FindOutputTarget assigns to whatever lies at an output name, which path it
 * returns for writing, and how FolderOf cuts the folder from a path. Each target row first builds
 * its state at "out" in its own scratch directory, then looks that name up. The rows need symbolic
 * links, FIFOs and the /dev and /proc names of Linux.
 */
#include "render/output_target.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "scratch_directory.h"
#include "support/named_case.h"

namespace quivendel {
namespace {

namespace fs = std::filesystem;
using testing_support::ScratchDirectory;
using testing_support::WriteFile;

// Columns: a name for the row; makes what is at "out" in the folder; the
// kind found; the name to write to, relative to the folder ("" for the
// given name itself).
struct TargetCase {
  const char* Name;
  // A plain function pointer, so the lambdas in the table cannot capture and get the directory as
  // their argument.
  void (*Prepare)(const ScratchDirectory&);
  TargetKind Kind;
  const char* Resolved;
};

// Links are followed by name until something other than a link, or nothing, is found. The
// exception is /dev/stdout: the search stops at /proc/self/fd/1 and reports a descriptor link
// instead of following that one too.
const TargetCase kTargetCases[] = {
    {"Nothing", [](const ScratchDirectory&) {}, TargetKind::NewFile, "out"},
    {"File", [](const ScratchDirectory& d) { WriteFile(d.File("out"), "x"); }, TargetKind::SoleFile,
     "out"},
    {"HardLinkedFile",
     [](const ScratchDirectory& d) {
       WriteFile(d.File("out"), "x");
       // The second name raises the link count to 2, which alone separates this row from the one
       // before.
       fs::create_hard_link(d.File("out"), d.File("other"));
     },
     TargetKind::LinkedFile, "out"},
    {"RelativeLink",
     [](const ScratchDirectory& d) {
       WriteFile(d.File("target"), "x");
       // The link's text is relative to the folder holding the link, not to the working directory,
       // so the result is "target" beside "out".
       fs::create_symlink("target", d.File("out"));
     },
     TargetKind::SoleFile, "target"},
    {"LinkThroughAFolderLink",
     [](const ScratchDirectory& d) {
       fs::create_directories(d.File("real/sub"));
       // The expected path keeps "alias" instead of "real": a link in the folder part is left for
       // the system to follow. "pic" is never made, hence a new file.
       fs::create_directory_symlink("real", d.File("alias"));
       fs::create_symlink("alias/sub/pic", d.File("out"));
     },
     TargetKind::NewFile, "alias/sub/pic"},
    {"DanglingLink", [](const ScratchDirectory& d) { fs::create_symlink("new", d.File("out")); },
     TargetKind::NewFile, "new"},
    {"Fifo", [](const ScratchDirectory& d) { ASSERT_EQ(::mkfifo(d.File("out").c_str(), 0600), 0); },
     TargetKind::Special, "out"},
    {"LinkToDevNull",
     [](const ScratchDirectory& d) { fs::create_symlink("/dev/null", d.File("out")); },
     TargetKind::Special, "/dev/null"},
    {"LinkToDevStdout",
     [](const ScratchDirectory& d) { fs::create_symlink("/dev/stdout", d.File("out")); },
     TargetKind::DescriptorLink, "/proc/self/fd/1"},
    {"Directory", [](const ScratchDirectory& d) { fs::create_directory(d.File("out")); },
     TargetKind::Refused, "out"},
};

class FindTarget : public testing::TestWithParam<TargetCase> {};

TEST_P(FindTarget, FollowsLinksToWhatIsThere) {
  const TargetCase& c = GetParam();
  ScratchDirectory dir;
  c.Prepare(dir);
  const OutputTarget target = FindOutputTarget(dir.File("out"));
  EXPECT_EQ(target.Kind, c.Kind) << target.Reason;
  // For a refused target only the kind is checked, as there is no path to write to.
  if (c.Kind == TargetKind::Refused) return;
  // "/dev/null" is compared as it stands, while "target" is put under the scratch directory, whose
  // path is known only at run time.
  const std::string resolved = c.Resolved[0] == '/' ? c.Resolved : dir.File(c.Resolved);
  EXPECT_EQ(target.Path, resolved);
}

INSTANTIATE_TEST_SUITE_P(Rows, FindTarget, testing::ValuesIn(kTargetCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Columns: a name for the row; the path; its folder.
struct FolderCase {
  const char* Name;
  const char* Path;
  const char* Folder;
};

// The edge cases are a name without a slash, which gives "." and not an empty string, a file in
// the root, which keeps its "/", and a trailing slash, after which the last name is empty and
// "pictures" remains.
constexpr FolderCase kFolderCases[] = {
    {"Relative", "pictures/clock.png", "pictures"},
    {"Bare", "clock.png", "."},
    {"InTheRoot", "/clock.png", "/"},
    {"Absolute", "/tmp/a/clock.png", "/tmp/a"},
    {"TrailingSlash", "pictures/", "pictures"},
};

class Folder : public testing::TestWithParam<FolderCase> {};

TEST_P(Folder, IsThePartBeforeTheLastName) {
  EXPECT_EQ(FolderOf(GetParam().Path), GetParam().Folder);
}

INSTANTIATE_TEST_SUITE_P(Rows, Folder, testing::ValuesIn(kFolderCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quivendel
