#include "window/win32/main_window.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "form/copy_frame.h"
#include "form/form_layout.h"
#include "form/placement.h"
#include "form/up_down.h"
#include "picture/gdi/enhanced_metafile.h"
#include "picture/gdi/gdi_canvas.h"
#include "picture/gdi/memory_bitmap.h"
#include "picture/gdi/png_encoder.h"
#include "picture/gdi/wide_text.h"
#include "window/win32/clipboard.h"

namespace quivendel {
namespace {

constexpr const wchar_t* kFormClass = L"QuivendelForm1";
constexpr const wchar_t* kPaintBoxClass = L"QuivendelPaintBox1";

// The controls' and the menu's command numbers.
constexpr UINT kFieldId = 101;       // + the field's index
constexpr UINT kUpDownId = 111;      // + the field's index
constexpr UINT kModeButtonId = 121;  // + the mode's number
constexpr UINT kLabelId = 131;       // + the field's index
constexpr UINT kKopierenId = 201;
constexpr UINT kEndeId = 202;
constexpr UINT kZweiteUhrId = 211;
constexpr UINT kRichtungId = 212;
constexpr UINT kZeitbezeichnungenId = 213;

// The timers: the form's, the keeper's, and each field's pause in typing.
constexpr UINT_PTR kTimer1 = 1;
constexpr UINT_PTR kKeepTimer = 2;
constexpr UINT_PTR kPauseTimer = 10;  // + the field's index

// How long after a change the settings are kept, and how long the
// keyboard rests before a field's typing counts as ended.
constexpr UINT kKeepDelayMs = 500;
constexpr UINT kTypingPauseMs = 1500;

// Told to the window by itself once it is shown: a problem with the kept
// settings to show.
constexpr UINT kSayReadProblem = WM_APP + 1;

constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

std::wstring Wide(std::string_view text) {
  return ShownWideOf(text);
}

COLORREF ColorRefOf(TColor color) {
  return RGB(color.R, color.G, color.B);
}

std::size_t ModeIndex(SecondDialMode mode) {
  return static_cast<std::size_t>(mode);
}

HWND MakeChild(HWND parent, DWORD exStyle, const wchar_t* kind, const std::wstring& text,
               DWORD style, const Box& box, UINT id) {
  return CreateWindowExW(exStyle, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, box.X, box.Y,
                         box.Width, box.Height, parent,
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

void AppendItem(HMENU menu, UINT id, const MenuDesign& design, const wchar_t* shortcut = L"") {
  AppendMenuW(menu, MF_STRING, id, (Wide(design.Caption) + shortcut).c_str());
}

void AppendCheckItem(HMENU menu, UINT id, const MenuDesign& design) {
  AppendMenuW(menu, MF_STRING | MF_CHECKED, id, Wide(design.Caption).c_str());
}

// The window's frame around a client area of that size.
SIZE FrameSizeOf(int clientWidth, int clientHeight) {
  RECT rect{0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&rect, kFormStyle, TRUE, 0);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

Box BoxOf(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(monitor, &info)) {
    reinterpret_cast<std::vector<Box>*>(areas)->push_back(BoxOf(info.rcWork));
  }
  return TRUE;
}

std::vector<Box> WorkAreas() {
  std::vector<Box> areas;
  EnumDisplayMonitors(nullptr, nullptr, AddWorkArea, reinterpret_cast<LPARAM>(&areas));
  return areas;
}

Box PrimaryWorkArea() {
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return BoxOf(area);
}

// Refreshes a second of the monitor the window is on; 0 when Windows
// says only "the hardware's default".
double MonitorRefreshRate(HWND window) {
  MONITORINFOEXW info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info)) return 0;
  DEVMODEW mode{};
  mode.dmSize = sizeof mode;
  if (!EnumDisplaySettingsW(info.szDevice, ENUM_CURRENT_SETTINGS, &mode)) return 0;
  return mode.dmDisplayFrequency > 1 ? mode.dmDisplayFrequency : 0;
}

}  // namespace

MainWindow::MainWindow(RegistryStore& store, const RegistryStore::Reading& kept)
    : store_(store),
      kept_(kept.State),
      readProblem_(kept.Problem),
      form_(*this, std::make_shared<SystemClock>(), metrics_),
      start_(std::chrono::steady_clock::now()) {}

MainWindow::~MainWindow() {
  if (controls_.Form != nullptr) DestroyWindow(controls_.Form);
  if (controls_.PanelFont != nullptr) DeleteObject(controls_.PanelFont);
  if (controls_.PanelBrush != nullptr) DeleteObject(controls_.PanelBrush);
  if (controls_.Accelerators != nullptr) DestroyAcceleratorTable(controls_.Accelerators);
}

bool MainWindow::Create(int show) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  controls_.PanelBrush = CreateSolidBrush(ColorRefOf(kPanelColor));
  WNDCLASSEXW form{};
  form.cbSize = sizeof form;
  form.lpfnWndProc = FormProcedure;
  form.hInstance = instance;
  form.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  form.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0));
  form.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  form.hbrBackground = controls_.PanelBrush;
  form.lpszClassName = kFormClass;
  WNDCLASSEXW paintBox{};
  paintBox.cbSize = sizeof paintBox;
  paintBox.style = CS_HREDRAW | CS_VREDRAW;
  paintBox.lpfnWndProc = PaintBoxProcedure;
  paintBox.hInstance = instance;
  paintBox.hCursor = form.hCursor;
  paintBox.lpszClassName = kPaintBoxClass;
  if (!RegisterClassExW(&form) || !RegisterClassExW(&paintBox)) return false;

  const SIZE frame = FrameSizeOf(kPaintBoxWidth, kPaintBoxHeight + kPanelHeight);
  const HWND window =
      CreateWindowExW(0, kFormClass, Wide(kCaption).c_str(), kFormStyle, CW_USEDEFAULT,
                      CW_USEDEFAULT, frame.cx, frame.cy, nullptr, nullptr, instance, this);
  if (window == nullptr) return false;
  Carry(form_.ShowSettings(kept_.Settings));
  PlaceOnScreen();
  ShowWindow(window, show);
  UpdateWindow(window);
  if (readProblem_) PostMessageW(window, kSayReadProblem, 0, 0);
  return true;
}

