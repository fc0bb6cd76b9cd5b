// Runs one of the window's QtTest classes, named by the first argument, or
// all of them; the other arguments go to QtTest. Qt speaks German here as
// in the program.
#include <QApplication>
#include <QTest>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "window/qt/german_qt_texts.h"
#include "window_test_classes.h"

namespace {

struct NamedTest {
  const char* Name;
  std::function<std::unique_ptr<QObject>()> Make;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  quivendel::InstallGermanQtTexts(application);  // as the program does
  const std::vector<NamedTest> tests = {
      {"NumberFieldTest", [] { return quivendel::MakeNumberFieldTest(); }},
      {"Form1Test", [] { return quivendel::MakeForm1Test(); }},
      {"CopyTest", [] { return quivendel::MakeCopyTest(); }},
      {"HandDirectionTest", [] { return quivendel::MakeHandDirectionTest(); }},
      {"SettingsKeeperTest", [] { return quivendel::MakeSettingsKeeperTest(); }},
      {"RunningTest", [] { return quivendel::MakeRunningTest(); }},
      {"CompactPictureTest", [] { return quivendel::MakeCompactPictureTest(); }},
  };
  const char* only = argc > 1 && argv[1][0] != '-' ? argv[1] : nullptr;
  std::vector<char*> args(argv, argv + argc);
  if (only != nullptr) args.erase(args.begin() + 1);
  int failures = 0;
  bool ran = false;
  for (const NamedTest& test : tests) {
    if (only != nullptr && std::strcmp(only, test.Name) != 0) continue;
    ran = true;
    const std::unique_ptr<QObject> object = test.Make();
    failures += QTest::qExec(object.get(), static_cast<int>(args.size()), args.data());
  }
  return ran ? (failures == 0 ? 0 : 1) : 2;
}
