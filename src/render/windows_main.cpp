// quivendel-render.exe: the clock for one moment as text, SVG, PNG or EMF.
// On Windows one program makes every format: its pictures need only GDI
// and WIC, parts of Windows itself rather than a toolkit to keep out of the
// text's way, and Windows has no exec that would hand over to a helper
// without starting a second process.
#include <windows.h>
// CommandLineToArgvW, after windows.h.
#include <shellapi.h>

#include <string>
#include <vector>

#include "picture/gdi/wide_text.h"
#include "render/picture_file.h"
#include "render/render_command.h"
#include "time/extended_precision.h"

namespace {

// The arguments as Windows has them, in UTF-16, each made UTF-8 (the C
// runtime's own argv would be in the ANSI code page, which has no room for
// most names).
std::vector<std::string> Arguments() {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  if (wide == nullptr) return {"quivendel-render"};
  for (int i = 0; i < count; ++i) arguments.push_back(quivendel::Utf8Of(wide[i]));
  LocalFree(wide);
  return arguments;
}

}  // namespace

int main() {
  quivendel::EnsureExtendedPrecision();
  std::vector<std::string> arguments = Arguments();
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  return quivendel::RunCommandLine(
      static_cast<int>(arguments.size()), argv.data(), [](const quivendel::RenderOptions& options) {
        return quivendel::RunRender(options, quivendel::RenderPictureFile);
      });
}