LRESULT CALLBACK MainWindow::FormProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    self->controls_.Form = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, w, l);
  return self->OnMessage(message, w, l);
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM w, LPARAM l) {
  const HWND window = controls_.Form;
  switch (message) {
    case WM_CREATE:
      CreateComponents(window);
      Carry(form_.FormCreate());
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(w) != WA_INACTIVE) form_.FormActivate();
      break;
    case WM_SIZE:
      LayOut();
      break;
    case WM_WINDOWPOSCHANGED: {
      // Sends WM_SIZE and WM_MOVE.
      const LRESULT result = DefWindowProcW(window, message, w, l);
      refreshRate_ = MonitorRefreshRate(window);
      Carry(form_.WindowChanged());
      Carry(form_.Exposed());
      return result;
    }
    case WM_DISPLAYCHANGE:
      refreshRate_ = MonitorRefreshRate(window);
      break;
    case WM_TIMER:
      OnTimer(w);
      return 0;
    case WM_COMMAND:
      OnCommand(LOWORD(w), HIWORD(w));
      return 0;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(l);
      if (header->code == UDN_DELTAPOS) {
        return OnSpin(static_cast<UINT>(header->idFrom),
                      reinterpret_cast<const NMUPDOWN*>(l)->iDelta)
                   ? TRUE
                   : FALSE;
      }
      break;
    }
    case WM_CTLCOLORSTATIC:
      // Labels and radio buttons stand on the panel's colour.
      SetBkColor(reinterpret_cast<HDC>(w), ColorRefOf(kPanelColor));
      return reinterpret_cast<LRESULT>(controls_.PanelBrush);
    case kSayReadProblem:
      if (readProblem_) Say(*std::exchange(readProblem_, std::nullopt));
      return 0;
    case WM_CLOSE:
      closing_ = true;
      KeepNow();
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      KillTimer(window, kTimer1);
      PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      controls_.Form = nullptr;
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, w, l);
}

