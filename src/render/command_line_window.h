// The window's controls and state fields as the command line sets them: the
// three edit fields hold the typed texts, the check marks and the radio choice
// follow the options; the instant is the one --at names or the computer
// clock's when the window is made.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "picture/clock_picture.h"
#include "render/render_options.h"
#include "time/text_field.h"
#include "time/utc_clock.h"

namespace quivendel {

class CommandLineWindow {
 public:
  explicit CommandLineWindow(const RenderOptions& options);
  CommandLineWindow(const CommandLineWindow&) = delete;
  CommandLineWindow& operator=(const CommandLineWindow&) = delete;

  // What the picture reads; it points into this window, which must outlive it.
  PictureSettings& Settings() { return settings_; }

  // The instant the picture shows.
  Instant At() const { return at_; }

  // One German line, without the program name, for every field whose text
  // the picture corrected, naming the field's caption and the value used.
  std::vector<std::string> Corrections() const;

 private:
  struct CaptionedField {
    std::string_view Caption;
    std::string Typed;
    StringField Field;
  };

  CaptionedField grundzahl_;
  CaptionedField tagstunden_;
  CaptionedField laenge_;
  Instant at_;
  PictureSettings settings_;
};

}  // namespace quivendel
