// A canvas that writes down the lines and texts of a picture, so that tests
// can count minute marks, follow hands and look for labels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "picture/canvas.h"

namespace quivendel {

struct RecordedLine {
  TPoint From;
  TPoint To;
  TColor Color;
  int Width = 1;
};

struct RecordedText {
  TPoint At;
  std::string Text;
};

class LineRecorder final : public TCanvas {
 public:
  std::vector<RecordedLine> Lines;
  std::vector<RecordedText> Texts;

  void Rectangle(int, int, int, int) override {}
  void Ellipse(int, int, int, int) override {}
  void TextOut(int x, int y, std::string_view text) override {
    Texts.push_back({{x, y}, std::string(text)});
  }
  // Seven pixels a character is enough to lay the picture out.
  int TextWidth(std::string_view text) override { return 7 * static_cast<int>(text.size()); }
  int TextHeight(std::string_view) override { return 13; }
  void Draw(int, int, const TBitmap&) override {}

  bool HasText(std::string_view text) const {
    for (const RecordedText& t : Texts) {
      if (t.Text == text) return true;
    }
    return false;
  }

 protected:
  void DrawLineSegment(TPoint from, TPoint to) override {
    Lines.push_back({from, to, Pen().Color, Pen().Width});
  }
};

}  // namespace quivendel
