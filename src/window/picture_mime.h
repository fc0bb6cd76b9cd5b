// The copied picture on the clipboard: the vector picture as SVG and the
// same picture as PNG for programs that only take bitmaps, together in one
// piece of mime data that replaces whatever the clipboard held.
#pragma once

#include <QByteArray>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <memory>

namespace quivendel {

inline constexpr const char* kSvgMimeType = "image/svg+xml";
inline constexpr const char* kPngMimeType = "image/png";

std::unique_ptr<QMimeData> PictureMimeData(const QByteArray& svg, const QImage& image);

// Hands the data to the clipboard; false when the platform did not take it
// (on X11, when the window could not become the clipboard's owner).
bool ReplaceClipboard(QClipboard& clipboard, std::unique_ptr<QMimeData> data);

}  // namespace quivendel
