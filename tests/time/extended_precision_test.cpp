// The x87 precision control: set, read back, kept apart from the rest of the
// control word, per thread, and restored by EnsureExtendedPrecision.
#include "time/extended_precision.h"

#include <gtest/gtest.h>

#include <thread>

namespace quivendel {
namespace {

// The precision the test found, put back afterwards.
class X87PrecisionTest : public testing::Test {
 protected:
  void SetUp() override {
    if (CurrentX87Precision() == X87Precision::None) GTEST_SKIP() << "no x87 unit";
    saved_ = CurrentX87Precision();
  }
  void TearDown() override { SetX87Precision(saved_); }

 private:
  X87Precision saved_ = X87Precision::Extended;
};

// 1 + 2^-60 is 1 with a 53-bit significand and more than 1 with 64 bits:
// the precision control decides the sum. volatile keeps the compiler from
// working it out itself.
bool SumKeepsTheTinyPart() {
  volatile long double one = 1.0L;
  volatile long double tiny = 0x1p-60L;
  const long double sum = one + tiny;
  return sum != one;
}

TEST_F(X87PrecisionTest, TheProgramStartsWithExtendedPrecision) {
  // The C runtime's start-up (glibc, mingw-w64) gives the main thread 64 bits.
  EXPECT_EQ(CurrentX87Precision(), X87Precision::Extended);
  EXPECT_TRUE(SumKeepsTheTinyPart());
}

TEST_F(X87PrecisionTest, SetsAndRestoresThePrecision) {
  SetX87Precision(X87Precision::Double);
  EXPECT_EQ(CurrentX87Precision(), X87Precision::Double);
  EXPECT_FALSE(SumKeepsTheTinyPart()) << "53 bits round the tiny part away";
  EXPECT_TRUE(EnsureExtendedPrecision());
  EXPECT_EQ(CurrentX87Precision(), X87Precision::Extended);
  EXPECT_TRUE(SumKeepsTheTinyPart());
}

#if defined(__i386__) || defined(__x86_64__)
TEST_F(X87PrecisionTest, LeavesRoundingAndExceptionMasksAlone) {
  unsigned short before = 0;
  unsigned short after = 0;
  __asm__ volatile("fnstcw %0" : "=m"(before));
  SetX87Precision(X87Precision::Single);
  SetX87Precision(X87Precision::Double);
  __asm__ volatile("fnstcw %0" : "=m"(after));
  EXPECT_EQ(before & ~0x0300, after & ~0x0300);
  EXPECT_EQ(after & 0x0300, 0x0200);
}
#endif

// Every thread has its own control word: one that computes pictures sets
// its own, whatever it started with (53 bits under the Windows C runtime).
TEST_F(X87PrecisionTest, EachThreadSetsItsOwn) {
  X87Precision started = X87Precision::None;
  X87Precision afterwards = X87Precision::None;
  bool keepsTinyPart = false;
  SetX87Precision(X87Precision::Double);  // this thread only
  std::thread worker([&] {
    started = CurrentX87Precision();
    EnsureExtendedPrecision();
    afterwards = CurrentX87Precision();
    keepsTinyPart = SumKeepsTheTinyPart();
  });
  worker.join();
  EXPECT_EQ(CurrentX87Precision(), X87Precision::Double) << "the other thread changed nothing here";
  EXPECT_NE(started, X87Precision::None);
  EXPECT_EQ(afterwards, X87Precision::Extended);
  EXPECT_TRUE(keepsTinyPart);
}

}  // namespace
}  // namespace quivendel
