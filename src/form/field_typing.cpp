#include "form/field_typing.h"

#include <string_view>
#include <utility>

namespace quivendel {
namespace {

// Nothing but spaces and at most one sign: the user has yet to type the
// number, which its correction would only get in the way of.
bool HoldsNoDigitYet(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  return text.empty();
}

}  // namespace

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
  EndTyping(true);
}

void FieldTyping::TypingEnded() {
  EndTyping(false);
}

// A correction of another text than the field's is dropped; the pause
// leaves one held that waits for the end proper.
void FieldTyping::EndTyping(bool byPause) {
  typed_ = false;
  control_.StopPause();
  std::optional<Held> held = std::exchange(held_, std::nullopt);
  if (!held || control_.Text() != held->Seen) return;
  if (byPause && WaitsForTheEnd(held->Seen)) {
    held_ = std::move(held);
    return;
  }
  Show(held->Corrected);
}

void FieldTyping::Correct(const std::string& seen, const std::string& corrected) {
  if (Typing() || WaitsForTheEnd(seen)) {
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

bool FieldTyping::WaitsForTheEnd(const std::string& seen) const {
  return control_.HasFocus() && HoldsNoDigitYet(seen);
}

// In the focused field the corrected text is selected: the user's next
// key replaces it.
void FieldTyping::Show(const std::string& text) {
  if (control_.Text() == text) return;
  control_.SetText(text);
  if (control_.HasFocus()) control_.SelectAll();
}

}  // namespace quivendel
