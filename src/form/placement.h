// Where the window stands on the desktop: its frame on the available area
// of one screen, moved there as little as it must and made smaller where it
// is larger than the area. Boxes are in the desktop's pixels; none of this
// needs a window.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace quivendel {

struct Box {
  int X = 0;  // left
  int Y = 0;  // top
  int Width = 0;
  int Height = 0;
  friend bool operator==(const Box&, const Box&) = default;
};

// Where the window was left: its frame's top-left corner, and its size
// inside the frame.
struct WindowPlace {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// Where the window was left in each of its views, the normal one and the
// compact one; none for a view it was never left in.
struct ViewPlaces {
  std::optional<WindowPlace> Normal;
  std::optional<WindowPlace> Compact;
  std::optional<WindowPlace>& Of(bool compact) { return compact ? Compact : Normal; }
  const std::optional<WindowPlace>& Of(bool compact) const { return compact ? Compact : Normal; }
  friend bool operator==(const ViewPlaces&, const ViewPlaces&) = default;
};

// The strip along the top of a frame that its title bar takes, and the
// least piece of it that must lie on an area for the mouse to grab it.
inline constexpr int kTitleBarHeight = 20;
inline constexpr int kGrabWidth = 40;
inline constexpr int kGrabHeight = 8;

// The area that holds the largest grabbable piece of the frame's title bar;
// none when the title bar is off every area.
std::optional<std::size_t> AreaOfTitleBar(std::span<const Box> areas, const Box& frame);

// The frame moved onto the area by the least distance; a frame wider or
// higher than the area becomes as wide or as high, at the area's left or
// top edge.
Box OnArea(const Box& area, const Box& frame);

// A frame of that size in the middle of the area, and onto it.
Box CentredOnArea(const Box& area, int width, int height);

// A frame's top-left corner on the desktop.
struct FrameCorner {
  int X = 0;
  int Y = 0;
};

// How far each window of the clock that opens while others run stands
// right of and below the one before it: far enough that the title bar of
// the one beneath stays in sight.
inline constexpr int kCascadeStep = 30;

// What decides where the window's frame opens.
struct Opening {
  int Width = 0;  // the frame's size, as kept or designed
  int Height = 0;
  int LeastWidth = 0;  // the smallest frame the window may have
  int LeastHeight = 0;
  std::optional<FrameCorner> Kept;  // where the frame was left
  int Before = 0;                   // how many windows of the clock run already
};

// The area onto which the frame is moved by the least distance (counting
// each side's), the first of those as near; none without areas.
std::optional<std::size_t> NearestArea(std::span<const Box> areas, const Box& frame);

// Where the window's frame opens: at least as large as the least frame; at
// the corner it was left at, moved onto the area that holds the largest
// grabbable piece of its title bar, or where no area does, onto the
// nearest area; in the middle of `home` when none was kept. Made smaller
// where it is larger than its area. Then, for each window of the clock
// that runs already, a cascade step to the right and down, or to the left
// and up where the frame would no longer lie wholly on its area.
Box OpeningFrame(std::span<const Box> areas, const Box& home, const Opening& opening);

}  // namespace quivendel
