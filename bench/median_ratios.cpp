/*
 * Prints the usual console table and gathers medians on the way, then divides chosen pairs of them
 * at the end. ReportRuns fills the map that Finalize reads, so a ratio needs repeated runs of both
 * its benchmarks.
 */
#include "median_ratios.h"

#include <unistd.h>

#include <cstdio>
#include <utility>

namespace quivendel {

namespace {

// Colours only on a terminal, so that a report sent to a file stays plain.
benchmark::ConsoleReporter::OutputOptions Options() {
  if (isatty(fileno(stdout))) return benchmark::ConsoleReporter::OO_ColorTabular;
  return benchmark::ConsoleReporter::OO_Tabular;
}

}  // namespace

MedianRatioReporter::MedianRatioReporter(std::vector<MedianRatio> ratios)
    : ConsoleReporter(Options()), ratios_(std::move(ratios)) {}

void MedianRatioReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
      // The time is in the benchmark's own unit, so both sides of a ratio must be registered with
      // the same one.
      medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
  }
  ConsoleReporter::ReportRuns(runs);
}

void MedianRatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::printf("\nRatios of medians (real time):\n");
  for (const MedianRatio& r : ratios_) {
    const auto n = medians_.find(r.Numerator);
    const auto d = medians_.find(r.Denominator);
    // Happens when a filter left out either benchmark; the zero test also guards the division.
    if (n == medians_.end() || d == medians_.end() || d->second <= 0) {
      std::printf("  %s / %s: not measured\n", r.Numerator.c_str(), r.Denominator.c_str());
      continue;
    }
    const double ratio = n->second / d->second;
    std::printf("  %s / %s = %.2f", r.Numerator.c_str(), r.Denominator.c_str(), ratio);
    // The unrounded ratio is compared: 6.004 against 6 prints as 6.00 but is missed.
    if (r.Goal > 0) std::printf("  (goal <= %.2f: %s)", r.Goal, ratio <= r.Goal ? "met" : "missed");
    std::printf("\n");
  }
}

}  // namespace quivendel
