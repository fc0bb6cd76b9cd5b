#include "form/help_layout.h"

#include <algorithm>
#include <utility>

namespace quivendel {
namespace {

// Options stand in a column, their explanations in the next one.
constexpr std::size_t kIndent = 2;
constexpr std::size_t kExplanationColumn = 26;

// The words of `text` in lines of at most kHelpLineWidth characters, each
// line after the first starting at `indent`; the first continues `start`.
std::string Wrapped(std::string start, std::string_view text, std::size_t indent) {
  std::string lines;
  std::string line = std::move(start);
  bool lineHasWord = false;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    at = end + 1;
    // Two spaces in a row are kept: they pad a column.
    if (word.empty()) {
      if (lineHasWord) line += ' ';
      continue;
    }
    if (lineHasWord && Characters(line) + 1 + Characters(word) > kHelpLineWidth) {
      lines += line + "\n";
      line = std::string(indent, ' ');
      lineHasWord = false;
    }
    if (lineHasWord) line += ' ';
    line += word;
    lineHasWord = true;
  }
  return lines + line + "\n";
}

}  // namespace

std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

std::string Padded(std::string_view text, std::size_t width) {
  std::string padded(text);
  padded.append(width - std::min(width, Characters(text)), ' ');
  return padded;
}

std::string Paragraph(std::string_view text) {
  return Wrapped("", text, 0);
}

std::string OptionLine(std::string_view option, std::string_view explanation) {
  const std::string start = std::string(kIndent, ' ') + std::string(option);
  const std::string column(kExplanationColumn, ' ');
  if (Characters(start) + 2 > kExplanationColumn) {
    return start + "\n" + Wrapped(column, explanation, kExplanationColumn);
  }
  return Wrapped(Padded(start, kExplanationColumn), explanation, kExplanationColumn);
}

}  // namespace quivendel
