// The copied picture on the clipboard: the same picture as PNG for every
// program, as SVG and as an enhanced metafile for those that take vector
// pictures, and its readings as text for editors, chats and terminals,
// together in one piece of mime data that replaces whatever the clipboard
// held. All pictures state the same physical size.
#pragma once

#include <QByteArray>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QString>
#include <memory>

#include "form/clock_form.h"
#include "picture/physical_size.h"

namespace quivendel {

inline constexpr const char* kSvgMimeType = "image/svg+xml";
inline constexpr const char* kPngMimeType = "image/png";
// The metafile under the names programs look for it by; LibreOffice pastes
// a vector picture only from the last.
inline constexpr const char* kEmfMimeTypes[] = {
    "image/emf", "image/x-emf", R"(application/x-openoffice-emf;windows_formatname="Image EMF")"};

inline constexpr const char* kUtf8TextMimeType = "text/plain;charset=utf-8";

// The picture in each of its flavours, its physical size and its text.
struct CopiedPicture {
  QImage Bitmap;
  QByteArray Svg;  // states Size itself
  QByteArray Emf;  // frames itself in Size
  PhysicalSize Size;
  QString Text;  // the readings' lines
};

// The order's picture in every flavour, and its text.
CopiedPicture RecordCopy(const CopyOrder& order);

// The flavours in the order offered: the PNG first, since a clipboard
// manager that keeps only the first type (weston's does) then keeps a
// picture every program takes, then SVG and the metafile, then the text
// (as text/plain;charset=utf-8 and Qt's text/plain, which X11 also offers
// as UTF8_STRING); a flavour that could not be made is left out.
std::unique_ptr<QMimeData> PictureMimeData(const CopiedPicture& picture);

// Hands the data to the clipboard; false when the platform did not take it
// (on X11, when the window could not become the clipboard's owner).
bool ReplaceClipboard(QClipboard& clipboard, std::unique_ptr<QMimeData> data);

}  // namespace quivendel
