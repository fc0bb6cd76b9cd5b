// quivendel.exe: the clock's window on Windows, with the settings kept in
// the registry from the last run, the message loop until the window
// closes, and the settings kept for the next run.
#include "time/extended_precision.h"
#include "window/win32/main_window.h"
#include "window/win32/registry_store.h"
// Last: windows.h defines many macros.
#include "window/win32/windows_api.h"

namespace {

// While the clock runs, the system's timers keep to the millisecond: at
// their usual 15.6 ms steps a tick asked for in 16 ms comes after 31 ms,
// and a sweeping second hand would move at half the screen's rate.
class MillisecondTimers {
 public:
  MillisecondTimers() : raised_(timeBeginPeriod(1) == TIMERR_NOERROR) {}
  ~MillisecondTimers() {
    if (raised_) timeEndPeriod(1);
  }
  MillisecondTimers(const MillisecondTimers&) = delete;
  MillisecondTimers& operator=(const MillisecondTimers&) = delete;

 private:
  bool raised_;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
  quivendel::EnsureExtendedPrecision();
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
  InitCommonControlsEx(&controls);
  quivendel::RegistryStore store;
  const quivendel::RegistryStore::Reading kept = store.Read();
  quivendel::MainWindow Form1(store, kept);
  if (!Form1.Create(show)) return 1;
  const MillisecondTimers timers;
  MSG message{};
  BOOL got = 0;
  while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
    if (Form1.PreTranslate(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return got < 0 ? 1 : static_cast<int>(message.wParam);
}
