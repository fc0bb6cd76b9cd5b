// The copied picture on the clipboard: the vector picture as SVG and as an
// enhanced metafile, and the same picture as PNG for programs that only take
// bitmaps, together in one piece of mime data that replaces whatever the
// clipboard held.
#pragma once

#include <QByteArray>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <memory>

namespace quivendel {

inline constexpr const char* kSvgMimeType = "image/svg+xml";
inline constexpr const char* kPngMimeType = "image/png";
// The metafile under the names programs look for it by; LibreOffice pastes
// a vector picture only from the last.
inline constexpr const char* kEmfMimeTypes[] = {
    "image/emf", "image/x-emf", R"(application/x-openoffice-emf;windows_formatname="Image EMF")"};

// An empty metafile or a null image leaves its formats out.
std::unique_ptr<QMimeData> PictureMimeData(const QByteArray& svg, const QByteArray& emf,
                                           const QImage& image);

// Hands the data to the clipboard; false when the platform did not take it
// (on X11, when the window could not become the clipboard's owner).
bool ReplaceClipboard(QClipboard& clipboard, std::unique_ptr<QMimeData> data);

}  // namespace quivendel
