// Reading a clock value in a division of the day.
#include "time/clock_reading.h"

#include <gtest/gtest.h>

#include "time/clock_texts.h"
#include "time/day_division.h"

namespace quivendel {
namespace {

TEST(ClockReadingTest, NoonInTheDecimalDay) {
  const ClockReading reading = ReadClock(0.5, MakeDayDivision(100, 100));
  EXPECT_EQ(reading.Units, 500'000);
  EXPECT_EQ(DivisionText(reading, MakeDayDivision(100, 100)), "50:00:00");
  EXPECT_EQ(CivilText(reading), "12:00:00");
}

}  // namespace
}  // namespace quivendel
