// The run of quivendel-render once its arguments are read: help, version,
// failures, and drawing the clock for the options.
#pragma once

#include <functional>
#include <string>

#include "render/picture_file.h"
#include "render/render_options.h"

namespace quivendel {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 2;

// Reports a failure: one line "quivendel-render: <message>" on standard
// error. Returns kExitFailure.
int ReportFailure(const std::string& message);

// Makes the SVG, PNG or EMF file of the window's picture (RenderPictureFile,
// or a stand-in where Qt is not linked).
using PictureProducer = PictureFile (*)(OutputFormat, CommandLineWindow&);

// Draws the clock for the options, in the text format itself and in the
// picture formats through producePicture, writes the result where the options
// say and reports the corrected fields. Returns the exit status.
int RunRender(const RenderOptions& options, PictureProducer producePicture);

// Reads the arguments after the program name; prints the help or the version,
// reports a faulty command line, or hands the options to `render`. Returns
// the exit status.
int RunCommandLine(int argc, char** argv, const std::function<int(const RenderOptions&)>& render);

}  // namespace quivendel
