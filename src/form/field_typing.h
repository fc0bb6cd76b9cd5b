// The typing rule of a number field, the same in both windows: the field
// takes whatever the user types, and a picture's correction of its text
// waits while the user types. The typing ends when the focus leaves the
// field, with Enter, or after a pause without a key (not while a key is
// held or an input method composes); the correction then shows if the text
// is still the one it corrects. A correction of a text that holds no digit
// yet (nothing, or a lone sign) waits, while the field has the focus, for
// Enter or the focus leaving: the pause is no end of typing for it. A
// correction shown while the field has the focus is selected, so that the
// next key replaces it instead of adding to it. The program's own setting
// of the text is no typing, and drops a correction held for an earlier
// text.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace quivendel {

// What the rule asks of the field's control, and has it do.
class FieldControl {
 public:
  virtual ~FieldControl() = default;
  virtual std::string Text() const = 0;
  virtual bool HasFocus() const = 0;
  // Puts the program's text into the control; asked only for a text that
  // differs from the control's, so that its cursor stays otherwise.
  virtual void SetText(const std::string& text) = 0;
  // Selects the control's whole text, the cursor at its end.
  virtual void SelectAll() = 0;
  // Starts the control's one-shot pause anew, or stops it.
  virtual void StartPause(std::chrono::milliseconds pause) = 0;
  virtual void StopPause() = 0;
};

class FieldTyping {
 public:
  // How long the keyboard rests before the typing counts as ended.
  static constexpr std::chrono::milliseconds kPause{1500};

  // The control outlives the rule.
  explicit FieldTyping(FieldControl& control) : control_(control) {}

  // The user changed the text.
  void Typed();
  // A key went down or up, or the input method composed: while the user
  // types, the pause starts again.
  void KeyActivity();
  // The pause ended; busy: a key is still held or a composition open, and
  // the pause starts again.
  void PauseEnded(bool busy);
  // The focus left the field, or Enter.
  void TypingEnded();

  // A picture read `seen` and used `corrected`: shown at once unless the
  // user is typing, else when the typing ends if the text is still `seen`.
  void Correct(const std::string& seen, const std::string& corrected);
  // The program's own text, shown at once; a text other than the field's
  // drops the correction held for the field's.
  void ShowText(const std::string& text);

  // The user has typed into the field, which has the focus, since the
  // typing last ended.
  bool Typing() const;

 private:
  struct Held {
    std::string Seen;
    std::string Corrected;
  };

  void EndTyping(bool byPause);
  // Held until Enter or the focus leaving.
  bool WaitsForTheEnd(const std::string& seen) const;
  void Show(const std::string& text);

  FieldControl& control_;
  bool typed_ = false;
  std::optional<Held> held_;
};

}  // namespace quivendel
