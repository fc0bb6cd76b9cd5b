// quivendel.exe: the clock's window on Windows, with the settings kept in
// the registry from the last run, the message loop until the window
// closes, and the settings kept for the next run. --help and --version
// answer in a message box instead, as a program without a console must.
#include <optional>
#include <string>
#include <vector>

#include "form/form_layout.h"
#include "form/kept_start.h"
#include "form/window_command_line.h"
#include "picture/gdi/wide_text.h"
#include "time/extended_precision.h"
#include "window/win32/main_window.h"
#include "window/win32/registry_store.h"
#include "window/win32/window_slot.h"
// Last: windows.h defines many macros.
#include "window/win32/windows_api.h"
// After windows.h.
#include <shellapi.h>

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

#ifndef QUIVENDEL_RUNNING_MUTEX
#error "QUIVENDEL_RUNNING_MUTEX must name the mutex the installer looks for"
#endif

// While the clock runs it holds a named mutex, in its session's namespace
// and in the global one, so that the installer and the uninstaller, which
// would replace or remove its files, see it and ask for it to be closed. A
// clock of another user may hold the global one already; opening it is
// then refused, and the session's one stands for this clock.
class RunningMark {
 public:
  RunningMark()
      : local_(CreateMutexW(nullptr, FALSE, L"Local\\" QUIVENDEL_RUNNING_MUTEX)),
        global_(CreateMutexW(nullptr, FALSE, L"Global\\" QUIVENDEL_RUNNING_MUTEX)) {}
  ~RunningMark() {
    for (const HANDLE mutex : {local_, global_}) {
      if (mutex != nullptr) CloseHandle(mutex);
    }
  }
  RunningMark(const RunningMark&) = delete;
  RunningMark& operator=(const RunningMark&) = delete;

 private:
  HANDLE local_;
  HANDLE global_;
};

// The arguments after the program's name, as Windows splits its command
// line.
std::vector<std::string> Arguments() {
  int count = 0;
  LPWSTR* split = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; split != nullptr && i < count; ++i) {
    arguments.push_back(quivendel::Utf8Of(std::wstring_view(split[i])));
  }
  if (split != nullptr) LocalFree(split);
  return arguments;
}

// The status to end with when the command line answered, after its box is
// closed; none when the window is to open.
std::optional<int> AnswerCommandLine() {
  using namespace quivendel;
  const WindowUsageFacts facts{
      "der Registrierung unter HKEY_CURRENT_USER\\Software\\Quivendel", {}, {}};
  const WindowCommandLine read = ReadWindowCommandLine(Arguments(), facts);
  if (read.Answer == CommandLineAnswer::Run) return std::nullopt;
  const bool refused = read.Answer == CommandLineAnswer::Refused;
  MessageBoxW(nullptr, ShownWideOf(read.Text).c_str(), ShownWideOf(kCaption).c_str(),
              MB_OK | (refused ? MB_ICONERROR : MB_ICONINFORMATION));
  return refused ? kRefusedStatus : kAnsweredStatus;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
  quivendel::EnsureExtendedPrecision();
  if (const std::optional<int> answered = AnswerCommandLine()) return *answered;
  const RunningMark running;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
  InitCommonControlsEx(&controls);
  quivendel::RegistryStore store;
  const quivendel::KeptStart kept = quivendel::StartKeeping(store);
  const quivendel::WindowSlot slot;
  quivendel::MainWindow Form1(store, kept, slot.Number());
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
