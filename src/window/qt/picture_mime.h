// The copied picture on the clipboard: the same picture as PNG for every
// program, as SVG and as an enhanced metafile for those that take vector
// pictures, together in one piece of mime data that replaces whatever the
// clipboard held. All state the same physical size.
#pragma once

#include <QByteArray>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <memory>

#include "picture/physical_size.h"

namespace quivendel {

inline constexpr const char* kSvgMimeType = "image/svg+xml";
inline constexpr const char* kPngMimeType = "image/png";
// The metafile under the names programs look for it by; LibreOffice pastes
// a vector picture only from the last.
inline constexpr const char* kEmfMimeTypes[] = {
    "image/emf", "image/x-emf", R"(application/x-openoffice-emf;windows_formatname="Image EMF")"};

// The picture in each of its flavours, and its physical size.
struct CopiedPicture {
  QImage Bitmap;
  QByteArray Svg;  // states Size itself
  QByteArray Emf;  // frames itself in Size
  PhysicalSize Size;
};

// The flavours in the order offered: the PNG first, since a clipboard
// manager that keeps only the first type (weston's does) then keeps a
// picture every program takes, then SVG and the metafile; a flavour that
// could not be made is left out.
std::unique_ptr<QMimeData> PictureMimeData(const CopiedPicture& picture);

// Hands the data to the clipboard; false when the platform did not take it
// (on X11, when the window could not become the clipboard's owner).
bool ReplaceClipboard(QClipboard& clipboard, std::unique_ptr<QMimeData> data);

}  // namespace quivendel
