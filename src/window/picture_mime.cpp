#include "window/picture_mime.h"

#include <QBuffer>
#include <cmath>

#include "picture/canvas.h"

namespace quivendel {
namespace {

constexpr double kMetresPerInch = 0.0254;
// The PNG says how large the picture is: its pixels at the pictures' logical
// pixels an inch, times the bitmap's device pixel ratio.
QByteArray PngBytes(QImage image) {
  const int dotsPerMetre =
      static_cast<int>(std::lround(kPixelsPerInch * image.devicePixelRatio() / kMetresPerInch));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

}  // namespace

std::unique_ptr<QMimeData> PictureMimeData(const QByteArray& svg, const QByteArray& emf,
                                           const QImage& image) {
  auto data = std::make_unique<QMimeData>();
  data->setData(QString::fromLatin1(kSvgMimeType), svg);
  if (!emf.isEmpty()) {
    for (const char* type : kEmfMimeTypes) data->setData(QString::fromLatin1(type), emf);
  }
  if (!image.isNull()) data->setData(QString::fromLatin1(kPngMimeType), PngBytes(image));
  return data;
}

bool ReplaceClipboard(QClipboard& clipboard, std::unique_ptr<QMimeData> data) {
  const QMimeData* offered = data.get();
  clipboard.setMimeData(data.release());  // the clipboard owns it from here on
  return clipboard.mimeData() == offered;
}

}  // namespace quivendel
