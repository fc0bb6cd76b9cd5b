#include "form/placement.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace quivendel {
namespace {

// One side of the frame on the same side of the area: its start and length.
struct Span {
  int Start;
  int Length;
};

// In 64 bits, so that no box at the ends of int overflows.
Span OntoSpan(Span area, Span frame) {
  if (frame.Length >= area.Length) return area;
  const std::int64_t lastStart = std::int64_t{area.Start} + area.Length - frame.Length;
  const std::int64_t start = std::clamp<std::int64_t>(frame.Start, area.Start, lastStart);
  return {static_cast<int>(start), frame.Length};
}

// The overlap of two boxes, empty (zero width or height) when they miss.
Box Overlap(const Box& a, const Box& b) {
  const std::int64_t left = std::max(a.X, b.X);
  const std::int64_t top = std::max(a.Y, b.Y);
  const std::int64_t right = std::min(std::int64_t{a.X} + a.Width, std::int64_t{b.X} + b.Width);
  const std::int64_t bottom = std::min(std::int64_t{a.Y} + a.Height, std::int64_t{b.Y} + b.Height);
  if (right <= left || bottom <= top) return {};
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
          static_cast<int>(bottom - top)};
}

// A number within int's range.
int ToInt(std::int64_t number) {
  return static_cast<int>(std::clamp<std::int64_t>(number, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// The frame `steps` cascade steps right and down on its area, or left and
// up where that does not lie wholly on it; moved back onto the area where
// neither does.
Box Cascaded(const Box& area, const Box& frame, int steps) {
  if (steps <= 0) return frame;
  const std::int64_t offset = std::int64_t{steps} * kCascadeStep;
  const auto stepped = [&](std::int64_t direction) {
    return Box{ToInt(frame.X + direction * offset), ToInt(frame.Y + direction * offset),
               frame.Width, frame.Height};
  };
  for (const std::int64_t direction : {1, -1}) {
    const Box moved = stepped(direction);
    if (OnArea(area, moved) == moved) return moved;
  }
  return OnArea(area, stepped(1));
}

}  // namespace

std::optional<std::size_t> AreaOfTitleBar(std::span<const Box> areas, const Box& frame) {
  const Box titleBar{frame.X, frame.Y, frame.Width, std::min(frame.Height, kTitleBarHeight)};
  std::optional<std::size_t> best;
  std::int64_t bestPixels = 0;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const Box piece = Overlap(areas[i], titleBar);
    if (piece.Width < kGrabWidth || piece.Height < kGrabHeight) continue;
    const std::int64_t pixels = std::int64_t{piece.Width} * piece.Height;
    if (pixels > bestPixels) {
      best = i;
      bestPixels = pixels;
    }
  }
  return best;
}

Box OnArea(const Box& area, const Box& frame) {
  const Span x = OntoSpan({area.X, area.Width}, {frame.X, frame.Width});
  const Span y = OntoSpan({area.Y, area.Height}, {frame.Y, frame.Height});
  return {x.Start, y.Start, x.Length, y.Length};
}

Box CentredOnArea(const Box& area, int width, int height) {
  const auto centred = [](int start, int areaLength, int length) {
    return static_cast<int>(start + (std::int64_t{areaLength} - length) / 2);
  };
  return OnArea(area, {centred(area.X, area.Width, width), centred(area.Y, area.Height, height),
                       width, height});
}

std::optional<std::size_t> NearestArea(std::span<const Box> areas, const Box& frame) {
  std::optional<std::size_t> nearest;
  std::int64_t least = 0;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const Box placed = OnArea(areas[i], frame);
    const std::int64_t distance =
        std::abs(std::int64_t{placed.X} - frame.X) + std::abs(std::int64_t{placed.Y} - frame.Y);
    if (!nearest || distance < least) {
      nearest = i;
      least = distance;
    }
  }
  return nearest;
}

Box OpeningFrame(std::span<const Box> areas, const Box& home, const Opening& opening) {
  const int width = std::max(opening.Width, opening.LeastWidth);
  const int height = std::max(opening.Height, opening.LeastHeight);
  if (opening.Kept) {
    const Box wanted{opening.Kept->X, opening.Kept->Y, width, height};
    std::optional<std::size_t> area = AreaOfTitleBar(areas, wanted);
    if (!area) area = NearestArea(areas, wanted);
    if (area) return Cascaded(areas[*area], OnArea(areas[*area], wanted), opening.Before);
  }
  return Cascaded(home, CentredOnArea(home, width, height), opening.Before);
}

}  // namespace quivendel
