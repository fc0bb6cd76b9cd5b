// Runs the picture benchmarks inside a QGuiApplication on the offscreen
// platform, repeated and interleaved unless told otherwise, and ends with
// the ratios of their medians.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <string_view>
#include <vector>

#include "median_ratios.h"

namespace {

constexpr const char* kDefaultRepetitions = "--benchmark_repetitions=15";
constexpr const char* kInterleaved = "--benchmark_enable_random_interleaving=true";

// Matches by prefix, so "--benchmark_repetitions=3" counts as given whatever its value; argv[0],
// the program's name, is skipped.
bool Given(int argc, char** argv, std::string_view flag) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]).starts_with(flag)) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before the QGuiApplication is built, since its constructor picks the platform; a
  // value already in the environment wins.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::vector<char*> args(argv, argv + argc);
  if (!Given(argc, argv, "--benchmark_repetitions")) {
    args.push_back(const_cast<char*>(kDefaultRepetitions));
  }
  if (!Given(argc, argv, "--benchmark_enable_random_interleaving")) {
    args.push_back(const_cast<char*>(kInterleaved));
  }
  // QGuiApplication keeps a reference to count, so both count and args must outlive app, and args
  // may not grow from here on. Qt and then Initialize each remove the flags they know, so whatever
  // is left is an unknown argument.
  int count = static_cast<int>(args.size());
  QGuiApplication app(count, args.data());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  // A goal of 6.0 lets BM_Picture's median be six times BM_CreateAndClear's; a missed goal is only
  // printed and leaves the exit code 0.
  quivendel::MedianRatioReporter reporter({
      {"BM_Picture", "BM_CreateAndClear", 6.0},
      {"BM_PictureMostMarks", "BM_Picture", 1.5},
      {"BM_RecordSvg", "BM_Picture", 0},
      {"BM_RecordEmf", "BM_Picture", 0},
      {"BM_PictureUndrawn", "BM_CreateAndClear", 0},
      {"BM_PictureMostMarksUndrawn", "BM_PictureUndrawn", 0},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
