// The copied picture as an enhanced metafile, for programs that paste
// vector pictures in that form (LibreOffice Draw and Impress on Linux).
#pragma once

#include <QByteArray>
#include <QSize>
#include <QSizeF>

#include "picture/qt/render_picture.h"

namespace quivendel {

// The picture of the box's size recorded by paint, framed at sizeMm
// (millimetres, whole hundredths; an empty size means 96 pixels an inch),
// texts measured as the bitmap draws them. Empty when it cannot be made.
QByteArray RecordCopyMetafile(QSize box, QSizeF sizeMm, const PaintFunction& paint);

}  // namespace quivendel
