#include "form/escaped_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/named_case.h"

namespace quivendel {
namespace {

// Columns: a name for the row; a text from the command line; how a message
// shows it; what becomes of a backslash.
struct EscapeCase {
  const char* Name;
  std::string Text;
  std::string Shown;
  Backslash Rule = Backslash::Doubled;
};

const EscapeCase kEscapeCases[] = {
    {"PlainText", "clock.png", "clock.png"},
    {"UmlautsAndQuotationMarks", "„Länge“ ß €", "„Länge“ ß €"},
    {"LineBreak", "13\n", "13\\n"},
    {"TabAndCarriageReturn", "a\tb\rc", "a\\tb\\rc"},
    {"TerminalEscapeSequence", "\x1b[31mrot", "\\x1b[31mrot"},
    {"OtherC0Controls", std::string("\x01\x1f", 2), "\\x01\\x1f"},
    {"Delete", "a\x7f", "a\\x7f"},
    {"NextLineC1",
     "a\xc2\x85"
     "b",
     "a\\xc2\\x85b"},
    {"CsiC1",
     "\xc2\x9b"
     "31m",
     "\\xc2\\x9b31m"},
    // U+00A0 and U+00E4 share the lead byte of the C1 controls.
    {"LeadByteOfPrintableCharacters", "\xc2\xa0\xc3\xa4", "\xc2\xa0\xc3\xa4"},
    // Bytes that start no UTF-8 character, each escaped on its own; the
    // characters around them stay.
    {"LeadByteAtTheEnd", "a\xc2", "a\\xc2"},
    {"Latin1Umlaut", "L\xe4nge", "L\\xe4nge"},
    {"ContinuationWithoutLead", "\x80\xbf", "\\x80\\xbf"},
    {"CutShortBeforeACharacter", "\xe2\x82\xc3\xa4", "\\xe2\\x82\xc3\xa4"},
    {"OverlongSlash", "\xc0\xaf", "\\xc0\\xaf"},
    {"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
    {"BeyondUnicode", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
    {"FourByteCharacterKept", "\xf0\x9f\x95\x90", "\xf0\x9f\x95\x90"},
    {"StrayByteAsTyped", "C:\\\xff.png", "C:\\\\xff.png", Backslash::AsTyped},
    {"Backslash", "C:\\n", "C:\\\\n"},
    // Windows: a path as it was typed, only its control characters escaped.
    {"WindowsPathAsTyped", "C:\\nodir\\x.png", "C:\\nodir\\x.png", Backslash::AsTyped},
    {"ControlBesideBackslashesAsTyped", "C:\\a\tb\\", "C:\\a\\tb\\", Backslash::AsTyped},
    {"TerminalEscapeSequenceAsTyped", "C:\\\x1b[2J", "C:\\\\x1b[2J", Backslash::AsTyped},
    {"Empty", "", ""},
};

class Escape : public testing::TestWithParam<EscapeCase> {};

TEST_P(Escape, ShowsControlCharactersAsEscapes) {
  EXPECT_EQ(EscapedText(GetParam().Text, GetParam().Rule), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, Escape, testing::ValuesIn(kEscapeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Every single byte, with either rule: what is shown is one line of
// printable ASCII, and escapes only what must be (a byte from 0x80 up
// alone is no UTF-8 character).
TEST(Escape, NoByteLeavesAControlCharacter) {
  for (const Backslash rule : {Backslash::Doubled, Backslash::AsTyped}) {
    for (int byte = 0; byte < 256; ++byte) {
      const std::string shown = EscapedText(std::string(1, static_cast<char>(byte)), rule);
      for (const char c : shown) {
        const auto u = static_cast<unsigned char>(c);
        EXPECT_TRUE(u >= 0x20 && u < 0x7f) << "byte " << byte << " shown as " << shown;
      }
      const bool control = byte < 0x20 || byte >= 0x7f;
      const bool escaped = control || (byte == '\\' && rule == Backslash::Doubled);
      EXPECT_EQ(shown.size() > 1, escaped) << "byte " << byte;
    }
  }
}

}  // namespace
}  // namespace quivendel
