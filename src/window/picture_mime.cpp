#include "window/picture_mime.h"

#include <QBuffer>
#include <cmath>

#include "picture/canvas.h"

namespace quivendel {
namespace {

constexpr double kMillimetresPerMetre = 1000;

// The PNG says how large the picture is: its device pixels over the
// picture's physical size, whatever the device pixel ratio.
QByteArray PngBytes(QImage image, QSizeF sizeMm) {
  image.setDotsPerMeterX(
      static_cast<int>(std::lround(image.width() * kMillimetresPerMetre / sizeMm.width())));
  image.setDotsPerMeterY(
      static_cast<int>(std::lround(image.height() * kMillimetresPerMetre / sizeMm.height())));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

}  // namespace

std::unique_ptr<QMimeData> PictureMimeData(const CopiedPicture& picture) {
  auto data = std::make_unique<QMimeData>();
  if (!picture.Bitmap.isNull() && !picture.SizeMm.isEmpty()) {
    data->setData(QString::fromLatin1(kPngMimeType), PngBytes(picture.Bitmap, picture.SizeMm));
  }
  data->setData(QString::fromLatin1(kSvgMimeType), picture.Svg);
  if (!picture.Emf.isEmpty()) {
    for (const char* type : kEmfMimeTypes) data->setData(QString::fromLatin1(type), picture.Emf);
  }
  return data;
}

bool ReplaceClipboard(QClipboard& clipboard, std::unique_ptr<QMimeData> data) {
  const QMimeData* offered = data.get();
  clipboard.setMimeData(data.release());  // the clipboard owns it from here on
  return clipboard.mimeData() == offered;
}

}  // namespace quivendel
