// The console report, followed by the ratios of chosen medians: the clock's
// costs are goals relative to one another, since absolute times drift on a
// shared machine while ratios from one run hold.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace quivendel {

struct MedianRatio {
  std::string Numerator;  // benchmark names
  std::string Denominator;
  double Goal = 0;  // the most the ratio may be; 0 for none
};

class MedianRatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit MedianRatioReporter(std::vector<MedianRatio> ratios);
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::vector<MedianRatio> ratios_;
  std::map<std::string, double> medians_;  // by benchmark name, real time
};

}  // namespace quivendel
