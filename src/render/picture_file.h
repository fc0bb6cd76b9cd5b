// The clock's picture as a file's content: SVG, PNG or EMF. This header is
// free of Qt; on Linux the implementation brings up Qt's graphics on the
// offscreen platform, so it needs no display; on Windows it draws with GDI.
#pragma once

#include <optional>
#include <string>

#include "render/command_line_window.h"
#include "render/render_options.h"

namespace quivendel {

struct PictureFile {
  std::string Bytes;         // the file's content
  std::string Error;         // when Bytes could not be made: what went wrong, in German
  std::string Warning = {};  // what is wrong with the Bytes made, in German; empty if nothing
};

// The window's picture at its instant as an SVG document (viewBox "0 0 W H",
// the drawing operations in pixel coordinates), as a W x H PNG, or as an
// enhanced metafile (the same operations in pixel coordinates, texts
// measured as in the PNG); each states the physical size of W x H pixels at
// the pictures' resolution. Creates the graphics application object for the
// call when none runs yet (Linux). `format` is Svg, Png or Emf.
PictureFile RenderPictureFile(OutputFormat format, CommandLineWindow& window);

// Why a picture file could not be made, in German, on every system: the
// format's document could not be made or encoded, or a bitmap of the size
// could not be had.
std::string NoPictureText(OutputFormat format);
std::string NoBitmapText(int width, int height);

}  // namespace quivendel
