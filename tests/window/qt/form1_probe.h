// The tests' look at the window: its components by the names of the form's
// design, and its four private fields.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <optional>

#include "window/qt/form1.h"

namespace quivendel {

// The form's component of that name and kind; a test without it cannot go on.
template <typename Component>
Component* Part(const QObject& form, const char* name) {
  auto* component = form.findChild<Component*>(QString::fromLatin1(name));
  if (component == nullptr) qFatal("the window has no component %s of the kind asked for", name);
  return component;
}

struct TForm1Probe {
  static bool SecondDialShown(const TForm1& form) { return form.form_.Fields().SecondDialShown; }
  static bool SummerTime(const TForm1& form) { return form.form_.Fields().SummerTime; }
  static std::int32_t Direction(const TForm1& form) { return form.form_.Fields().Direction; }
  static double AngleOffset(const TForm1& form) { return form.form_.Fields().AngleOffset; }
  static const PictureReport& LastReport(const TForm1& form) { return form.form_.LastReport(); }
  // The instant of the picture last taken, by a tick or a paint.
  static std::optional<Instant> PictureInstant(const TForm1& form) {
    return form.form_.PictureInstant();
  }
};

}  // namespace quivendel
