// Where quivendel-render's -o writes, as the built program does it: files,
// links, hard links, FIFOs, devices, terminals and standard output get the
// whole result, and what is already there is kept (a link stays a link, a
// mode stays, a device stays a device). Every failure is exit status 2, one
// line on standard error, nothing on standard output, and nothing changed.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <sched.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "render/picture_helper.h"
#include "run_program.h"
#include "scratch_directory.h"
#include "support/named_case.h"

namespace quivendel {
namespace {

namespace fs = std::filesystem;
using testing_support::NamesIn;
using testing_support::ProgramRun;
using testing_support::ReachableCopy;
using testing_support::ReadFile;
using testing_support::ReadUntilClosed;
using testing_support::RunProgram;
using testing_support::RunSetup;
using testing_support::ScratchDirectory;
using testing_support::WriteFile;

const std::string kProgram = QUIVENDEL_RENDER_PROGRAM;
const std::string kNoon = "2024-01-15T12:00:00.000";
constexpr const char* kOldContent = "the previous picture\n";
constexpr uid_t kNobody = 65534;

struct stat StatOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path << ": " << std::strerror(errno);
  return info;
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// What lies at the output name before the run, and what the run received.
struct Scene {
  ~Scene() {
    ReleaseFifoReader();
    if (TerminalMaster >= 0) ::close(TerminalMaster);
    if (!MountPoint.empty()) ::umount2(MountPoint.c_str(), MNT_DETACH);
  }
  std::string At(const std::string& name) const { return Dir.File(name); }

  // A reader still waiting for a writer (the run failed before it opened the
  // FIFO) is given one that writes nothing, so that it ends.
  // The FIFO is reached through a handle of its own, in case the run put
  // something else under its name.
  void ReleaseFifoReader() {
    if (!Reader.joinable()) return;
    const std::string fifo = "/proc/self/fd/" + std::to_string(FifoHandle);
    while (!ReaderDone) {
      const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) ::close(fd);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Reader.join();
    ::close(FifoHandle);
  }

