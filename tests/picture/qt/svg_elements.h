// The drawing elements of an SVG document in document order, each with the
// attributes it inherits from its groups.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <vector>

namespace quivendel {

struct SvgElement {
  QString Name;                       // rect, circle, ellipse, polyline, text, ...
  QMap<QString, QString> Attributes;  // its own over those of its groups
  QString Text;                       // the character data of a text element
};

// Everything inside the root svg element except groups and definitions,
// and the root's own attributes as an element named "svg" first.
std::vector<SvgElement> SvgElements(const QByteArray& document);

}  // namespace quivendel
