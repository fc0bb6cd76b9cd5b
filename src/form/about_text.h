// What the clock says about itself: its version, from the one place the
// build states it, and the text of the "Über Quivendel" box.
#pragma once

#include <optional>
#include <string>

namespace quivendel {

// The box's title.
inline constexpr const char* kAboutTitle = "Über Quivendel";

// "0.1.0": the version of the build.
std::string ProgramVersion();

// The box's text in paragraphs, one blank line between them: name and
// version, what the clock does, copyright, licence, and the toolkit the
// window runs on when it names one ("Qt 6.4.2").
std::string AboutText(const std::optional<std::string>& toolkit);

}  // namespace quivendel
