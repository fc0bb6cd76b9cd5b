#include "window/qt/picture_mime.h"

#include "picture/qt/render_picture.h"

namespace quivendel {
std::unique_ptr<QMimeData> PictureMimeData(const CopiedPicture& picture) {
  auto data = std::make_unique<QMimeData>();
  if (!picture.Bitmap.isNull() && picture.Size.Width > 0 && picture.Size.Height > 0) {
    data->setData(QString::fromLatin1(kPngMimeType), EncodePng(picture.Bitmap, picture.Size));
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