  ScratchDirectory Dir;
  std::string Out;                     // the name given to -o
  std::vector<std::string> Arguments;  // more arguments, after -o
  RunSetup Setup;
  bool PictureOnStandardOutput = false;
  int FifoHandle = -1;  // O_PATH
  std::thread Reader;   // reads Fifo into Received
  std::atomic<bool> ReaderDone = false;
  std::string Received;
  int TerminalMaster = -1;
  std::string MountPoint;
};

// The reader of a FIFO: opens it (which waits for the program) after `delay`
// and reads until the program closes it.
void MakeFifoWithReader(Scene& s, std::chrono::milliseconds delay) {
  s.Out = s.At("clock.fifo");
  ASSERT_EQ(::mkfifo(s.Out.c_str(), 0600), 0);
  s.FifoHandle = ::open(s.Out.c_str(), O_PATH | O_CLOEXEC);
  ASSERT_GE(s.FifoHandle, 0);
  s.Reader = std::thread([&s, delay] {
    std::this_thread::sleep_for(delay);
    const std::string fifo = "/proc/self/fd/" + std::to_string(s.FifoHandle);
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      s.Received = ReadUntilClosed(fd);
      ::close(fd);
    }
    s.ReaderDone = true;
  });
}

void ExpectTheReaderGotIt(Scene& s, const std::string& picture) {
  s.ReleaseFifoReader();
  EXPECT_EQ(s.Received, picture);
  EXPECT_TRUE(S_ISFIFO(StatOf(s.Out).st_mode));
  EXPECT_EQ(s.Dir.Names(), std::vector<std::string>{"clock.fifo"});
}

// "-o -", run in the scratch folder.
void ToDash(Scene& s) {
  s.Out = "-";
  s.Setup.WorkingDirectory = s.Dir.Path();
  s.PictureOnStandardOutput = true;
}

void NoFileNamedDash(Scene& s, const std::string&) {
  EXPECT_TRUE(s.Dir.Names().empty());
}

// A device at "name" in the scratch folder: as root a node of our own made
// with mknod, so that a fault can only damage the copy; otherwise a link to
// the system's device, which a user cannot damage.
void MakeDevice(Scene& s, const char* name, const char* systemDevice) {
  s.Out = s.At(name);
  if (::geteuid() != 0) {
    fs::create_symlink(systemDevice, s.Out);
    return;
  }
  const dev_t number = StatOf(systemDevice).st_rdev;
  if (::mknod(s.Out.c_str(), S_IFCHR | 0666, number) != 0) {
    GTEST_SKIP() << "no device node can be made here: " << std::strerror(errno);
  }
}

// The device is still there, and nothing beside it.
void ExpectDevice(const Scene& s, const char* name, const char* systemDevice) {
  const std::string device = fs::is_symlink(s.Out) ? systemDevice : s.Out;
  const struct stat node = StatOf(device);
  EXPECT_TRUE(S_ISCHR(node.st_mode)) << device << " is no longer a device";
  EXPECT_EQ(node.st_rdev, StatOf(systemDevice).st_rdev);
  EXPECT_EQ(s.Dir.Names(), std::vector<std::string>{name});
}

// A 64 KiB tmpfs at "small" in the test's own mount namespace (see
// Needs::MountNamespace), filled to the last byte after `before` ran.
template <typename Before>
void FullFileSystem(Scene& s, Before before) {
  s.MountPoint = s.At("small");
  fs::create_directory(s.MountPoint);
  ASSERT_EQ(::mount("tmpfs", s.MountPoint.c_str(), "tmpfs", 0, "size=64k"), 0)
      << std::strerror(errno);
  before(s);
  const int fd = ::open((s.MountPoint + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  const std::string block(4096, 'f');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  const std::string byte(1, 'f');
  while (::write(fd, byte.data(), 1) > 0) {
  }
  EXPECT_EQ(errno, ENOSPC);
  ::close(fd);
}

// The run is made by a user whom the modes of files and folders bind: root
// is not, so as root the program runs as "nobody", in a folder it can reach.
void AsAUserWhomModesBind(Scene& s) {
  if (::geteuid() != 0) return;
  ASSERT_EQ(::chmod(s.Dir.Path().c_str(), 0755), 0);
  s.Setup.User = kNobody;
}

void ExpectLink(const std::string& path, const std::string& text) {
  EXPECT_TRUE(fs::is_symlink(path)) << path << " is no longer a link";
  EXPECT_EQ(fs::read_symlink(path).string(), text);
}

// What a row needs beyond a user's rights; without it the row is skipped.
enum class Needs {
  Nothing,
  Chown,           // a file given to another user; root
  AnotherUser,     // the program run as another user; root
  MountNamespace,  // a tmpfs of our own; root
};

// Columns: a name for the row; the format; what the row needs; makes what is
// at the output name; the error message, with {dir} for the scratch folder
// (nullptr: the run succeeds); checks what is there after the run, given the
// program's picture of the same moment.
struct OutputCase {
  const char* Name;
  const char* Format;
  Needs Need;
  void (*Prepare)(Scene&);
  const char* Error;
  void (*Check)(Scene&, const std::string& picture);
};

const OutputCase kOutputCases[] = {
    // Regular files and names not taken yet.
    {"NewFile", "png", Needs::Nothing, [](Scene& s) { s.Out = s.At("clock.png"); }, nullptr,
     [](Scene& s, const std::string& picture) {
       EXPECT_EQ(ReadFile(s.Out), picture);
       EXPECT_EQ(StatOf(s.Out).st_mode & 07777, 0666 & ~CurrentUmask());
       EXPECT_EQ(s.Dir.Names(), std::vector<std::string>{"clock.png"}) << "no temporary left";
     }},
    {"FileWithMode0600", "svg", Needs::Nothing,
     [](Scene& s) {
       s.Out = s.At("clock.svg");
       WriteFile(s.Out, kOldContent);
       ASSERT_EQ(::chmod(s.Out.c_str(), 0600), 0);
     },
     nullptr,
     [](Scene& s, const std::string& picture) {
       EXPECT_EQ(ReadFile(s.Out), picture);
       EXPECT_EQ(StatOf(s.Out).st_mode & 07777, 0600u);
       EXPECT_EQ(s.Dir.Names(), std::vector<std::string>{"clock.svg"});
     }},
    {"AnotherUsersFile", "text", Needs::Chown,
     [](Scene& s) {
       s.Out = s.At("clock.txt");
       WriteFile(s.Out, kOldContent);
       ASSERT_EQ(::chown(s.Out.c_str(), 4321, 4322), 0);
       ASSERT_EQ(::chmod(s.Out.c_str(), 0640), 0);
     },
     nullptr,
     [](Scene& s, const std::string& picture) {
       EXPECT_EQ(ReadFile(s.Out), picture);
       const struct stat file = StatOf(s.Out);
       EXPECT_EQ(file.st_uid, 4321u);
       EXPECT_EQ(file.st_gid, 4322u);
       EXPECT_EQ(file.st_mode & 07777, 0640u);
     }},
    // Someone else's writable file in a shared folder: the caller may not
    // give it back to its owner or group, and that does not stop the run.
    {"AnotherUsersFileReplacedByNobody", "text", Needs::AnotherUser,
     [](Scene& s) {
       ASSERT_EQ(::chmod(s.Dir.Path().c_str(), 0777), 0);
       s.Out = s.At("clock.txt");
       WriteFile(s.Out, kOldContent);
       ASSERT_EQ(::chmod(s.Out.c_str(), 0666), 0);
       s.Setup.User = kNobody;
     },
     nullptr,
     [](Scene& s, const std::string& picture) {
       EXPECT_EQ(ReadFile(s.Out), picture);
       const struct stat file = StatOf(s.Out);
       EXPECT_EQ(file.st_uid, kNobody);
       EXPECT_EQ(file.st_mode & 07777, 0666u);
     }},
    // Symbolic links: followed, kept, and the file at their end written.
    {"LinkToAFile", "svg", Needs::Nothing,
     [](Scene& s) {
       WriteFile(s.At("target.svg"), kOldContent);
       s.Out = s.At("link.svg");
       fs::create_symlink("target.svg", s.Out);
     },
     nullptr,
     [](Scene& s, const std::string& picture) {
       ExpectLink(s.Out, "target.svg");
       EXPECT_EQ(ReadFile(s.At("target.svg")), picture);
       EXPECT_EQ(s.Dir.Names(), (std::vector<std::string>{"link.svg", "target.svg"}));
     }},
    // A relative link to an absolute one: the temporary lies beside the
    // file at the end, in a third folder.
    {"ChainOfLinksIntoAnotherFolder", "png", Needs::Nothing,
     [](Scene& s) {
       for (const char* folder : {"a", "b", "c"}) fs::create_directory(s.At(folder));
       WriteFile(s.At("c/real.png"), kOldContent);
       fs::create_symlink(s.At("c/real.png"), s.At("b/second"));
       s.Out = s.At("a/first");
       fs::create_symlink("../b/second", s.Out);
     },
     nullptr,
     [](Scene& s, const std::string& picture) {
       ExpectLink(s.Out, "../b/second");
       ExpectLink(s.At("b/second"), s.At("c/real.png"));
       EXPECT_EQ(ReadFile(s.At("c/real.png")), picture);
       EXPECT_EQ(NamesIn(s.At("a")), std::vector<std::string>{"first"});
       EXPECT_EQ(NamesIn(s.At("b")), std::vector<std::string>{"second"});
       EXPECT_EQ(NamesIn(s.At("c")), std::vector<std::string>{"real.png"});
     }},
    {"LinkToAMissingFile", "text", Needs::Nothing,
     [](Scene& s) {
       s.Out = s.At("link.txt");
       fs::create_symlink("new.txt", s.Out);
     },
     nullptr,
     [](Scene& s, const std::string& picture) {
       ExpectLink(s.Out, "new.txt");
       EXPECT_EQ(ReadFile(s.At("new.txt")), picture);
       EXPECT_EQ(StatOf(s.At("new.txt")).st_mode & 07777, 0666 & ~CurrentUmask());
     }},
    // Hard links: one file under two names, before and after.
    {"HardLinkedFile", "png", Needs::Nothing,
     [](Scene& s) {
       s.Out = s.At("a.png");
       WriteFile(s.Out, kOldContent);
       fs::create_hard_link(s.Out, s.At("b.png"));
     },
     nullptr,
     [](Scene& s, const std::string& picture) {
       EXPECT_EQ(ReadFile(s.Out), picture);
       EXPECT_EQ(ReadFile(s.At("b.png")), picture);
       EXPECT_EQ(StatOf(s.Out).st_ino, StatOf(s.At("b.png")).st_ino);
       EXPECT_EQ(StatOf(s.Out).st_nlink, 2u);
     }},
    {"HardLinkedFileLongerThanThePicture", "text", Needs::Nothing,
     [](Scene& s) {
       s.Out = s.At("a.txt");
       WriteFile(s.Out, std::string(100'000, 'x'));
       fs::create_hard_link(s.Out, s.At("b.txt"));
     },
     nullptr,
     [](Scene& s, const std::string& picture) {
       EXPECT_EQ(ReadFile(s.At("b.txt")), picture) << "cut to the picture's length";
     }},
    // FIFOs: the reader receives the whole result, the FIFO stays.
    {"FifoWithAReaderText", "text", Needs::Nothing,
     [](Scene& s) { MakeFifoWithReader(s, std::chrono::milliseconds(0)); }, nullptr,
     ExpectTheReaderGotIt},
    {"FifoWithAReaderSvg", "svg", Needs::Nothing,
     [](Scene& s) { MakeFifoWithReader(s, std::chrono::milliseconds(0)); }, nullptr,
     ExpectTheReaderGotIt},
    {"FifoWithAReaderPng", "png", Needs::Nothing,
     [](Scene& s) { MakeFifoWithReader(s, std::chrono::milliseconds(0)); }, nullptr,
     ExpectTheReaderGotIt},
    // Opening a FIFO waits for its reader, as a shell's redirection does.
    {"FifoWhoseReaderComesLater", "png", Needs::Nothing,
     [](Scene& s) { MakeFifoWithReader(s, std::chrono::milliseconds(300)); }, nullptr,
     ExpectTheReaderGotIt},
    // Devices and terminals are written as they are.
    {"DeviceNode", "png", Needs::Nothing, [](Scene& s) { MakeDevice(s, "null", "/dev/null"); },
     nullptr, [](Scene& s, const std::string&) { ExpectDevice(s, "null", "/dev/null"); }},
    {"Terminal", "text", Needs::Nothing,
     [](Scene& s) {
       s.TerminalMaster = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
       ASSERT_GE(s.TerminalMaster, 0);
       ASSERT_EQ(::grantpt(s.TerminalMaster), 0);
       ASSERT_EQ(::unlockpt(s.TerminalMaster), 0);
       s.Out = ::ptsname(s.TerminalMaster);
       // Raw, so that the terminal passes the bytes without turning "\n"
       // into "\r\n".
       const int terminal = ::open(s.Out.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
       ASSERT_GE(terminal, 0);
       termios mode{};
       ASSERT_EQ(::tcgetattr(terminal, &mode), 0);
       ::cfmakeraw(&mode);
       ASSERT_EQ(::tcsetattr(terminal, TCSANOW, &mode), 0);
       ::close(terminal);
     },
     nullptr,
     [](Scene& s, const std::string& picture) {
       EXPECT_EQ(ReadUntilClosed(s.TerminalMaster), picture);
       EXPECT_TRUE(S_ISCHR(StatOf(s.Out).st_mode));
     }},
    // A link like /dev/stdout -> /proc/self/fd/1, here with standard output
    // redirected to a file.
    {"DescriptorLinkLikeDevStdout", "svg", Needs::Nothing,
     [](Scene& s) {
       s.Out = s.At("stdout");
       fs::create_symlink("/proc/self/fd/1", s.Out);
       s.PictureOnStandardOutput = true;
     },
     nullptr, [](Scene& s, const std::string&) { ExpectLink(s.Out, "/proc/self/fd/1"); }},
    // The same with ">>": the picture follows what the file held.
    {"DescriptorLinkToAFileBeingAppendedTo", "text", Needs::Nothing,
     [](Scene& s) {
       s.Out = s.At("stdout");
       fs::create_symlink("/proc/self/fd/1", s.Out);
       s.Setup.OutputAppendedTo = kOldContent;
       s.PictureOnStandardOutput = true;
     },
     nullptr, [](Scene&, const std::string&) {}},
    // "-o -": standard output, in the format --format names; no file "-".
    {"DashText", "text", Needs::Nothing, ToDash, nullptr, NoFileNamedDash},
    {"DashSvg", "svg", Needs::Nothing, ToDash, nullptr, NoFileNamedDash},
    {"DashPng", "png", Needs::Nothing, ToDash, nullptr, NoFileNamedDash},
    // "./-" is a file of that name.
    {"FileNamedDash", "text", Needs::Nothing,
     [](Scene& s) {
       s.Out = "./-";
       s.Setup.WorkingDirectory = s.Dir.Path();
     },
     nullptr,
     [](Scene& s, const std::string& picture) { EXPECT_EQ(ReadFile(s.At("-")), picture); }},

    // Failures, each naming its cause.
    {"Directory", "svg", Needs::Nothing,
     [](Scene& s) {
       s.Out = s.At("clock.svg");
       fs::create_directory(s.Out);
       WriteFile(s.At("clock.svg/inner"), kOldContent);
     },
     "„{dir}/clock.svg“ kann nicht geschrieben werden: „{dir}/clock.svg“ ist ein Verzeichnis",
     [](Scene& s, const std::string&) {
       EXPECT_EQ(ReadFile(s.At("clock.svg/inner")), kOldContent);
       EXPECT_EQ(s.Dir.Names(), std::vector<std::string>{"clock.svg"});
     }},
    {"LinkToADirectory", "text", Needs::Nothing,
     [](Scene& s) {
       fs::create_directory(s.At("pictures"));
       s.Out = s.At("link");
       fs::create_symlink("pictures", s.Out);
     },
     "„{dir}/link“ kann nicht geschrieben werden: „{dir}/pictures“ ist ein Verzeichnis",
     [](Scene& s, const std::string&) {
       ExpectLink(s.Out, "pictures");
       EXPECT_TRUE(NamesIn(s.At("pictures")).empty());
     }},
    {"PathThroughAFile", "png", Needs::Nothing,
     [](Scene& s) {
       WriteFile(s.At("notes.txt"), kOldContent);
       s.Out = s.At("notes.txt/clock.png");
     },
     "„{dir}/notes.txt/clock.png“ kann nicht geschrieben werden: „{dir}/notes.txt“ ist kein "
     "Verzeichnis",
     [](Scene& s, const std::string&) {
       EXPECT_EQ(ReadFile(s.At("notes.txt")), kOldContent);
       EXPECT_EQ(s.Dir.Names(), std::vector<std::string>{"notes.txt"});
     }},
    {"MissingFolder", "text", Needs::Nothing, [](Scene& s) { s.Out = s.At("missing/clock.txt"); },
     "„{dir}/missing/clock.txt“ kann nicht geschrieben werden: der Ordner „{dir}/missing“ "
     "existiert nicht",
     [](Scene& s, const std::string&) { EXPECT_TRUE(s.Dir.Names().empty()); }},
    {"UnwritableFolder", "text", Needs::Nothing,
     [](Scene& s) {
       AsAUserWhomModesBind(s);
       fs::create_directory(s.At("locked"));
       ASSERT_EQ(::chmod(s.At("locked").c_str(), 0555), 0);
       s.Out = s.At("locked/clock.txt");
     },
     "„{dir}/locked/clock.txt“ kann nicht geschrieben werden: im Ordner „{dir}/locked“ kann "
     "keine Datei angelegt werden (Zugriff verweigert)",
     [](Scene& s, const std::string&) { EXPECT_TRUE(NamesIn(s.At("locked")).empty()); }},
    // The folder would allow a rename; the file's own mode forbids writing.
    {"FileTheCallerMayNotWrite", "text", Needs::Nothing,
     [](Scene& s) {
       AsAUserWhomModesBind(s);
       ASSERT_EQ(::chmod(s.Dir.Path().c_str(), 0777), 0);
       s.Out = s.At("clock.txt");
       WriteFile(s.Out, kOldContent);
       ASSERT_EQ(::chmod(s.Out.c_str(), 0444), 0);
     },
     "„{dir}/clock.txt“ kann nicht geschrieben werden: Zugriff verweigert",
     [](Scene& s, const std::string&) {
       EXPECT_EQ(ReadFile(s.Out), kOldContent);
       EXPECT_EQ(StatOf(s.Out).st_uid, ::geteuid());
       EXPECT_EQ(s.Dir.Names(), std::vector<std::string>{"clock.txt"});
     }},
    {"FullDevice", "text", Needs::Nothing, [](Scene& s) { MakeDevice(s, "full", "/dev/full"); },
     "„{dir}/full“ kann nicht geschrieben werden: kein Platz mehr auf dem Gerät",
     [](Scene& s, const std::string&) { ExpectDevice(s, "full", "/dev/full"); }},
    {"FullFileSystemNewFile", "png", Needs::MountNamespace,
     [](Scene& s) {
       FullFileSystem(s, [](Scene&) {});
       s.Out = s.At("small/clock.png");
     },
     "„{dir}/small/clock.png“ kann nicht geschrieben werden: kein Platz mehr auf dem Gerät",
     [](Scene& s, const std::string&) {
       EXPECT_EQ(NamesIn(s.MountPoint), std::vector<std::string>{"filler"}) << "no temporary";
     }},
    {"FullFileSystemExistingFile", "text", Needs::MountNamespace,
     [](Scene& s) {
       s.Out = s.At("small/clock.txt");
       FullFileSystem(s, [](Scene& scene) { WriteFile(scene.Out, kOldContent); });
     },
     "„{dir}/small/clock.txt“ kann nicht geschrieben werden: kein Platz mehr auf dem Gerät",
     [](Scene& s, const std::string&) {
       EXPECT_EQ(ReadFile(s.Out), kOldContent);
       EXPECT_EQ(NamesIn(s.MountPoint), (std::vector<std::string>{"clock.txt", "filler"}));
     }},
    // Written in place, yet left as it was: the room is asked for first.
    {"FullFileSystemHardLinkedFile", "svg", Needs::MountNamespace,
     [](Scene& s) {
       s.Out = s.At("small/a.svg");
       FullFileSystem(s, [](Scene& scene) {
         WriteFile(scene.Out, kOldContent);
         fs::create_hard_link(scene.Out, scene.MountPoint + "/b.svg");
       });
     },
     "„{dir}/small/a.svg“ kann nicht geschrieben werden: kein Platz mehr auf dem Gerät",
     [](Scene& s, const std::string&) {
       EXPECT_EQ(ReadFile(s.Out), kOldContent);
       EXPECT_EQ(ReadFile(s.MountPoint + "/b.svg"), kOldContent);
     }},
    {"LinkLoop", "text", Needs::Nothing,
     [](Scene& s) {
       fs::create_symlink("second", s.At("first"));
       fs::create_symlink("first", s.At("second"));
       s.Out = s.At("first");
     },
     "„{dir}/first“ kann nicht geschrieben werden: zu viele symbolische Verknüpfungen",
     [](Scene& s, const std::string&) {
       ExpectLink(s.At("first"), "second");
       EXPECT_EQ(s.Dir.Names(), (std::vector<std::string>{"first", "second"}));
     }},
    {"Socket", "text", Needs::Nothing,
     [](Scene& s) {
       s.Out = s.At("clock.socket");
       const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
       ASSERT_GE(fd, 0);
       sockaddr_un address{};
       address.sun_family = AF_UNIX;
       ASSERT_LT(s.Out.size(), sizeof address.sun_path);
       std::strcpy(address.sun_path, s.Out.c_str());
       ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
       ::close(fd);
     },
     "„{dir}/clock.socket“ kann nicht geschrieben werden: „{dir}/clock.socket“ ist ein Socket",
     [](Scene& s, const std::string&) { EXPECT_TRUE(S_ISSOCK(StatOf(s.Out).st_mode)); }},
    // A refused option stops the run before the output is looked at.
    {"RefusedOption", "png", Needs::Nothing,
     [](Scene& s) {
       s.Out = s.At("clock.png");
       WriteFile(s.Out, kOldContent);
       s.Arguments = {"--size", "0x0"};
     },
     "ungültige Bildgröße „0x0“ für --size (erwartet BREITExHÖHE, je 1 bis 16384 Pixel, etwa "
     "940x495)",
     [](Scene& s, const std::string&) {
       EXPECT_EQ(ReadFile(s.Out), kOldContent);
       EXPECT_EQ(s.Dir.Names(), std::vector<std::string>{"clock.png"});
     }},
};

std::string WithScratchFolder(std::string text, const std::string& folder) {
  for (std::size_t at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}")) {
    text.replace(at, 5, folder);
  }
  return text;
}

// The program's picture of the moment on standard output, the way it has
// always been delivered.
std::string PictureOnStandardOutput(const std::string& format) {
  const ProgramRun run = RunProgram(kProgram, {"--at", kNoon, "--format", format});
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_FALSE(run.Out.empty());
  return run.Out;
}

// Root, and for a mount a private mount namespace in which this test's
// mounts vanish with it; the reason when they are not to be had.
std::string MissingNeed(Needs need) {
  if (need == Needs::Nothing) return {};
  if (::geteuid() != 0) {
    switch (need) {
      case Needs::Chown:
        return "needs root: gives the existing file to another user (chown)";
      case Needs::AnotherUser:
        return "needs root: runs the program as another user (nobody)";
      default:
        return "needs root: mounts a 64 KiB tmpfs in a mount namespace of its own";
    }
  }
  if (need != Needs::MountNamespace) return {};
  if (::unshare(CLONE_NEWNS) != 0) {
    return std::string("no private mount namespace: ") + std::strerror(errno);
  }
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    return std::string("mounts cannot be made private: ") + std::strerror(errno);
  }
  return {};
}

class OutputPlace : public testing::TestWithParam<OutputCase> {};

TEST_P(OutputPlace, GetsTheWholeResultAndKeepsWhatIsThere) {
  const OutputCase& c = GetParam();
  if (const std::string missing = MissingNeed(c.Need); !missing.empty()) GTEST_SKIP() << missing;
  const std::string picture = PictureOnStandardOutput(c.Format);
  Scene scene;
  c.Prepare(scene);
  if (HasFatalFailure() || IsSkipped()) return;
  std::vector<std::string> arguments{"--at", kNoon, "--format", c.Format, "-o", scene.Out};
  arguments.insert(arguments.end(), scene.Arguments.begin(), scene.Arguments.end());
  std::optional<ReachableCopy> copy;
  if (scene.Setup.User) copy.emplace(kProgram, std::vector<std::string>{kPictureHelperName});
  const ProgramRun run = RunProgram(copy ? copy->Program() : kProgram, arguments, scene.Setup);

  if (c.Error == nullptr) {
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const std::string before = scene.Setup.OutputAppendedTo.value_or("");
    EXPECT_EQ(run.Out, before + (scene.PictureOnStandardOutput ? picture : ""));
  } else {
    EXPECT_EQ(run.ExitStatus, 2);
    EXPECT_EQ(run.Err,
              "quivendel-render: " + WithScratchFolder(c.Error, scene.Dir.Path().string()) + "\n");
    EXPECT_EQ(run.Out, "");
  }
  c.Check(scene, picture);
}

INSTANTIATE_TEST_SUITE_P(Rows, OutputPlace, testing::ValuesIn(kOutputCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quivendel
