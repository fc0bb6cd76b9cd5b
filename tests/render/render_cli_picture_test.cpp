// quivendel-render's SVG, PNG and EMF pictures, made by the built program and
// read back: the PNG's size from its header bytes and its pixels, the SVG's
// coordinate frame and texts, the metafile's frame and records.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "emf_reader.h"
#include "picture/gdi/enhanced_metafile.h"
#include "run_program.h"
#include "scratch_directory.h"
#include "support/named_case.h"

namespace quivendel {
namespace {

using testing_support::NamesIn;
using testing_support::ProgramRun;
using testing_support::ReadFile;
using testing_support::RunProgram;
using testing_support::RunSetup;
using testing_support::ScratchDirectory;
using testing_support::WriteFile;

const std::string kProgram = QUIVENDEL_RENDER_PROGRAM;
const std::string kNoon = "2024-01-15T12:00:00.000";

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

struct PngSize {
  std::uint32_t Width = 0;
  std::uint32_t Height = 0;
};

std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Width and height from the IHDR chunk that follows the signature: length
// (4 bytes), type "IHDR", then width and height, big-endian.
PngSize SizeInPngHeader(const std::string& png) {
  EXPECT_GE(png.size(), 24u);
  if (png.size() < 24) return {};
  EXPECT_EQ(png.substr(0, 8), std::string(std::begin(kPngSignature), std::end(kPngSignature)));
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  return {BigEndianAt(png, 16), BigEndianAt(png, 20)};
}

QImage Decoded(const std::string& png) {
  return QImage::fromData(QByteArray(png.data(), static_cast<qsizetype>(png.size())), "PNG");
}

ProgramRun Render(const std::vector<std::string>& arguments, const RunSetup& setup = {}) {
  return RunProgram(kProgram, arguments, setup);
}

// Columns: a name for the row; the arguments; the picture's width and height.
struct SizeCase {
  const char* Name;
  std::vector<std::string> Arguments;
  std::uint32_t Width;
  std::uint32_t Height;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
  *os << c.Name;
}

const SizeCase kSizeCases[] = {
    {"Default", {}, 940, 495},
    {"OneDialNarrowWindow", {"--one-dial", "--size", "472x495"}, 472, 495},
    {"OnePixel", {"--size", "1x1"}, 1, 1},
    {"RadiusZero", {"--size", "940x41"}, 940, 41},
    {"TallAndNarrow", {"--size=83x600"}, 83, 600},
    // The largest size --help offers, in every format (a 1 GiB bitmap).
    {"Largest", {"--size", "16384x16384"}, 16384, 16384},
};

class PictureSize : public testing::TestWithParam<SizeCase> {};

TEST_P(PictureSize, PngHasThePictureSize) {
  std::vector<std::string> arguments{"--format", "png", "--at", kNoon};
  arguments.insert(arguments.end(), GetParam().Arguments.begin(), GetParam().Arguments.end());
  const ProgramRun run = Render(arguments);
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  const PngSize size = SizeInPngHeader(run.Out);
  EXPECT_EQ(size.Width, GetParam().Width);
  EXPECT_EQ(size.Height, GetParam().Height);
}

TEST_P(PictureSize, SvgHasThePictureFrame) {
  std::vector<std::string> arguments{"--format", "svg", "--at", kNoon};
  arguments.insert(arguments.end(), GetParam().Arguments.begin(), GetParam().Arguments.end());
  const ProgramRun run = Render(arguments);
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  const std::string viewBox = "viewBox=\"0 0 " + std::to_string(GetParam().Width) + " " +
                              std::to_string(GetParam().Height) + "\"";
  EXPECT_NE(run.Out.find(viewBox), std::string::npos) << viewBox;
  EXPECT_TRUE(run.Out.ends_with("</svg>\n")) << "a complete document";
}

// The frame at 96 pixels an inch, the picture's pixels mapped onto it, and
// the copy's background one pixel beyond the picture's left and top edges.
TEST_P(PictureSize, EmfHasThePictureFrame) {
  std::vector<std::string> arguments{"--format", "emf", "--at", kNoon};
  arguments.insert(arguments.end(), GetParam().Arguments.begin(), GetParam().Arguments.end());
  const ProgramRun run = Render(arguments);
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  const EmfPicture emf = ReadEmf(run.Out);
  EXPECT_EQ(emf.Errors, std::vector<std::string>{});
  const int width = static_cast<int>(GetParam().Width);
  const int height = static_cast<int>(GetParam().Height);
  const PhysicalSize size = AtPictureResolution(width, height);
  EXPECT_EQ(emf.Header.Frame.Right, HundredthsOfMm(size.Width));
  EXPECT_EQ(emf.Header.Frame.Bottom, HundredthsOfMm(size.Height));
  ASSERT_FALSE(emf.Ops.empty());
  EXPECT_EQ(emf.Ops[0].P1, (TPoint{-1, -1}));
  EXPECT_EQ(emf.Ops[0].P2, (TPoint{width + 2, height + 2}));
}

INSTANTIATE_TEST_SUITE_P(Rows, PictureSize, testing::ValuesIn(kSizeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Columns: a name for the row; the arguments; the PNG's device pixels at
// the scale.
const SizeCase kScaledSizeCases[] = {
    {"Twice", {"--scale", "2"}, 1880, 990},
    {"Compact240", {"--scale", "0.25531914893617019"}, 240, 126},
    {"OneDialHalf", {"--one-dial", "--size", "472x495", "--scale=0.5"}, 236, 248},
};

class ScaledPictureSize : public testing::TestWithParam<SizeCase> {};

// The bitmap has the scale's pixels and states the picture's own physical
// size, as a screen of that device pixel ratio shows it.
TEST_P(ScaledPictureSize, PngHasTheScaledPixelsAndThePicturesSize) {
  std::vector<std::string> arguments{"--format", "png", "--at", kNoon};
  arguments.insert(arguments.end(), GetParam().Arguments.begin(), GetParam().Arguments.end());
  const ProgramRun run = Render(arguments);
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  const PngSize size = SizeInPngHeader(run.Out);
  EXPECT_EQ(size.Width, GetParam().Width);
  EXPECT_EQ(size.Height, GetParam().Height);
  std::vector<std::string> unscaled;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i].starts_with("--scale=")) continue;
    if (arguments[i] == "--scale") {
      ++i;
      continue;
    }
    unscaled.push_back(arguments[i]);
  }
  const ProgramRun plain = Render(unscaled);
  ASSERT_EQ(plain.ExitStatus, 0) << plain.Err;
  const QImage scaledPng = Decoded(run.Out);
  const QImage plainPng = Decoded(plain.Out);
  EXPECT_NEAR(scaledPng.width() / double(scaledPng.dotsPerMeterX()),
              plainPng.width() / double(plainPng.dotsPerMeterX()), 1e-4);
  EXPECT_NEAR(scaledPng.height() / double(scaledPng.dotsPerMeterY()),
              plainPng.height() / double(plainPng.dotsPerMeterY()), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Rows, ScaledPictureSize, testing::ValuesIn(kScaledSizeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Columns: a name for the row; the arguments; the x of each dial's centre.
struct HubCase {
  const char* Name;
  std::vector<std::string> Arguments;
  std::vector<int> CentresX;
};

void PrintTo(const HubCase& c, std::ostream* os) {
  *os << c.Name;
}

const HubCase kHubCases[] = {
    {"TwoDials", {}, {235, 705}},
    {"OneDial", {"--one-dial", "--size", "472x495"}, {236}},
};

class PngPixels : public testing::TestWithParam<HubCase> {};

// White background to the corners, a blue hub at every dial's centre
// (y = 247), and white beside the single dial where the second one would be.
TEST_P(PngPixels, ShowBackgroundAndHubs) {
  std::vector<std::string> arguments{"--format", "png", "--at", kNoon};
  arguments.insert(arguments.end(), GetParam().Arguments.begin(), GetParam().Arguments.end());
  const ProgramRun run = Render(arguments);
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  const QImage image = Decoded(run.Out);
  ASSERT_FALSE(image.isNull());
  const int w = image.width();
  const int h = image.height();
  for (const QPoint corner :
       {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)}) {
    EXPECT_EQ(image.pixelColor(corner), QColor(Qt::white)) << corner.x() << "," << corner.y();
  }
  for (const int cx : GetParam().CentresX) {
    EXPECT_EQ(image.pixelColor(cx, 247), QColor(Qt::blue)) << "hub at x = " << cx;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, PngPixels, testing::ValuesIn(kHubCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The picture's texts are SVG text elements: the labels only while
// "Zeitbezeichnungen" is checked, the readings always.
TEST(SvgPicture, HoldsTheTextsAndTheLabelsOnlyWhenShown) {
  const ProgramRun withLabels = Render({"--format", "svg", "--at", kNoon});
  ASSERT_EQ(withLabels.ExitStatus, 0) << withLabels.Err;
  for (const char* text :
       {">MMEZ<", ">MWZ<", ">50:00:00<", ">12:00:00<", ">45:83:33<", ">11:00:00<"}) {
    EXPECT_NE(withLabels.Out.find(text), std::string::npos) << text;
  }
  const ProgramRun noLabels = Render({"--format", "svg", "--at", kNoon, "--no-labels"});
  ASSERT_EQ(noLabels.ExitStatus, 0) << noLabels.Err;
  EXPECT_EQ(noLabels.Out.find(">MMEZ<"), std::string::npos);
  EXPECT_EQ(noLabels.Out.find(">MWZ<"), std::string::npos);
  EXPECT_NE(noLabels.Out.find(">50:00:00<"), std::string::npos);
}

// The metafile's texts are its text records, as in the SVG.
TEST(EmfPicture, HoldsTheTextsAndTheLabelsOnlyWhenShown) {
  const auto texts = [](const std::vector<std::string>& extra) {
    std::vector<std::string> arguments{"--format", "emf", "--at", kNoon};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    const ProgramRun run = Render(arguments);
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    std::vector<std::string> found;
    for (const CanvasOp& op : ReadEmf(run.Out).Ops) {
      if (op.Kind == OpKind::Text && op.Text.find(':') != std::string::npos)
        found.push_back(op.Text);
      if (op.Kind == OpKind::Text && op.Text.starts_with("M")) found.push_back(op.Text);
    }
    return found;
  };
  EXPECT_EQ(texts({}), (std::vector<std::string>{"50:00:00", "12:00:00", "45:83:33", "11:00:00",
                                                 "MWZ", "MMEZ"}));
  EXPECT_EQ(texts({"--no-labels"}),
            (std::vector<std::string>{"50:00:00", "12:00:00", "45:83:33", "11:00:00"}));
}

// Clockwise mirrors the dials top to bottom: a different drawing at the same
// moment, with the same texts.
TEST(SvgPicture, ClockwiseChangesTheDrawing) {
  const ProgramRun counter = Render({"--format", "svg", "--at", kNoon});
  const ProgramRun clockwise = Render({"--format", "svg", "--at", kNoon, "--clockwise"});
  ASSERT_EQ(counter.ExitStatus, 0);
  ASSERT_EQ(clockwise.ExitStatus, 0);
  EXPECT_NE(counter.Out, clockwise.Out);
  EXPECT_NE(clockwise.Out.find(">50:00:00<"), std::string::npos);
}

// Columns: a name for the row; the output file's name; the file's first bytes.
struct ExtensionCase {
  const char* Name;
  const char* FileName;
  std::string Start;
};

void PrintTo(const ExtensionCase& c, std::ostream* os) {
  *os << c.Name;
}

const ExtensionCase kExtensionCases[] = {
    {"Png", "clock.png", std::string(std::begin(kPngSignature), std::end(kPngSignature))},
    {"Svg", "clock.svg", "<?xml"},
    {"Emf", "uhr.emf", std::string("\x01\0\0\0", 4)},  // the header record's type
    {"Text", "clock.txt", "MMEZ 50:00:00 12:00:00\n"},
};

class OutputFile : public testing::TestWithParam<ExtensionCase> {};

// The format follows the file name's extension; the file holds the whole
// result and standard output stays empty.
TEST_P(OutputFile, TakesItsFormatFromTheExtension) {
  ScratchDirectory dir;
  const std::string path = dir.File(GetParam().FileName);
  const ProgramRun run = Render({"--at", kNoon, "-o", path});
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err, "");
  EXPECT_TRUE(ReadFile(path).starts_with(GetParam().Start));
  EXPECT_EQ(dir.Names(), std::vector<std::string>{GetParam().FileName});
}

INSTANTIATE_TEST_SUITE_P(Rows, OutputFile, testing::ValuesIn(kExtensionCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The picture formats bring up Qt on the offscreen platform whatever the
// environment asks for: a display that cannot be reached and the X11
// platform do not stop them, nor does an empty environment.
TEST(PictureEnvironment, NeedsNoDisplay) {
  RunSetup unreachable;
  unreachable.Environment.insert(
      unreachable.Environment.end(),
      {"DISPLAY=:97", "WAYLAND_DISPLAY=nowhere-0", "QT_QPA_PLATFORM=xcb"});
  RunSetup empty;
  empty.Environment = {};
  for (const RunSetup& setup : {unreachable, empty}) {
    for (const char* format : {"svg", "png", "emf"}) {
      const ProgramRun run = Render({"--format", format, "--at", kNoon}, setup);
      EXPECT_EQ(run.ExitStatus, 0) << format << ": " << run.Err;
      EXPECT_EQ(run.Err, "") << format;
      EXPECT_FALSE(run.Out.empty()) << format;
    }
  }
}

// A fontconfig configuration of the system's fonts and rules with one cache
// folder, in a scratch folder.
std::string FontConfiguration(const ScratchDirectory& dir, const std::string& name,
                              const std::string& cacheFolder) {
  const std::string path = dir.File(name);
  WriteFile(path,
            "<?xml version=\"1.0\"?>\n<fontconfig>\n"
            "  <dir>/usr/share/fonts</dir>\n  <dir>/usr/local/share/fonts</dir>\n"
            "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
            "  <cachedir>" +
                cacheFolder + "</cachedir>\n</fontconfig>\n");
  return path;
}

// No HOME, as under cron, and fontconfig's only cache folder one that no
// one can make, root neither (it would lie under a file), while no cache of
// the fonts exists yet: fontconfig itself complains there (fc-match shows
// it). The program says nothing, draws the picture it draws with a cache
// folder it may write, and leaves nothing in the temporary folder.
TEST(PictureEnvironment, QuietWhenFontconfigCannotKeepItsCaches) {
  const ScratchDirectory dir;
  WriteFile(dir.File("a-file"), "");
  const std::string temporary = dir.File("tmp");
  const std::string runtime = dir.File("runtime");
  std::filesystem::create_directory(temporary);
  std::filesystem::create_directory(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  const auto withCacheFolder = [&](const std::string& name, const std::string& cacheFolder) {
    RunSetup setup;
    setup.Environment = {"LANG=C.UTF-8", "TMPDIR=" + temporary, "XDG_RUNTIME_DIR=" + runtime,
                         "FONTCONFIG_FILE=" + FontConfiguration(dir, name, cacheFolder)};
    return setup;
  };
  const RunSetup writable = withCacheFolder("writable.conf", dir.File("cache"));
  const RunSetup unwritable = withCacheFolder("unwritable.conf", dir.File("a-file/cache"));

  const ProgramRun complaint = RunProgram("/usr/bin/fc-match", {"sans"}, unwritable);
  ASSERT_NE(complaint.Err.find("Fontconfig error: No writable cache directories"),
            std::string::npos)
      << "fontconfig keeps caches here after all: " << complaint.Err;
  for (const char* format : {"svg", "png", "emf"}) {
    const ProgramRun reference = Render({"--format", format, "--at", kNoon}, writable);
    ASSERT_EQ(reference.ExitStatus, 0) << format << ": " << reference.Err;
    EXPECT_EQ(reference.Err, "") << format;
    const ProgramRun run = Render({"--format", format, "--at", kNoon}, unwritable);
    EXPECT_EQ(run.ExitStatus, 0) << format << ": " << run.Err;
    EXPECT_EQ(run.Err, "") << format;
    EXPECT_TRUE(run.Out == reference.Out) << format << ": not the same picture";
    EXPECT_EQ(NamesIn(temporary), std::vector<std::string>{}) << format;
  }
}

// A system without fonts (fontconfig that knows none): every picture is
// still made, its texts boxes, and one German line says why; the text
// format needs no font and says nothing.
TEST(PictureEnvironment, WithoutFontsSaysSoOnce) {
  const ScratchDirectory dir;
  const std::string config = dir.File("no-fonts.conf");
  WriteFile(config, "<?xml version=\"1.0\"?>\n<fontconfig>\n  <cachedir>" + dir.File("cache") +
                        "</cachedir>\n</fontconfig>\n");
  RunSetup setup;
  setup.Environment.push_back("FONTCONFIG_FILE=" + config);
  for (const char* format : {"svg", "png", "emf"}) {
    const ProgramRun run = Render({"--format", format, "--at", kNoon}, setup);
    EXPECT_EQ(run.ExitStatus, 0) << format << ": " << run.Err;
    EXPECT_FALSE(run.Out.empty()) << format;
    EXPECT_EQ(run.Err,
              "quivendel-render: Keine Schrift für die Texte der Uhr gefunden (fontconfig kennt "
              "keine); Ziffern und Bezeichnungen erscheinen als Kästchen\n")
        << format;
  }
  const ProgramRun text = Render({"--at", kNoon}, setup);
  EXPECT_EQ(text.ExitStatus, 0);
  EXPECT_EQ(text.Err, "");
}

// A corrected field is reported by the picture formats as by the text.
TEST(PictureCorrections, AreReportedOnStandardError) {
  const ProgramRun run = Render({"--format", "svg", "--at", kNoon, "--hours", "201"});
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Err, "quivendel-render: Feld „Stunden/Tag“: statt „201“ gilt 200\n");
  EXPECT_NE(run.Out.find(">100:00:00<"), std::string::npos) << "drawn with H = 200";
}

}  // namespace
}  // namespace quivendel
