/*
 * Words the German reasons why a picture could not be made, as plain strings that need neither Qt
 * nor GDI.
 */
#include "render/picture_file.h"

namespace quivendel {

std::string NoPictureText(OutputFormat format) {
  switch (format) {
    case OutputFormat::Svg:
      return "das SVG-Bild kann nicht erzeugt werden";
    case OutputFormat::Emf:
      return "das EMF-Bild kann nicht erzeugt werden";
    // Text is no picture format and has no sentence of its own.
    case OutputFormat::Png:
    case OutputFormat::Text:
      break;
  }
  return "das PNG-Bild kann nicht kodiert werden";
}

std::string NoBitmapText(int width, int height) {
  return "ein Bild von " + std::to_string(width) + "x" + std::to_string(height) +
         " Pixeln kann nicht angelegt werden";
}

}  // namespace quivendel
