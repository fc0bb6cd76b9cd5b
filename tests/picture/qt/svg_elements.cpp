/*
 * Flattens an SVG document into a list in one pass of a stream reader. A stack holds the merged
 * attributes of the open groups, so a drawing element inherits from the top entry alone.
 */
#include "svg_elements.h"

#include <QXmlStreamReader>

namespace quivendel {
namespace {

QMap<QString, QString> AttributesOf(const QXmlStreamReader& reader,
                                    QMap<QString, QString> inherited) {
  for (const QXmlStreamAttribute& a : reader.attributes()) {
    // Inserting replaces a value already there, so an element's own attribute wins over its
    // group's.
    inherited.insert(a.name().toString(), a.value().toString());
  }
  return inherited;
}

}  // namespace

std::vector<SvgElement> SvgElements(const QByteArray& document) {
  std::vector<SvgElement> out;
  std::vector<QMap<QString, QString>> groups{{}};
  QXmlStreamReader reader(document);
  while (!reader.atEnd()) {
    switch (reader.readNext()) {
      case QXmlStreamReader::StartElement: {
        const QString name = reader.name().toString();
        if (name == QLatin1String("defs")) {
          reader.skipCurrentElement();  // definitions, such as clip paths, draw nothing
        } else if (name == QLatin1String("g")) {
          groups.push_back(AttributesOf(reader, groups.back()));
        } else if (name == QLatin1String("svg")) {
          out.push_back({name, AttributesOf(reader, {}), {}});
        } else if (name == QLatin1String("text")) {
          // Taken before the text, since reading that moves the reader on to the end tag.
          auto attributes = AttributesOf(reader, groups.back());
          out.push_back({name, attributes, reader.readElementText()});
        } else {
          out.push_back({name, AttributesOf(reader, groups.back()), {}});
        }
        break;
      }
      case QXmlStreamReader::EndElement:
        // Only g pushes an entry, so only g pops one and the empty map stays at the bottom.
        if (reader.name() == QLatin1String("g")) groups.pop_back();
        break;
      default:
        break;
    }
  }
  return out;
}

}  // namespace quivendel
