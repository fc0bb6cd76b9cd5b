// The copied picture as an enhanced metafile, for programs that paste
// vector pictures in that form (LibreOffice Draw and Impress on Linux).
#pragma once

#include <QByteArray>
#include <QSize>

#include "picture/physical_size.h"
#include "picture/qt/render_picture.h"

namespace quivendel {

// The picture of the box's size recorded by paint, framed at the copy's
// physical size, texts measured as the bitmap draws them. Empty when it
// cannot be made.
QByteArray RecordCopyMetafile(QSize box, PhysicalSize size, const PaintFunction& paint);

}  // namespace quivendel
