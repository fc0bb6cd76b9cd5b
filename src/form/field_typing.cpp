#include "form/field_typing.h"

#include <utility>

namespace quivendel {

void FieldTyping::Typed() {
  typed_ = true;
  control_.StartPause(kPause);
}

void FieldTyping::KeyActivity() {
  if (typed_) control_.StartPause(kPause);
}

void FieldTyping::PauseEnded(bool busy) {
  if (busy) {
    control_.StartPause(kPause);
    return;
  }
  TypingEnded();
}

void FieldTyping::TypingEnded() {
  typed_ = false;
  control_.StopPause();
  const std::optional<Held> held = std::exchange(held_, std::nullopt);
  if (held && control_.Text() == held->Seen) Show(held->Corrected);
}

void FieldTyping::Correct(const std::string& seen, const std::string& corrected) {
  if (Typing()) {
    held_ = Held{seen, corrected};
  } else if (control_.Text() == seen) {
    Show(corrected);
  }
}

void FieldTyping::ShowText(const std::string& text) {
  if (control_.Text() == text) return;
  held_.reset();
  control_.SetText(text);
}

bool FieldTyping::Typing() const {
  return typed_ && control_.HasFocus();
}

void FieldTyping::Show(const std::string& text) {
  if (control_.Text() != text) control_.SetText(text);
}

}  // namespace quivendel
