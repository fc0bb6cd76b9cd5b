// The texts a dial prints: LastDigits and the civil hh:mm:ss.
#include "time/clock_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "support/named_case.h"
#include "time/clock_reading.h"

namespace quivendel {
namespace {

// A text, how many characters to keep from its end, and what is left.
struct LastDigitsCase {
  const char* text;
  int k;
  const char* kept;
};

class LastDigitsTest : public testing::TestWithParam<LastDigitsCase> {};

TEST_P(LastDigitsTest, KeepsTheEndOrAllOfAShortText) {
  const LastDigitsCase& c = GetParam();
  EXPECT_EQ(LastDigits(c.text, c.k), c.kept);
}

// clang-format off
const LastDigitsCase kLastDigits[] = {
    {"1050", 2, "50"},
    {"1050", 3, "050"},
    {"1050", 4, "1050"},
    {"1050", 5, "1050"},
    {"7", 2, "7"},
    {"", 2, ""},
    {"12", 0, ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Texts, LastDigitsTest, testing::ValuesIn(kLastDigits));

TEST(CivilTextTest, PadsEachPartToTwoDigits) {
  ClockReading reading;
  EXPECT_EQ(CivilText(reading), "00:00:00");
  reading.CivilHour = 9;
  reading.CivilMinute = 5;
  reading.CivilSecond = 7;
  reading.CivilMillisecond = 999;  // not shown
  EXPECT_EQ(CivilText(reading), "09:05:07");
  reading.CivilHour = 23;
  reading.CivilMinute = 59;
  reading.CivilSecond = 10;
  EXPECT_EQ(CivilText(reading), "23:59:10");
}

}  // namespace
}  // namespace quivendel
