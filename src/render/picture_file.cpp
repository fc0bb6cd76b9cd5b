#include "render/picture_file.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <optional>

#include "picture/gdi/enhanced_metafile.h"
#include "picture/qt/font_metrics.h"
#include "picture/qt/prepared_font.h"
#include "picture/qt/render_picture.h"
#include "render/font_cache_folder.h"
#include "render/usage.h"

namespace quivendel {
namespace {

// Qt's graphics on the offscreen platform, for as long as the picture is
// made; an application that already runs is used as it is. The platform is
// forced so that no display is needed or used; fontconfig is started first,
// with a cache folder it can write.
class GuiSession {
 public:
  GuiSession() : previousHandler_(qInstallMessageHandler(PassOnlyErrors)) {
    if (QGuiApplication::instance() != nullptr) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    fontCache_.emplace();
    application_.emplace(argc_, argv_);
  }
  ~GuiSession() {
    application_.reset();
    fontCache_.reset();
    qInstallMessageHandler(previousHandler_);
  }
  GuiSession(const GuiSession&) = delete;
  GuiSession& operator=(const GuiSession&) = delete;

 private:
  // Qt's notes (no runtime directory, a substituted font) would mix with the
  // program's own lines on standard error; only its errors get through.
  static void PassOnlyErrors(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
    std::fprintf(stderr, "%s: Qt: %s\n", kProgramName, qPrintable(message));
  }

  QtMessageHandler previousHandler_;
  int argc_ = 1;
  char name_[sizeof("quivendel-render")] = "quivendel-render";
  char* argv_[2] = {name_, nullptr};
  std::optional<FontCacheFolder> fontCache_;
  std::optional<QGuiApplication> application_;
};

PaintFunction PaintingOf(CommandLineWindow& window) {
  return [&window](TCanvas& canvas) { window.Paint(canvas); };
}

PictureFile SvgFile(CommandLineWindow& window, QSize size) {
  const QByteArray svg =
      RecordSvg(size, AtPictureResolution(size.width(), size.height()), PaintingOf(window));
  if (svg.isEmpty()) return {{}, NoPictureText(OutputFormat::Svg)};
  return {svg.toStdString(), {}};
}

// The bitmap is the window's picture at the window's device pixel ratio,
// one device pixel per logical pixel unless --scale says otherwise.
PictureFile PngFile(CommandLineWindow& window, QSize size) {
  const QImage image =
      RenderImage(size, window.DevicePixelRatio(), PaintingOf(window), kMaxFileBitmapBytes);
  if (image.isNull()) return {{}, NoBitmapText(size.width(), size.height())};
  const QByteArray png = EncodePng(image, AtPictureResolution(size.width(), size.height()));
  if (png.isEmpty()) return {{}, NoPictureText(OutputFormat::Png)};
  return {png.toStdString(), {}};
}

PictureFile EmfFile(CommandLineWindow& window, QSize size) {
  const PreparedFontMetrics metrics;
  const std::string emf = RecordEnhancedMetafile(size.width(), size.height(),
                                                 AtPictureResolution(size.width(), size.height()),
                                                 &metrics, PaintingOf(window));
  if (emf.empty()) return {{}, NoPictureText(OutputFormat::Emf)};
  return {emf, {}};
}

PictureFile FileOf(OutputFormat format, CommandLineWindow& window) {
  const QSize size(window.Frame().Width, window.Frame().Height);
  switch (format) {
    case OutputFormat::Svg:
      return SvgFile(window, size);
    case OutputFormat::Emf:
      return EmfFile(window, size);
    case OutputFormat::Png:
    case OutputFormat::Text:
      break;
  }
  return PngFile(window, size);
}

}  // namespace

// Its texts measured (and in the PNG drawn) with the system's fonts, which
// may have none that draws them.
PictureFile RenderPictureFile(OutputFormat format, CommandLineWindow& window) {
  const GuiSession session;
  PictureFile file = FileOf(format, window);
  if (file.Error.empty() && !DrawsPictureTexts()) file.Warning = kNoPictureFontText;
  return file;
}

}  // namespace quivendel
