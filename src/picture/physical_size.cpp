/*
 * Works out a picture's sides in whole nanometres and converts them to other units. Integer
 * arithmetic keeps each rounding rule explicit; only DotsPerMetre goes through floating point.
 */
#include "picture/physical_size.h"

#include <cmath>
#include <cstdlib>

#include "picture/canvas.h"

namespace quivendel {
namespace {

constexpr std::int64_t kNanometresPerInch = 25'400'000;
constexpr std::int64_t kNanometresPerMm = 1'000'000;
constexpr double kNanometresPerMetre = 1e9;
constexpr int kMillimetreDecimals = 6;

// n / d to nearest for d > 0, halves away from zero.
std::int64_t NearestQuotient(std::int64_t n, std::int64_t d) {
  // Integer division drops the fraction, so a negative n is rounded by its magnitude: -7 over 2
  // gives -((7 + 1) / 2) = -4.
  const std::int64_t half = d / 2;
  return n >= 0 ? (n + half) / d : -((-n + half) / d);
}

std::int64_t NanometresAtPictureResolution(int pixels) {
  return NearestQuotient(std::int64_t{pixels} * kNanometresPerInch, kPixelsPerInch);
}

}  // namespace

PhysicalSize AtPictureResolution(int width, int height) {
  return {NanometresAtPictureResolution(width), NanometresAtPictureResolution(height)};
}

PhysicalSize OfHundredthsOfMm(std::int64_t width, std::int64_t height) {
  return {width * kNanometresPerHundredthOfMm, height * kNanometresPerHundredthOfMm};
}

std::int64_t HundredthsOfMm(std::int64_t nanometres) {
  const std::lldiv_t parts = std::lldiv(nanometres, kNanometresPerHundredthOfMm);
  std::int64_t hundredths = parts.quot;
  // 25,000 leaves exactly half and stays at the even 2; 35,000 goes from 3 to 4.
  const std::int64_t twice = 2 * std::llabs(parts.rem);
  const bool away = twice > kNanometresPerHundredthOfMm ||
                    (twice == kNanometresPerHundredthOfMm && hundredths % 2 != 0);
  // The sign is taken from the input because the quotient can be 0, as for -6,000, which becomes
  // -1.
  if (away) hundredths += nanometres < 0 ? -1 : 1;
  return hundredths;
}

std::string MillimetresText(std::int64_t nanometres) {
  const std::string sign = nanometres < 0 ? "-" : "";
  const std::int64_t magnitude = std::llabs(nanometres);
  std::string fraction = std::to_string(magnitude % kNanometresPerMm);
  fraction.insert(0, kMillimetreDecimals - fraction.size(), '0');
  // 5,050,000 has the padded fraction 050000, cut to 05 for 5.05. When all are zeros, npos + 1
  // wraps to 0 and everything is erased.
  fraction.erase(fraction.find_last_not_of('0') + 1);
  std::string text = sign + std::to_string(magnitude / kNanometresPerMm);
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

// The length must not be zero. 96 pixels over 25,400,000 nanometres make 3779.53, stated as 3780.
int DotsPerMetre(int devicePixels, std::int64_t nanometres) {
  return static_cast<int>(
      std::lround(devicePixels * kNanometresPerMetre / static_cast<double>(nanometres)));
}

}  // namespace quivendel