LRESULT CALLBACK MainWindow::PaintBoxProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(GetParent(window), GWLP_USERDATA));
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the bitmap covers it all
    case WM_PAINT:
      if (self != nullptr) {
        self->PaintBox1Paint();
        return 0;
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, w, l);
}

// The settings along the bottom: the radio buttons first, which is also
// the tab order, then the fields with their captions and spin controls.
void MainWindow::CreateComponents(HWND window) {
  controls_.PanelFont = CreateFontW(-kPanelFontPixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                    DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                    DEFAULT_QUALITY, DEFAULT_PITCH, Wide(kPanelFontName).c_str());
  controls_.PaintBox1 =
      MakeChild(window, 0, kPaintBoxClass, L"", 0, {0, 0, kPaintBoxWidth, kPaintBoxHeight}, 0);
  const ClockSettings start;
  bool first = true;
  for (const RadioButtonDesign& design : kRadioButtonDesigns) {
    const DWORD style = BS_AUTORADIOBUTTON | WS_TABSTOP | (first ? WS_GROUP : 0);
    first = false;
    controls_.ModeButtons[ModeIndex(design.Mode)] =
        MakeChild(window, 0, L"BUTTON", Wide(NamesOf(design.Mode).Caption), style, design.Box,
                  kModeButtonId + static_cast<UINT>(ModeIndex(design.Mode)));
  }
  for (std::size_t i = 0; i < kNumberFields.size(); ++i) {
    const FieldDesign& design = kFieldDesigns[i];
    const UINT index = static_cast<UINT>(i);
    controls_.Labels[i] = MakeChild(window, 0, L"STATIC", Wide(kNumberFields[i].Caption),
                                    SS_LEFT | SS_NOPREFIX, design.LabelBox, kLabelId + index);
    Box field = design.FieldBox;
    field.Width -= kUpDownWidth;
    controls_.Fields[i] =
        MakeChild(window, WS_EX_CLIENTEDGE, L"EDIT", Wide(start.*kNumberFields[i].Text),
                  ES_AUTOHSCROLL | WS_TABSTOP | (i == 0 ? WS_GROUP : 0), field, kFieldId + index);
    const Box arrows{field.X + field.Width, field.Y, kUpDownWidth, field.Height};
    controls_.UpDowns[i] = MakeChild(window, 0, UPDOWN_CLASSW, L"", UDS_ARROWKEYS | UDS_NOTHOUSANDS,
                                     arrows, kUpDownId + index);
    // The arrows step the field's text, not a number of their own: theirs
    // stays in the middle of a range, so that both arrows always tell.
    SendMessageW(controls_.UpDowns[i], UDM_SETBUDDY, reinterpret_cast<WPARAM>(controls_.Fields[i]),
                 0);
    SendMessageW(controls_.UpDowns[i], UDM_SETRANGE32, 0, 2);
    SendMessageW(controls_.UpDowns[i], UDM_SETPOS32, 0, 1);
  }
  for (HWND control : controls_.ModeButtons)
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(controls_.PanelFont), FALSE);
  for (HWND control : controls_.Labels)
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(controls_.PanelFont), FALSE);
  for (HWND control : controls_.Fields)
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(controls_.PanelFont), FALSE);
  SendMessageW(controls_.ModeButtons[ModeIndex(start.Mode)], BM_SETCHECK, BST_CHECKED, 0);

  const HMENU bar = CreateMenu();
  const HMENU datei = CreatePopupMenu();
  AppendItem(datei, kKopierenId, kKopierenItem, L"\tStrg+C");
  AppendMenuW(datei, MF_SEPARATOR, 0, nullptr);
  AppendItem(datei, kEndeId, kEndeItem);
  controls_.Einstellungen = CreatePopupMenu();
  AppendCheckItem(controls_.Einstellungen, kZweiteUhrId, kZweiteUhrItem);
  AppendCheckItem(controls_.Einstellungen, kRichtungId, kRichtungItem);
  AppendCheckItem(controls_.Einstellungen, kZeitbezeichnungenId, kZeitbezeichnungenItem);
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(datei), Wide(kDateiMenu.Caption).c_str());
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(controls_.Einstellungen),
              Wide(kEinstellungenMenu.Caption).c_str());
  SetMenu(window, bar);

  ACCEL copy{FCONTROL | FVIRTKEY, 'C', kKopierenId};
  controls_.Accelerators = CreateAcceleratorTableW(&copy, 1);
}

