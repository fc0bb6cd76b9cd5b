/*
 * Records the picture with Qt's font metrics and copies the result by its length, because metafile
 * bytes may include zeros.
 */
#include "window/qt/copy_metafile.h"

#include <string>

#include "picture/gdi/enhanced_metafile.h"
#include "picture/qt/font_metrics.h"

namespace quivendel {

QByteArray RecordCopyMetafile(QSize box, PhysicalSize size, const PaintFunction& paint) {
  const PreparedFontMetrics metrics;
  const std::string emf = RecordEnhancedMetafile(box.width(), box.height(), size, &metrics, paint);
  return QByteArray(emf.data(), static_cast<qsizetype>(emf.size()));
}

}  // namespace quivendel
