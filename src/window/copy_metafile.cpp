/*
 * Runs the paint function once against an enhanced metafile recorder and returns the bytes, framed
 * in hundredths of a millimetre.
 */
#include "window/copy_metafile.h"

#include <cmath>
#include <string>

#include "picture/gdi/enhanced_metafile.h"
#include "picture/qt/font_metrics.h"

namespace quivendel {
namespace {

constexpr double kHundredthsPerMm = 100.0;

MetafileFrame FrameOf(QSize box, QSizeF sizeMm) {
  // One side of zero or less is enough to drop both millimetre sizes.
  if (sizeMm.isEmpty()) return FrameAtLogicalResolution(box.width(), box.height());
  // Rounds because 52.92 × 100 may land just beside 5292.
  return {std::llround(sizeMm.width() * kHundredthsPerMm),
          std::llround(sizeMm.height() * kHundredthsPerMm)};
}

}  // namespace

QByteArray RecordCopyMetafile(QSize box, QSizeF sizeMm, const PaintFunction& paint) {
  const PreparedFontMetrics metrics;
  const std::string emf =
      RecordEnhancedMetafile(box.width(), box.height(), FrameOf(box, sizeMm), &metrics, paint);
  return QByteArray(emf.data(), static_cast<qsizetype>(emf.size()));
}

}  // namespace quivendel
