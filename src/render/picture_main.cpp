// quivendel-render-picture: quivendel-render with the SVG, PNG and EMF formats,
// started by it for those formats. Takes the same arguments.
#include "render/picture_file.h"
#include "render/render_command.h"
#include "time/extended_precision.h"

int main(int argc, char** argv) {
  quivendel::EnsureExtendedPrecision();
  return quivendel::RunCommandLine(argc, argv, [](const quivendel::RenderOptions& options) {
    return quivendel::RunRender(options, quivendel::RenderPictureFile);
  });
}
