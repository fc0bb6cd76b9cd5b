#include "window/win32/main_window.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "form/about_text.h"
#include "form/compact_view.h"
#include "form/design_scale.h"
#include "form/keyboard_focus.h"
#include "form/panel_layout.h"
#include "form/placement.h"
#include "picture/gdi/wide_text.h"
#include "window/win32/controls.h"
#include "window/win32/copy.h"
#include "window/win32/screens.h"
// After the clock's own headers.
#include "picture/gdi/gdi_region.h"

namespace quivendel {
namespace {

constexpr const wchar_t* kFormClass = L"QuivendelForm1";
constexpr const wchar_t* kPaintBoxClass = L"QuivendelPaintBox1";

// The radio buttons' and the menu's command numbers.
constexpr UINT kModeButtonId = 121;  // + the mode's number
constexpr UINT kMenuId = 201;        // + the command's number

// The timers: the form's and the keeper's; the fields have their own.
constexpr UINT_PTR kTimer1 = 1;
constexpr UINT_PTR kKeepTimer = 2;

// Told to the window by itself once it is shown: a problem with the kept
// settings to show.
constexpr UINT kSayReadProblem = WM_APP + 1;

COLORREF ColorRefOf(TColor color) {
  return RGB(color.R, color.G, color.B);
}

std::size_t ModeIndex(SecondDialMode mode) {
  return static_cast<std::size_t>(mode);
}

UINT MenuId(MenuCommand command) {
  return kMenuId + static_cast<UINT>(command);
}

std::optional<MenuCommand> CommandOf(UINT id) {
  if (id < kMenuId || id >= kMenuId + kMenuCommands) return std::nullopt;
  return static_cast<MenuCommand>(id - kMenuId);
}

// The key beside an item, as the menu shows it and the accelerator takes it.
struct ItemKey {
  const wchar_t* Shown;
  WORD Key;
};

std::optional<ItemKey> KeyOf(ItemShortcut shortcut) {
  switch (shortcut) {
    case ItemShortcut::None:
      return std::nullopt;
    case ItemShortcut::Copy:
      return ItemKey{L"Strg+C", 'C'};
    case ItemShortcut::Quit:
      return ItemKey{L"Strg+Q", 'Q'};
    case ItemShortcut::Compact:
      return ItemKey{L"Strg+K", 'K'};
  }
  return std::nullopt;
}

// Strg and the letter of every item that has a key.
HACCEL MakeAccelerators() {
  std::vector<ACCEL> keys;
  for (const MenuDesign& menu : kMenus) {
    for (const MenuItemDesign& item : menu.Items) {
      if (const std::optional<ItemKey> key = KeyOf(item.Shortcut)) {
        keys.push_back({FCONTROL | FVIRTKEY, key->Key, static_cast<WORD>(MenuId(*item.Command))});
      }
    }
  }
  return CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

// An item of a popup menu, its key beside it, its check mark for the
// settings; a separator where it has no caption.
void AppendItem(HMENU popup, const MenuItemDesign& item, const ClockSettings& settings) {
  if (item.Caption == nullptr) {
    AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
    return;
  }
  std::wstring caption = ShownWideOf(item.Caption);
  if (const std::optional<ItemKey> key = KeyOf(item.Shortcut)) {
    caption += L"\t";
    caption += key->Shown;
  }
  const UINT checked = CheckedFor(item, settings) ? MF_CHECKED : MF_UNCHECKED;
  AppendMenuW(popup, MF_STRING | checked, MenuId(*item.Command), caption.c_str());
}

// A popup menu of the design's items, each check mark the settings' start
// value.
HMENU MakePopup(const MenuDesign& design) {
  const HMENU popup = CreatePopupMenu();
  for (const MenuItemDesign& item : design.Items) AppendItem(popup, item, ClockSettings{});
  return popup;
}

}  // namespace

MainWindow::MainWindow(KeptStore& store, const KeptStart& kept, int before)
    : keptPlaces_(kept.State.Places),
      keptSettings_(kept.State.Settings),
      before_(before),
      readProblem_(kept.Problem),
      keeper_(store, kept, [this](const std::string& line) { Say(line); }),
      form_(*this, std::make_shared<SystemClock>(), metrics_, kGdiLineReach),
      start_(std::chrono::steady_clock::now()) {}

MainWindow::~MainWindow() {
  if (controls_.Form != nullptr) DestroyWindow(controls_.Form);
  if (controls_.PanelFont != nullptr) DeleteObject(controls_.PanelFont);
  if (controls_.PanelBrush != nullptr) DeleteObject(controls_.PanelBrush);
  if (controls_.Accelerators != nullptr) DestroyAcceleratorTable(controls_.Accelerators);
}

bool MainWindow::Create(int show) {
  controls_.PanelBrush = CreateSolidBrush(ColorRefOf(kPanelColor));
  if (!RegisterClasses()) return false;
  // At the system's dots per inch until the window knows its monitor's.
  dotsPerInch_ = DotsPerInchOf(nullptr);
  const SIZE frame =
      FrameSizeOf(Device(kPaintBoxWidth), Device(kPaintBoxHeight + kPanelHeight), dotsPerInch_);
  const HWND window = CreateWindowExW(0, kFormClass, ShownWideOf(kCaption).c_str(), kFormStyle,
                                      CW_USEDEFAULT, CW_USEDEFAULT, frame.cx, frame.cy, nullptr,
                                      nullptr, GetModuleHandleW(nullptr), this);
  if (window == nullptr) return false;
  form_.KeptPlaces(keptPlaces_);
  Carry(form_.ShowSettings(keptSettings_));
  PlaceOnScreen(keptPlaces_.Of(Compact()), before_);
  ShowWindow(window, show);
  UpdateWindow(window);
  if (readProblem_) PostMessageW(window, kSayReadProblem, 0, 0);
  return true;
}

// The form in the panel's colour, with the clock's icon; the paint box
// drawn again whole when its size changes.
bool MainWindow::RegisterClasses() const {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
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
  paintBox.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  paintBox.lpfnWndProc = PaintBoxProcedure;
  paintBox.hInstance = instance;
  paintBox.hCursor = form.hCursor;
  paintBox.lpszClassName = kPaintBoxClass;
  return RegisterClassExW(&form) && RegisterClassExW(&paintBox);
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
      dotsPerInch_ = DotsPerInchOf(window);
      CreateComponents(window);
      Carry(form_.Create());
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(w) != WA_INACTIVE) {
        form_.Activate();
      } else if (const HWND focus = GetFocus(); IsChild(window, focus)) {
        leftFocus_ = focus;
      }
      break;  // Windows gives the window the focus, which goes on below
    case WM_SETFOCUS:
      if (const HWND control = FocusToRestore()) SetFocus(control);
      return 0;
    case WM_SIZE:
      LayOut();
      break;
    case WM_GETMINMAXINFO: {
      const SIZE least = LeastFrame();
      reinterpret_cast<MINMAXINFO*>(l)->ptMinTrackSize = {least.cx, least.cy};
      return 0;
    }
    case WM_GETDPISCALEDSIZE:
      return ScaledFrame(static_cast<int>(w), *reinterpret_cast<SIZE*>(l)) ? TRUE : FALSE;
    case WM_DPICHANGED:
      OnDpiChanged(HIWORD(w), *reinterpret_cast<const RECT*>(l));
      return 0;
    case WM_CONTEXTMENU:
      if (!form_.OffersContextMenu()) break;
      ShowContextMenu(l);
      return 0;
    case WM_WINDOWPOSCHANGED:
      return OnPositionChanged(w, l);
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
      if (header->code != UDN_DELTAPOS) break;
      const int delta = reinterpret_cast<const NMUPDOWN*>(l)->iDelta;
      return fields_.OnSpin(static_cast<UINT>(header->idFrom), delta) ? TRUE : FALSE;
    }
    case WM_CTLCOLORSTATIC:
      // Labels and radio buttons stand on the panel's colour.
      SetBkColor(reinterpret_cast<HDC>(w), ColorRefOf(kPanelColor));
      return reinterpret_cast<LRESULT>(controls_.PanelBrush);
    case kSayReadProblem:
      if (readProblem_) Say(*std::exchange(readProblem_, std::nullopt));
      return 0;
    case WM_CLOSE:
      OnClose();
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

// On a monitor of other dots per inch: the panel's font made anew for
// them, the frame where Windows suggests, grown or shrunk where its client
// area is not then of the logical size it had (the frame's own edges may
// differ from what Windows foresaw), the controls placed for them, and the
// picture drawn at the monitor's ratio.
void MainWindow::OnDpiChanged(int dotsPerInch, const RECT& suggested) {
  const SIZE wanted = ClientAt(dotsPerInch);
  dotsPerInch_ = dotsPerInch;
  if (const HFONT font = MakePanelFont()) {
    for (HWND button : controls_.ModeButtons) SetFont(button, font);
    fields_.SetFont(font);
    if (controls_.PanelFont != nullptr) DeleteObject(controls_.PanelFont);
    controls_.PanelFont = font;
  }
  SIZE frame{suggested.right - suggested.left, suggested.bottom - suggested.top};
  SetWindowPos(controls_.Form, nullptr, suggested.left, suggested.top, frame.cx, frame.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
  RECT client{};
  GetClientRect(controls_.Form, &client);
  if (client.right != wanted.cx || client.bottom != wanted.cy) {
    frame.cx += wanted.cx - client.right;
    frame.cy += wanted.cy - client.bottom;
    SetWindowPos(controls_.Form, nullptr, 0, 0, frame.cx, frame.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  LayOut();
  Carry(form_.WindowChanged());
}

// The frame for the dots per inch of the monitor the window goes to, round
// a client area of the logical size it has now.
bool MainWindow::ScaledFrame(int dotsPerInch, SIZE& frame) const {
  if (dotsPerInch <= 0) return false;
  const SIZE client = ClientAt(dotsPerInch);
  frame = FrameSizeOf(client.cx, client.cy, dotsPerInch, !Compact());
  return true;
}

// The client area, in device pixels at the dots per inch, of the logical
// size it has now.
SIZE MainWindow::ClientAt(int dotsPerInch) const {
  RECT client{};
  GetClientRect(controls_.Form, &client);
  const double scale = RatioOfDotsPerInch(dotsPerInch) / Ratio();
  return {static_cast<LONG>(std::lround(client.right * scale)),
          static_cast<LONG>(std::lround(client.bottom * scale))};
}

// The frame of the least client area for the settings, below the menu bar,
// or in the compact view, which has no menu, of the least paint box.
SIZE MainWindow::LeastFrame() const {
  if (Compact()) {
    return FrameSizeOf(Device(kLeastCompactWidth), Device(kLeastCompactHeight), dotsPerInch_,
                       false);
  }
  return FrameSizeOf(Device(kLeastClientWidth),
                     Device(LeastClientHeight(form_.Settings().SecondDialShown)), dotsPerInch_);
}

double MainWindow::Ratio() const {
  return RatioOfDotsPerInch(dotsPerInch_);
}

int MainWindow::Device(int logical) const {
  return ToDevicePixels(logical, Ratio());
}

// The panel's font at the window's dots per inch.
HFONT MainWindow::MakePanelFont() const {
  return CreateFontW(-Device(kPanelFontPixels), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH, ShownWideOf(kPanelFontName).c_str());
}

// Moved or resized, perhaps onto another monitor.
LRESULT MainWindow::OnPositionChanged(WPARAM w, LPARAM l) {
  // Sends WM_SIZE and WM_MOVE.
  const LRESULT result = DefWindowProcW(controls_.Form, WM_WINDOWPOSCHANGED, w, l);
  refreshRate_ = MonitorRefreshRate(controls_.Form);
  Carry(form_.WindowChanged());
  Carry(form_.Exposed());
  return result;
}

LRESULT CALLBACK MainWindow::PaintBoxProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(GetParent(window), GWLP_USERDATA));
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the bitmap covers it all
    case WM_LBUTTONDBLCLK:
      if (self != nullptr) {
        self->Carry(self->form_.PictureDoubleClicked());
        return 0;
      }
      break;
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

// The paint box, then the settings along the bottom: the radio buttons
// first, which is also the tab order, then the fields with their captions
// and spin controls; the menu; Strg+C and Strg+Q.
void MainWindow::CreateComponents(HWND window) {
  controls_.PanelFont = MakePanelFont();
  controls_.PaintBox1 =
      MakeChild(window, 0, kPaintBoxClass, L"", 0, {0, 0, kPaintBoxWidth, kPaintBoxHeight}, 0);
  CreateModeButtons(window);
  fields_.Create(window, controls_.PanelFont);
  CreateMenu(window);
  controls_.Accelerators = MakeAccelerators();
}

// Left to right, the start mode checked; one group, as the dialog manager
// has it: the first button begins it, the caption after the last begins
// the next.
void MainWindow::CreateModeButtons(HWND window) {
  bool first = true;
  for (const RadioButtonDesign& design : kRadioButtonDesigns) {
    const DWORD style = BS_AUTORADIOBUTTON | (first ? WS_GROUP : 0);
    first = false;
    controls_.ModeButtons[ModeIndex(design.Mode)] =
        MakeChild(window, 0, L"BUTTON", ShownWideOf(NamesOf(design.Mode).Caption), style,
                  design.Box, kModeButtonId + static_cast<UINT>(ModeIndex(design.Mode)));
  }
  for (HWND button : controls_.ModeButtons) SetFont(button, controls_.PanelFont);
  SendMessageW(controls_.ModeButtons[ModeIndex(ClockSettings{}.Mode)], BM_SETCHECK, BST_CHECKED, 0);
  MarkModeTabStop();
}

// Tab enters the radio group at its checked button.
void MainWindow::MarkModeTabStop() const {
  for (const SecondDialModeNames& names : kSecondDialModes) {
    const HWND button = controls_.ModeButtons[ModeIndex(names.Mode)];
    const bool checked = SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
    const LONG style = GetWindowLongW(button, GWL_STYLE);
    const LONG wanted = checked ? style | WS_TABSTOP : style & ~WS_TABSTOP;
    if (wanted != style) SetWindowLongW(button, GWL_STYLE, wanted);
  }
}

void MainWindow::CreateMenu(HWND window) {
  controls_.MainMenu1 = ::CreateMenu();
  for (const MenuDesign& design : kMenus) {
    AppendMenuW(controls_.MainMenu1, MF_POPUP, reinterpret_cast<UINT_PTR>(MakePopup(design)),
                ShownWideOf(design.Caption).c_str());
  }
  SetMenu(window, controls_.MainMenu1);
}

// The panel along the bottom in the rows the form lays it out in for the
// client area's logical width, its controls at their places in device
// pixels at the window's ratio; the paint box fills the client area above
// it. In the compact view the panel stands below the client area, its
// controls hidden.
void MainWindow::LayOut() {
  if (controls_.PaintBox1 == nullptr) return;
  const double ratio = Ratio();
  const Box shown = ClientAreaOf(controls_.Form);
  const PanelLayout layout =
      LayOutPanel(WholeLogicalPixels(shown.Width, ratio), form_.Settings().SecondDialShown);
  const int panelHeight = Compact() ? 0 : ToDevicePixels(layout.Height, ratio);
  const int panelTop = std::max(0, shown.Height - panelHeight);
  // All moved at once, so that none is drawn where another has still to go.
  HDWP moves = BeginDeferWindowPos(
      static_cast<int>(2 + kRadioButtonDesigns.size() + 3 * kNumberFields.size()));
  moves = PlaceAt(moves, controls_.PaintBox1, {0, 0, shown.Width, panelTop}, 0);
  for (std::size_t i = 0; i < kRadioButtonDesigns.size(); ++i) {
    const HWND button = controls_.ModeButtons[ModeIndex(kRadioButtonDesigns[i].Mode)];
    moves = PlaceAt(moves, button, ToDevicePixels(layout.RadioButtons[i], ratio), panelTop);
  }
  moves = fields_.LayOut(moves, layout, ratio, panelTop);
  if (moves != nullptr) EndDeferWindowPos(moves);
  for (HWND button : controls_.ModeButtons) ShowWithinReach(button, shown);
  fields_.ShowWithinReach(shown);
  KeepFocusWithinReach();
}

// A control that the layout hid gives up the focus, which Windows would
// leave with it or give to the window itself.
void MainWindow::KeepFocusWithinReach() {
  const HWND focus = GetFocus();
  if (IsChild(controls_.Form, focus) && !Shown(focus)) {
    if (const HWND control = FocusToRestore()) SetFocus(control);
  }
}

// Where the focus goes when the window gets it: back to the control it
// left, while the window shows that, else to the first field, else to the
// first control Tab reaches.
HWND MainWindow::FocusToRestore() const {
  const HWND window = controls_.Form;
  if (leftFocus_ != nullptr && IsChild(window, leftFocus_) && Shown(leftFocus_)) return leftFocus_;
  const HWND first = fields_.Edit(kStartFocusField);
  if (first != nullptr && Shown(first)) return first;
  return GetNextDlgTabItem(window, nullptr, FALSE);
}

// The frame at least as large as the least, wholly on the work area of the
// monitor that holds the kept title bar, or of the nearest monitor, or in
// the middle of the primary monitor's; made smaller where the area is, and
// stepped aside of the `before` clocks running already. The keeper learns
// where.
void MainWindow::PlaceOnScreen(const std::optional<WindowPlace>& kept, int before) {
  const bool menu = !Compact();
  RECT frame{};
  GetWindowRect(controls_.Form, &frame);
  Opening opening;
  opening.Width = frame.right - frame.left;
  opening.Height = frame.bottom - frame.top;
  const SIZE least = LeastFrame();
  opening.LeastWidth = least.cx;
  opening.LeastHeight = least.cy;
  if (kept) {
    const SIZE size = FrameSizeOf(Device(kept->Width), Device(kept->Height), dotsPerInch_, menu);
    opening.Width = size.cx;
    opening.Height = size.cy;
    opening.Kept = FrameCorner{kept->X, kept->Y};
  }
  opening.Before = before;
  const Box placed = OpeningFrame(WorkAreas(), PrimaryWorkArea(), opening);
  SetWindowPos(controls_.Form, nullptr, placed.X, placed.Y, placed.Width, placed.Height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  if (!IsIconic(controls_.Form) && !IsZoomed(controls_.Form)) {
    keeper_.Opened(Compact(), FramePlace());
  }
}

// The compact view has no menu and shows no panel; the window goes to the
// place the view was left at, else at the view's own size to where the
// form says. Before the window is first shown it is only sized: it is
// placed when it is shown.
void MainWindow::ChangeView(const ViewChange& change) {
  const HWND window = controls_.Form;
  SetMenu(window, change.Compact ? nullptr : controls_.MainMenu1);
  LayOut();
  KeepFocusWithinReach();
  const int panel =
      change.Compact ? 0 : LayOutPanel(change.PaintBoxWidth, form_.Settings().SecondDialShown).Height;
  if (!IsWindowVisible(window)) {
    if (!change.Place) {
      const SIZE size = FrameSizeOf(Device(change.PaintBoxWidth),
                                    Device(change.PaintBoxHeight + panel), dotsPerInch_,
                                    !change.Compact);
      SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return;
  }
  if (change.Place || change.KeepCorner) {
    RECT frame{};
    GetWindowRect(window, &frame);
    PlaceOnScreen(change.Place.value_or(WindowPlace{frame.left, frame.top, change.PaintBoxWidth,
                                                    change.PaintBoxHeight + panel}),
                  0);
    return;
  }
  const SIZE size = FrameSizeOf(change.PaintBoxWidth, change.PaintBoxHeight + panel, true);
  SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  PlaceOnScreen(std::nullopt, 0);
}

// Windows keeps a topmost window above every window that is not.
void MainWindow::StayOnTop(bool onTop) const {
  SetWindowPos(controls_.Form, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// At the mouse, or for the menu key (-1, -1) at the picture's top left;
// the chosen item comes as its command.
void MainWindow::ShowContextMenu(LPARAM at) const {
  POINT point{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
  if (at == static_cast<LPARAM>(-1)) {
    point = {0, 0};
    ClientToScreen(controls_.PaintBox1, &point);
  }
  const HMENU menu = CreatePopupMenu();
  const ClockSettings settings = form_.Settings();
  for (const MenuItemDesign* item : ContextMenuItems()) AppendItem(menu, *item, settings);
  TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, point.x, point.y, 0,
                 controls_.Form, nullptr);
  DestroyMenu(menu);
}

bool MainWindow::Compact() const {
  return form_.Settings().CompactView;
}

void MainWindow::OnCommand(UINT id, UINT code) {
  if (const std::optional<std::size_t> field = fields_.OnCommand(id, code)) {
    Carry(form_.FieldChanged(*field, fields_.Text(*field)));
    return;
  }
  if (id >= kModeButtonId && id < kModeButtonId + kSecondDialModes.size()) {
    if (code == BN_CLICKED) {
      MarkModeTabStop();
      Carry(form_.ModeChosen(static_cast<SecondDialMode>(id - kModeButtonId)));
    }
    return;
  }
  if (const std::optional<MenuCommand> command = CommandOf(id)) Choose(*command);
}

void MainWindow::OnTimer(UINT_PTR id) {
  if (id == kTimer1) {
    KillTimer(controls_.Form, kTimer1);
    Carry(form_.Tick());
  } else if (id == kKeepTimer) {
    KeepNow();
  } else {
    fields_.OnTimer(id);
  }
}

void MainWindow::OnClose() {
  KillTimer(controls_.Form, kKeepTimer);
  keeper_.Finish(form_.Settings(), form_.Places());
  DestroyWindow(controls_.Form);
}

namespace {

// The boxes of a region of device pixels; none when it cannot be read.
std::vector<DeviceBox> BoxesOf(HRGN region) {
  const DWORD bytes = GetRegionData(region, 0, nullptr);
  if (bytes == 0) return {};
  std::vector<std::byte> data(bytes);
  auto* header = reinterpret_cast<RGNDATA*>(data.data());
  if (GetRegionData(region, bytes, header) == 0) return {};
  const auto* rects = reinterpret_cast<const RECT*>(header->Buffer);
  std::vector<DeviceBox> boxes;
  for (DWORD i = 0; i < header->rdh.nCount; ++i) {
    boxes.push_back({rects[i].left, rects[i].top, rects[i].right, rects[i].bottom});
  }
  return boxes;
}

}  // namespace

// The layers brought to the form's picture, the shown bitmap to the part of
// the paint box Windows asks for, and that part onto the paint box where
// the form fits the picture: white around it, stretched where the bitmap
// is drawn smaller than it is shown.
void MainWindow::PaintBox1Paint() {
  HRGN update = CreateRectRgn(0, 0, 0, 0);
  const bool known = update != nullptr && GetUpdateRgn(controls_.PaintBox1, update, FALSE) != ERROR;
  PAINTSTRUCT paint{};
  const HDC dc = BeginPaint(controls_.PaintBox1, &paint);
  const Painted painted = form_.Paint(layers_);
  const RECT& part = paint.rcPaint;
  const std::vector<DeviceBox> asked =
      known ? BoxesOf(update)
            : std::vector<DeviceBox>{{part.left, part.top, part.right, part.bottom}};
  if (painted.BitmapReady && layers_.Shown() != nullptr) {
    ShowFitted(dc, form_.Fit(), asked, part);
  } else {
    FillRect(dc, &part, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  EndPaint(controls_.PaintBox1, &paint);
  if (update != nullptr) DeleteObject(update);
  Carry(painted.Then);
}

// The paint's own clip keeps every call within the part asked for.
void MainWindow::ShowFitted(HDC dc, const PictureFit& fit, const std::vector<DeviceBox>& asked,
                            const RECT& part) {
  const DeviceBox& shown = fit.Shown;
  std::vector<DeviceBox> needed;
  for (const DeviceBox& box : asked) {
    const DeviceBox bitmapBox = fit.ToBitmap(box);
    if (!bitmapBox.Empty()) needed.push_back(bitmapBox);
  }
  layers_.Present(needed);
  const HDC bitmap = gdi::ToHdc(layers_.Shown()->Dc());
  const auto white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  const RECT around[] = {{part.left, part.top, part.right, shown.Y1},
                         {part.left, shown.Y2, part.right, part.bottom},
                         {part.left, shown.Y1, shown.X1, shown.Y2},
                         {shown.X2, shown.Y1, part.right, shown.Y2}};
  for (const RECT& rect : around) {
    if (rect.right > rect.left && rect.bottom > rect.top) FillRect(dc, &rect, white);
  }
  if (!fit.Stretched()) {
    const DeviceBox inside = Overlap({part.left, part.top, part.right, part.bottom}, shown);
    if (inside.Empty()) return;
    BitBlt(dc, inside.X1, inside.Y1, inside.X2 - inside.X1, inside.Y2 - inside.Y1, bitmap,
           inside.X1 - shown.X1, inside.Y1 - shown.Y1, SRCCOPY);
    return;
  }
  SetStretchBltMode(dc, HALFTONE);
  SetBrushOrgEx(dc, 0, 0, nullptr);
  StretchBlt(dc, shown.X1, shown.Y1, shown.X2 - shown.X1, shown.Y2 - shown.Y1, bitmap, 0, 0,
             fit.BitmapWidth(), fit.BitmapHeight(), SRCCOPY);
}

// The paint box in the fewest logical pixels whose picture, at the window's
// ratio, covers every device pixel of it.
PaintBoxView MainWindow::PaintBox() const {
  RECT box{};
  if (controls_.PaintBox1 != nullptr) GetClientRect(controls_.PaintBox1, &box);
  const double ratio = Ratio();
  return {CoveringLogicalPixels(box.right, ratio), CoveringLogicalPixels(box.bottom, ratio), ratio};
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

ScreenSize MainWindow::Screen() const {
  return ScreenMeasures();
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
  if (actions.View) ChangeView(*actions.View);
  if (actions.StaysOnTop) StayOnTop(*actions.StaysOnTop);
  if (actions.Controls) ShowInControls(*actions.Controls);
  if (actions.PaintBoxWidth) SetPaintBoxWidth(*actions.PaintBoxWidth);
  // "zweite Uhr" may change the panel's rows.
  if (actions.Controls) LayOut();
  for (const FieldCorrection& correction : actions.Corrections) fields_.Correct(correction);
  if (actions.Readings) SetWindowTextW(controls_.PaintBox1, ShownWideOf(*actions.Readings).c_str());
  ShowRedraw(actions);
  if (actions.SettingsChanged) KeepSoon();
  if (actions.Close) PostMessageW(window, WM_CLOSE, 0, 0);
  if (actions.ShowAbout) ShowAbout();
}

// Windows' message box with the clock's icon.
void MainWindow::ShowAbout() const {
  const std::wstring text = ShownWideOf(AboutText(std::nullopt));
  const std::wstring title = ShownWideOf(kAboutTitle);
  MSGBOXPARAMSW box{};
  box.cbSize = sizeof box;
  box.hwndOwner = controls_.Form;
  box.hInstance = GetModuleHandleW(nullptr);
  box.lpszText = text.c_str();
  box.lpszCaption = title.c_str();
  box.dwStyle = MB_OK | MB_USERICON;
  box.lpszIcon = MAKEINTRESOURCEW(1);
  MessageBoxIndirectW(&box);
}

// Only what differs, so that a cursor in a field stays where it is.
void MainWindow::ShowInControls(const ClockSettings& settings) {
  for (std::size_t i = 0; i < kNumberFields.size(); ++i) {
    fields_.ShowText(i, settings.*kNumberFields[i].Text);
  }
  for (const SecondDialModeNames& names : kSecondDialModes) {
    const HWND button = controls_.ModeButtons[ModeIndex(names.Mode)];
    const WPARAM checked = names.Mode == settings.Mode ? BST_CHECKED : BST_UNCHECKED;
    if (static_cast<WPARAM>(SendMessageW(button, BM_GETCHECK, 0, 0)) != checked)
      SendMessageW(button, BM_SETCHECK, checked, 0);
  }
  MarkModeTabStop();
  for (const MenuDesign& menu : kMenus) {
    for (const MenuItemDesign& item : menu.Items) {
      if (item.Checked == nullptr) continue;
      const UINT mark = CheckedFor(item, settings) ? MF_CHECKED : MF_UNCHECKED;
      CheckMenuItem(controls_.MainMenu1, MenuId(*item.Command), MF_BYCOMMAND | mark);
    }
  }
}

// The boxes as one region, so that the window system hears of them once.
void MainWindow::ShowRedraw(const FormActions& actions) const {
  if (actions.RedrawAll) {
    InvalidateRect(controls_.PaintBox1, nullptr, FALSE);
    return;
  }
  if (actions.Redraw.empty()) return;
  HRGN region = gdi::RegionOf(actions.Redraw);
  if (region == nullptr) {
    InvalidateRect(controls_.PaintBox1, nullptr, FALSE);
    return;
  }
  InvalidateRgn(controls_.PaintBox1, region, FALSE);
  DeleteObject(region);
}

// The window becomes as wide as the paint box of that logical width; its
// height stays, unless the settings' least is higher.
void MainWindow::SetPaintBoxWidth(int width) {
  RECT frame{};
  GetWindowRect(controls_.Form, &frame);
  RECT client{};
  GetClientRect(controls_.Form, &client);
  const SIZE wanted = FrameSizeOf(Device(width), client.bottom, dotsPerInch_, !Compact());
  const int height = std::max<int>(frame.bottom - frame.top, LeastFrame().cy);
  SetWindowPos(controls_.Form, nullptr, 0, 0, wanted.cx, height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Tab and Shift+Tab go from control to control, the arrows within the
// radio group; the fields take Enter and a Strg+C that copies their
// selection; any other Strg+C is "Kopieren".
bool MainWindow::PreTranslate(const MSG& message) {
  const HWND window = controls_.Form;
  if (window == nullptr || (message.hwnd != window && !IsChild(window, message.hwnd))) return false;
  if (message.message == WM_KEYDOWN) {
    if (message.wParam == VK_TAB) return OnTab(GetKeyState(VK_SHIFT) < 0);
    if (OnArrow(message.hwnd, message.wParam)) return true;
    switch (fields_.OnKeyDown(message)) {
      case NumberFields::KeyUse::Taken:
        return true;
      case NumberFields::KeyUse::ForField:
        return false;
      case NumberFields::KeyUse::Passed:
        break;
    }
  }
  return TranslateAcceleratorW(window, controls_.Accelerators, const_cast<MSG*>(&message)) != 0;
}

// To the next or the previous control Tab stops at, as the dialog manager
// goes: shown, with WS_TABSTOP; from the window itself to its first.
bool MainWindow::OnTab(bool back) {
  const HWND window = controls_.Form;
  HWND focus = GetFocus();
  if (!IsChild(window, focus)) focus = nullptr;
  if (const HWND next = GetNextDlgTabItem(window, focus, back ? TRUE : FALSE))
    FocusByKeyboard(next);
  return true;
}

// In the radio group the arrows go to the next button of the group (Right,
// Down) or the previous one (Left, Up), round its ends, past those the
// window does not show, and choose it.
bool MainWindow::OnArrow(HWND button, WPARAM key) {
  const auto& buttons = controls_.ModeButtons;
  const auto isButton = [&buttons](HWND control) {
    return std::find(buttons.begin(), buttons.end(), control) != buttons.end();
  };
  if (!isButton(button)) return false;
  if (key != VK_LEFT && key != VK_RIGHT && key != VK_UP && key != VK_DOWN) return false;
  const BOOL back = key == VK_LEFT || key == VK_UP ? TRUE : FALSE;
  const HWND next = GetNextDlgGroupItem(controls_.Form, button, back);
  if (next == nullptr || !isButton(next)) return true;
  FocusByKeyboard(next);
  if (SendMessageW(next, BM_GETCHECK, 0, 0) != BST_CHECKED) SendMessageW(next, BM_CLICK, 0, 0);
  return true;
}

// The focus moved by a key: a field's whole text selected, so that typing
// replaces it, and the focus rectangles shown from now on.
void MainWindow::FocusByKeyboard(HWND control) {
  SetFocus(control);
  if (fields_.FieldOf(control)) SendMessageW(control, EM_SETSEL, 0, -1);
  SendMessageW(controls_.Form, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

// "Kopieren" records its pictures here; the form carries out the others.
void MainWindow::Choose(MenuCommand command) {
  if (command == MenuCommand::Kopieren) {
    kopieren1Click();
  } else {
    Carry(form_.Choose(command));
  }
}

void MainWindow::kopieren1Click() {
  const CopyOrder order = form_.Copy();
  Carry(order.Then);
  if (!CopyPictures(controls_.Form, order, metrics_)) {
    MessageBoxW(controls_.Form, ShownWideOf(kClipboardError).c_str(), ShownWideOf(kCaption).c_str(),
                MB_OK | MB_ICONERROR);
  }
}

void MainWindow::KeepSoon() {
  if (keeper_.Changed()) {
    SetTimer(controls_.Form, kKeepTimer, static_cast<UINT>(SettingsKeeper::kDelay.count()),
             nullptr);
  }
}

void MainWindow::KeepNow() {
  KillTimer(controls_.Form, kKeepTimer);
  keeper_.KeepNow(form_.Settings(), form_.Places());
}

// The frame's corner on the desktop with the logical size of its client
// area, as it stands when shown and neither minimised nor maximised; none
// otherwise. In logical pixels the size is the same on a monitor of any
// density.
std::optional<WindowPlace> MainWindow::ShownPlace() const {
  const HWND window = controls_.Form;
  if (window == nullptr || !IsWindowVisible(window) || IsIconic(window) || IsZoomed(window)) {
    return std::nullopt;
  }
  return FramePlace();
}

WindowPlace MainWindow::FramePlace() const {
  RECT frame{};
  GetWindowRect(controls_.Form, &frame);
  RECT client{};
  GetClientRect(controls_.Form, &client);
  return WindowPlace{frame.left, frame.top, WholeLogicalPixels(client.right, Ratio()),
                     WholeLogicalPixels(client.bottom, Ratio())};
}

void MainWindow::Say(const std::string& line) const {
  MessageBoxW(controls_.Form, ShownWideOf(line).c_str(), ShownWideOf(kCaption).c_str(),
              MB_OK | MB_ICONWARNING);
}

}  // namespace quivendel
