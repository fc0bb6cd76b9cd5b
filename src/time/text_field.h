// A text that the user can edit and the program can correct: the window's
// number fields, or a plain string in the command-line tool.
#pragma once

#include <string>
#include <utility>

namespace quivendel {

class TextField {
 public:
  virtual ~TextField() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

// A field that is nothing but its text; counts how often it was written.
class StringField final : public TextField {
 public:
  explicit StringField(std::string text = {}) : text_(std::move(text)) {}
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override {
    text_ = text;
    ++writes_;
  }
  int Writes() const { return writes_; }

 private:
  std::string text_;
  int writes_ = 0;
};

}  // namespace quivendel