// The paint box fills the client area above the panel; the panel's
// controls keep their places in it.
void MainWindow::LayOut() {
  if (controls_.PaintBox1 == nullptr) return;
  RECT client{};
  GetClientRect(controls_.Form, &client);
  const int panelTop = std::max(0, static_cast<int>(client.bottom) - kPanelHeight);
  MoveWindow(controls_.PaintBox1, 0, 0, client.right, panelTop, TRUE);
  const auto place = [panelTop](HWND control, const Box& box) {
    SetWindowPos(control, nullptr, box.X, panelTop + box.Y, box.Width, box.Height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  };
  for (const RadioButtonDesign& design : kRadioButtonDesigns)
    place(controls_.ModeButtons[ModeIndex(design.Mode)], design.Box);
  for (std::size_t i = 0; i < kNumberFields.size(); ++i) {
    Box field = kFieldDesigns[i].FieldBox;
    field.Width -= kUpDownWidth;
    place(controls_.Labels[i], kFieldDesigns[i].LabelBox);
    place(controls_.Fields[i], field);
    place(controls_.UpDowns[i], {field.X + field.Width, field.Y, kUpDownWidth, field.Height});
  }
}

// The frame, wholly on the work area of the monitor that holds the kept
// title bar, or in the middle of the primary monitor's; made smaller where
// the area is.
void MainWindow::PlaceOnScreen() {
  RECT frame{};
  GetWindowRect(controls_.Form, &frame);
  int width = frame.right - frame.left;
  int height = frame.bottom - frame.top;
  if (kept_.Place) {
    const SIZE kept = FrameSizeOf(kept_.Place->Width, kept_.Place->Height);
    width = kept.cx;
    height = kept.cy;
  }
  Box placed = CentredOnArea(PrimaryWorkArea(), width, height);
  if (kept_.Place) {
    const std::vector<Box> areas = WorkAreas();
    const Box wanted{kept_.Place->X, kept_.Place->Y, width, height};
    if (const std::optional<std::size_t> area = AreaOfTitleBar(areas, wanted))
      placed = OnArea(areas[*area], wanted);
  }
  SetWindowPos(controls_.Form, nullptr, placed.X, placed.Y, placed.Width, placed.Height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::OnCommand(UINT id, UINT code) {
  if (id >= kFieldId && id < kFieldId + kNumberFields.size()) {
    const std::size_t field = id - kFieldId;
    if (code == EN_CHANGE) FieldEdited(field);
    if (code == EN_KILLFOCUS) TypingEnded(field);
    return;
  }
  if (id >= kModeButtonId && id < kModeButtonId + kSecondDialModes.size()) {
    if (code == BN_CLICKED)
      Carry(form_.ModeChosen(static_cast<SecondDialMode>(id - kModeButtonId)));
    return;
  }
  switch (id) {
    case kKopierenId:
      kopieren1Click();
      break;
    case kEndeId:
      Carry(form_.Ende1Click());
      break;
    case kZweiteUhrId:
      Carry(form_.zweiteUhr1Click());
      break;
    case kRichtungId:
      Carry(form_.mathematischeRichtung1Click());
      break;
    case kZeitbezeichnungenId:
      Carry(form_.Zeitbezeichnungen1Click());
      break;
    default:
      break;
  }
}

// The arrows, and Up and Down in the field, step its number within the
// field's range; the spin control's own number stays where it is.
bool MainWindow::OnSpin(UINT id, int delta) {
  if (id < kUpDownId || id >= kUpDownId + kNumberFields.size()) return false;
  const std::size_t field = id - kUpDownId;
  const UpDown arrows(kNumberFields[field].Min, kNumberFields[field].Max);
  ShowFieldText(field, std::to_string(arrows.Stepped(FieldText(field), delta)));
  return true;
}

void MainWindow::OnTimer(UINT_PTR id) {
  const HWND window = controls_.Form;
  if (id == kTimer1) {
    KillTimer(window, kTimer1);
    Carry(form_.Timer1Timer());
  } else if (id == kKeepTimer) {
    KeepNow();
  } else if (id >= kPauseTimer && id < kPauseTimer + kNumberFields.size()) {
    TypingEnded(id - kPauseTimer);
  }
}

// The kept bitmap brought to the form's picture, then onto the paint box
// where Windows asks for it.
void MainWindow::PaintBox1Paint() {
  PAINTSTRUCT paint{};
  const HDC dc = BeginPaint(controls_.PaintBox1, &paint);
  const Painted painted = form_.PaintBox1Paint(bitmap_);
  const RECT& part = paint.rcPaint;
  if (painted.BitmapReady && bitmap_.Bitmap() != nullptr) {
    BitBlt(dc, part.left, part.top, part.right - part.left, part.bottom - part.top,
           gdi::ToHdc(bitmap_.Bitmap()->Dc()), part.left, part.top, SRCCOPY);
  } else {
    FillRect(dc, &part, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  EndPaint(controls_.PaintBox1, &paint);
  Carry(painted.Then);
}

PaintBoxView MainWindow::PaintBox() const {
  RECT box{};
  if (controls_.PaintBox1 != nullptr) GetClientRect(controls_.PaintBox1, &box);
  return {box.right, box.bottom, 1};
}

bool MainWindow::OnScreen() const {
  const HWND window = controls_.Form;
  return window != nullptr && IsWindowVisible(window) && !IsIconic(window);
}

double MainWindow::RefreshRate() const {
  return refreshRate_;
}

std::chrono::nanoseconds MainWindow::Monotonic() const {
  return std::chrono::steady_clock::now() - start_;
}

// The screen's pixels and millimetres, as the GDI tells them.
ScreenSize MainWindow::Screen() const {
  const HDC screen = GetDC(nullptr);
  if (screen == nullptr) return {};
  const ScreenSize size{{GetDeviceCaps(screen, HORZRES), double(GetDeviceCaps(screen, HORZSIZE))},
                        {GetDeviceCaps(screen, VERTRES), double(GetDeviceCaps(screen, VERTSIZE))}};
  ReleaseDC(nullptr, screen);
  return size;
}

// The timer first: a change that the rest brings about may ask for a tick
// of its own, which then comes after.
void MainWindow::Carry(const FormActions& actions) {
  const HWND window = controls_.Form;
  if (window == nullptr) return;
  if (actions.TickAfter) {
    SetTimer(window, kTimer1,
             static_cast<UINT>(std::max<std::int64_t>(actions.TickAfter->count(), 0)), nullptr);
  }
  if (actions.Controls) ShowInControls(*actions.Controls);
  if (actions.PaintBoxWidth) SetPaintBoxWidth(*actions.PaintBoxWidth);
  for (const FieldCorrection& correction : actions.Corrections) Correct(correction);
  if (actions.Readings) SetWindowTextW(controls_.PaintBox1, Wide(*actions.Readings).c_str());
  ShowRedraw(actions);
  if (actions.SettingsChanged) KeepSoon();
  if (actions.Close) PostMessageW(window, WM_CLOSE, 0, 0);
}

// Only what differs, so that a cursor in a field stays where it is.
void MainWindow::ShowInControls(const ClockSettings& settings) {
  for (std::size_t i = 0; i < kNumberFields.size(); ++i) {
    const std::string& text = settings.*kNumberFields[i].Text;
    if (FieldText(i) != text) ShowFieldText(i, text);
  }
  for (const SecondDialModeNames& names : kSecondDialModes) {
    const HWND button = controls_.ModeButtons[ModeIndex(names.Mode)];
    const WPARAM checked = names.Mode == settings.Mode ? BST_CHECKED : BST_UNCHECKED;
    if (static_cast<WPARAM>(SendMessageW(button, BM_GETCHECK, 0, 0)) != checked)
      SendMessageW(button, BM_SETCHECK, checked, 0);
  }
  const auto check = [this](UINT id, bool checked) {
    CheckMenuItem(controls_.Einstellungen, id,
                  MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
  };
  check(kZweiteUhrId, settings.SecondDialShown);
  check(kRichtungId, settings.CounterClockwise);
  check(kZeitbezeichnungenId, settings.LabelsShown);
}

void MainWindow::ShowRedraw(const FormActions& actions) {
  if (actions.RedrawAll) {
    InvalidateRect(controls_.PaintBox1, nullptr, FALSE);
    return;
  }
  for (const DeviceBox& box : actions.Redraw) {
    const RECT rect{box.X1, box.Y1, box.X2, box.Y2};
    InvalidateRect(controls_.PaintBox1, &rect, FALSE);
  }
}

// The window becomes as wide as the paint box; its height stays.
void MainWindow::SetPaintBoxWidth(int width) {
  RECT frame{};
  GetWindowRect(controls_.Form, &frame);
  RECT client{};
  GetClientRect(controls_.Form, &client);
  const SIZE wanted = FrameSizeOf(width, client.bottom);
  SetWindowPos(controls_.Form, nullptr, 0, 0, wanted.cx, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::string MainWindow::FieldText(std::size_t field) const {
  const HWND edit = controls_.Fields[field];
  const int length = GetWindowTextLengthW(edit);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(edit, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(std::max(got, 0)));
  return Utf8Of(text);
}

// The program's own setting of a field: no typing of the user's.
void MainWindow::ShowFieldText(std::size_t field, const std::string& text) {
  typing_[field].Held.reset();
  if (FieldText(field) == text) return;
  settingText_ = true;
  SetWindowTextW(controls_.Fields[field], Wide(text).c_str());
  settingText_ = false;
}

// A changed text, by the user or by the program; the user's typing ends
// after a pause without a key.
void MainWindow::FieldEdited(std::size_t field) {
  if (!settingText_) {
    typing_[field].Typed = true;
    SetTimer(controls_.Form, kPauseTimer + field, kTypingPauseMs, nullptr);
  }
  Carry(form_.FieldChanged(field, FieldText(field)));
}

// A picture read `Seen` and used `Corrected`: shown at once unless the
// user is typing, else when the typing ends if the text is still `Seen`.
void MainWindow::Correct(const FieldCorrection& correction) {
  if (Typing(correction.Field)) {
    typing_[correction.Field].Held = correction;
  } else if (FieldText(correction.Field) == correction.Seen) {
    ShowFieldText(correction.Field, correction.Corrected);
  }
}

bool MainWindow::Typing(std::size_t field) const {
  return typing_[field].Typed && GetFocus() == controls_.Fields[field];
}

void MainWindow::TypingEnded(std::size_t field) {
  typing_[field].Typed = false;
  KillTimer(controls_.Form, kPauseTimer + field);
  const std::optional<FieldCorrection> held = std::exchange(typing_[field].Held, std::nullopt);
  if (held && FieldText(field) == held->Seen) ShowFieldText(field, held->Corrected);
}

// Tab and Shift+Tab go from control to control; Enter in a field ends the
// typing; Strg+C copies a field's selection, and without one it is
// "Kopieren".
bool MainWindow::PreTranslate(const MSG& message) {
  const HWND window = controls_.Form;
  if (window == nullptr || (message.hwnd != window && !IsChild(window, message.hwnd))) return false;
  if (message.message == WM_KEYDOWN) {
    if (message.wParam == VK_TAB) {
      const bool back = GetKeyState(VK_SHIFT) < 0;
      HWND focus = GetFocus();
      if (!IsChild(window, focus)) focus = nullptr;  // from the window: its first control
      if (HWND next = GetNextDlgTabItem(window, focus, back ? TRUE : FALSE)) SetFocus(next);
      return true;
    }
    const auto field = std::find(controls_.Fields.begin(), controls_.Fields.end(), message.hwnd);
    if (field != controls_.Fields.end()) {
      const std::size_t index = static_cast<std::size_t>(field - controls_.Fields.begin());
      if (message.wParam == VK_RETURN) {
        TypingEnded(index);
        return true;
      }
      DWORD from = 0;
      DWORD to = 0;
      SendMessageW(message.hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                   reinterpret_cast<LPARAM>(&to));
      if (message.wParam == 'C' && GetKeyState(VK_CONTROL) < 0 && from != to) return false;
      // Keys held restart the pause, as typing does.
      if (typing_[index].Typed) SetTimer(window, kPauseTimer + index, kTypingPauseMs, nullptr);
    }
  }
  return TranslateAcceleratorW(window, controls_.Accelerators, const_cast<MSG*>(&message)) != 0;
}

// The picture of one instant as the enhanced metafile (GDI's text widths)
// and as a GDI bitmap encoded as PNG, both on the clipboard in one go.
void MainWindow::kopieren1Click() {
  const CopyOrder order = form_.kopieren1Click();
  Carry(order.Then);
  const int width = order.Frame.Width;
  const int height = order.Frame.Height;
  const auto paint = [&order](TCanvas& canvas) { order.Paint(canvas); };
  const std::string emf = RecordEnhancedMetafile(width, height, order.Size, &metrics_, paint);
  std::string png;
  const MemoryBitmap bitmap(width, height);
  if (bitmap.Valid()) {
    {
      GdiCanvas canvas(bitmap.Dc(), nullptr);
      paint(canvas);
    }
    png = EncodePng(bitmap, order.Size);
  }
  if (!PutPicturesOnClipboard(controls_.Form, emf, png)) {
    MessageBoxW(controls_.Form, Wide(kClipboardError).c_str(), Wide(kCaption).c_str(),
                MB_OK | MB_ICONERROR);
  }
}

void MainWindow::KeepSoon() {
  if (!closing_) SetTimer(controls_.Form, kKeepTimer, kKeepDelayMs, nullptr);
}

// Written at once when it is not what the registry holds.
void MainWindow::KeepNow() {
  KillTimer(controls_.Form, kKeepTimer);
  const KeptState shown = Shown();
  if (shown == kept_) return;
  if (const std::optional<std::string> problem = store_.Write(shown)) Say(*problem);
  kept_ = shown;
}

// The settings as a picture corrects them, and the window's frame corner
// with the size of its client area, as it stands when not minimised.
KeptState MainWindow::Shown() const {
  RECT frame{};
  GetWindowRect(controls_.Form, &frame);
  RECT client{};
  GetClientRect(controls_.Form, &client);
  KeptState shown{Corrected(form_.Settings()), kept_.Place};
  if (!IsIconic(controls_.Form) && !IsZoomed(controls_.Form)) {
    shown.Place = WindowPlace{frame.left, frame.top, client.right, client.bottom};
  }
  return shown;
}

void MainWindow::Say(const std::string& line) const {
  MessageBoxW(controls_.Form, Wide(line).c_str(), Wide(kCaption).c_str(), MB_OK | MB_ICONWARNING);
}

}  // namespace quivendel
