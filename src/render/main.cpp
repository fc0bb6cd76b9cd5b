// quivendel-render: the clock for one moment, without a window. The text
// format is made here; SVG, PNG and EMF by the picture helper, which brings Qt.
#include "render/picture_helper.h"
#include "render/render_command.h"
#include "time/extended_precision.h"

int main(int argc, char** argv) {
  quivendel::EnsureExtendedPrecision();
  return quivendel::RunCommandLine(argc, argv, [argv](const quivendel::RenderOptions& options) {
    if (options.Format != quivendel::OutputFormat::Text) return quivendel::RunPictureHelper(argv);
    return quivendel::RunRender(options, nullptr);
  });
}
