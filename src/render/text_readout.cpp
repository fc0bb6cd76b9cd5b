/*
 * Turns one paint of the window into readout text, discarding the drawing.
 */
#include "render/text_readout.h"

#include "form/readings_text.h"
#include "picture/null_canvas.h"

namespace quivendel {

std::string TextReadout(CommandLineWindow& window) {
  NullCanvas canvas;
  return ReadoutText(window.Paint(canvas));
}

}  // namespace quivendel
