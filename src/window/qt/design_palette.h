// The window's own colours: wherever it paints a background of its design
// (the form white, the panel light grey), it gives the texts on it the
// matching dark colours too, so that captions stay readable whatever
// colours the desktop's theme brings. Everything outside those areas, the
// menu bar and its menus, keeps the desktop's theme.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace quivendel {

// A whole light palette on this background: window text, button text, the
// fields' text and base, and their selection, for every state of a control.
QPalette DesignPalette(const QColor& background);

// Gives the widget and its children the design palette on this background
// and has the widget fill its background with it.
void FillWithDesign(QWidget& widget, const QColor& background);

}  // namespace quivendel
