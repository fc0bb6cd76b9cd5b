/*
 * Draws one copy order into vector, metafile and bitmap flavours through the same painter, then
 * packs them as mime data and offers that to the clipboard.
 */
#include "window/qt/picture_mime.h"

#include "picture/qt/render_picture.h"
#include "window/qt/copy_metafile.h"

namespace quivendel {

CopiedPicture RecordCopy(const CopyOrder& order) {
  const QSize box(order.Frame.Width, order.Frame.Height);
  // Holds the order by reference, so no recorder may keep the painter beyond this call.
  const auto paint = [&order](TCanvas& canvas) { order.Paint(canvas); };
  CopiedPicture picture;
  picture.Size = order.Size;
  picture.Svg = RecordSvg(box, order.Size, paint);
  picture.Emf = RecordCopyMetafile(box, order.Size, paint);
  picture.Bitmap = RenderImage(box, order.DevicePixelRatio, paint);
  picture.Text = QString::fromStdString(order.Text);
  return picture;
}

std::unique_ptr<QMimeData> PictureMimeData(const CopiedPicture& picture) {
  auto data = std::make_unique<QMimeData>();
  // The PNG also needs a positive physical size, so a bitmap of size 0 x 0 is left out.
  if (!picture.Bitmap.isNull() && picture.Size.Width > 0 && picture.Size.Height > 0) {
    data->setData(QString::fromLatin1(kPngMimeType), EncodePng(picture.Bitmap, picture.Size));
  }
  data->setData(QString::fromLatin1(kSvgMimeType), picture.Svg);
  if (!picture.Emf.isEmpty()) {
    for (const char* type : kEmfMimeTypes) data->setData(QString::fromLatin1(type), picture.Emf);
  }
  if (!picture.Text.isEmpty()) {
    data->setData(QString::fromLatin1(kUtf8TextMimeType), picture.Text.toUtf8());
    data->setText(picture.Text);
  }
  return data;
}

bool ReplaceClipboard(QClipboard& clipboard, std::unique_ptr<QMimeData> data) {
  // Taken before release() empties the pointer; afterwards it is only compared, not dereferenced,
  // as the clipboard owns the object.
  const QMimeData* offered = data.get();
  clipboard.setMimeData(data.release());  // the clipboard owns it from here on
  return clipboard.mimeData() == offered;
}

}  // namespace quivendel
