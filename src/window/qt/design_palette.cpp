#include "window/qt/design_palette.h"

namespace quivendel {
namespace {

// The buttons' face, and so the spin arrows': the panel's grey.
const QColor kButtonFace{240, 240, 240};
// The fields' selection: white on the dark blue of the design's platform.
const QColor kHighlight{0, 0, 128};
const QColor kHighlightedText{255, 255, 255};

}  // namespace

QPalette DesignPalette(const QColor& background) {
  // Qt derives every role from the button and window colours; on a light
  // window that is black text on white fields, with grey for disabled ones.
  QPalette palette(kButtonFace, background);
  palette.setColor(QPalette::Highlight, kHighlight);
  palette.setColor(QPalette::HighlightedText, kHighlightedText);
  return palette;
}

void FillWithDesign(QWidget& widget, const QColor& background) {
  widget.setPalette(DesignPalette(background));
  widget.setAutoFillBackground(true);
}

}  // namespace quivendel
