// The Windows window at the densities of common monitors, in the test's
// own process under wine and an X server: made at the system's dots per
// inch, then moved onto monitors of other densities as Windows moves it
// (WM_GETDPISCALEDSIZE, then WM_DPICHANGED with the frame it suggests),
// and back. At every density the client area keeps its logical size, the
// panel's font is 13 logical pixels high as MulDiv scales it, and every
// control lies within the client area, its caption whole inside its box,
// none on another, and the picture drawn at the density's ratio (its
// hub so many device pixels across); narrowed to the width of an 800 x 600 screen's window
// the radio buttons go below the fields rather than beyond the edge; back
// at the first density every control is where it was.
//
// With QUIVENDEL_DENSITY_DUMPS naming a folder, the layouts are written
// there, one file a density, "made-DPI.txt" for the window as made and
// "moved-FROM-TO.txt" for one moved; the wine test compares a window moved
// to a density with one made there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "form/design_scale.h"
#include "form/form_layout.h"
#include "form/kept_start.h"
#include "form/memory_store.h"
#include "picture/gdi/wide_text.h"
#include "window/win32/main_window.h"
// Last: windows.h defines many macros.
#include "window/win32/windows_api.h"

namespace quivendel {
namespace {

// The window's controls as the test reads them back from Windows.
struct Control {
  int Id = 0;
  std::string Kind;  // the window class
  std::string Text;
  RECT Box{};  // in the client area
  bool Shown = false;
  int FontHeight = 0;  // the font's cell height, negative: its character height
  int TextWidth = 0;   // of its text in its font
};

struct Layout {
  SIZE Client{};
  std::vector<Control> Controls;
};

std::string TextOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(std::max(GetWindowTextW(window, text.data(), length + 1), 0)));
  return Utf8Of(text);
}

std::string KindOf(HWND window) {
  wchar_t name[64] = {};
  const int length = GetClassNameW(window, name, 64);
  return Utf8Of(std::wstring_view(name, static_cast<std::size_t>(std::max(length, 0))));
}

Control Read(HWND control) {
  Control read;
  read.Id = GetDlgCtrlID(control);
  read.Kind = KindOf(control);
  read.Text = TextOf(control);
  GetWindowRect(control, &read.Box);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&read.Box), 2);
  read.Shown = (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0;
  const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  LOGFONTW described{};
  if (font != nullptr && GetObjectW(font, sizeof described, &described) != 0) {
    read.FontHeight = described.lfHeight;
    const HDC dc = GetDC(control);
    const HGDIOBJ before = SelectObject(dc, font);
    const std::wstring text = ShownWideOf(read.Text);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    read.TextWidth = size.cx;
    SelectObject(dc, before);
    ReleaseDC(control, dc);
  }
  return read;
}

BOOL CALLBACK AddControl(HWND control, LPARAM layout) {
  reinterpret_cast<Layout*>(layout)->Controls.push_back(Read(control));
  return TRUE;
}

Layout LayoutOf(HWND form) {
  Layout layout;
  RECT client{};
  GetClientRect(form, &client);
  layout.Client = {client.right, client.bottom};
  EnumChildWindows(form, AddControl, reinterpret_cast<LPARAM>(&layout));
  return layout;
}

bool IsPaintBox(const Control& c) {
  return c.Kind == "QuivendelPaintBox1";
}
bool IsRadioButton(const Control& c) {
  return c.Kind == "Button";
}
bool IsCaption(const Control& c) {
  return c.Kind == "Static";
}

// One line a control; the paint box's text, its readings, changes with the
// time and is left out.
std::string Described(const Layout& layout) {
  std::ostringstream out;
  out << "client " << layout.Client.cx << " x " << layout.Client.cy << "\n";
  for (const Control& c : layout.Controls) {
    out << c.Id << " " << c.Kind << " \"" << (IsPaintBox(c) ? "" : c.Text) << "\" " << c.Box.left
        << "," << c.Box.top << " " << c.Box.right - c.Box.left << " x " << c.Box.bottom - c.Box.top
        << (c.Shown ? " shown" : " hidden") << " font " << c.FontHeight << " text " << c.TextWidth
        << "\n";
  }
  return out.str();
}

void Dump(const Layout& layout, const std::string& name) {
  const char* folder = std::getenv("QUIVENDEL_DENSITY_DUMPS");
  if (folder == nullptr) return;
  std::ofstream(std::string(folder) + "\\" + name + ".txt") << Described(layout);
}

bool Meet(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// What every density must show: the fonts, every shown control within the
// client area and whole, none on another (the radio buttons' boxes meet by
// a pixel in the design), each caption before its field, the paint box
// above the panel.
void ExpectLaidOut(const Layout& layout, int dotsPerInch) {
  SCOPED_TRACE(Described(layout));
  const double ratio = RatioOfDotsPerInch(dotsPerInch);
  const int fontHeight = -MulDiv(kPanelFontPixels, dotsPerInch, kDesignDotsPerInch);
  // The radio button's circle and the gap after it, 16 logical pixels.
  const int glyph = ToDevicePixels(16, ratio);
  const RECT client{0, 0, layout.Client.cx, layout.Client.cy};
  int panelTop = layout.Client.cy;
  for (const Control& c : layout.Controls) {
    if (!c.Shown || IsPaintBox(c)) continue;
    panelTop = std::min(panelTop, static_cast<int>(c.Box.top));
    SCOPED_TRACE(c.Text + " " + c.Kind);
    EXPECT_GE(c.Box.left, client.left);
    EXPECT_LE(c.Box.right, client.right);
    EXPECT_LE(c.Box.bottom, client.bottom);
    const int height = c.Box.bottom - c.Box.top;
    const int width = c.Box.right - c.Box.left;
    if (IsCaption(c) || IsRadioButton(c) || c.Kind == "Edit") {
      EXPECT_EQ(c.FontHeight, fontHeight);
      EXPECT_LE(-c.FontHeight, height);
    }
    if (IsCaption(c)) {
      EXPECT_LE(c.TextWidth, width);
    }
    if (IsRadioButton(c)) {
      EXPECT_LE(glyph + c.TextWidth, width);
    }
  }
  for (std::size_t i = 0; i < layout.Controls.size(); ++i) {
    const Control& a = layout.Controls[i];
    if (!a.Shown) continue;
    if (IsPaintBox(a)) {
      // Above the panel of one, two or three rows.
      EXPECT_EQ(a.Box.top, 0);
      EXPECT_EQ(a.Box.right - a.Box.left, layout.Client.cx);
      EXPECT_LE(a.Box.bottom, panelTop);
      const int panel = layout.Client.cy - a.Box.bottom;
      EXPECT_TRUE(panel == ToDevicePixels(kPanelHeight, ratio) ||
                  panel == ToDevicePixels(2 * kPanelHeight, ratio) ||
                  panel == ToDevicePixels(3 * kPanelHeight, ratio))
          << panel;
      continue;
    }
    for (std::size_t j = i + 1; j < layout.Controls.size(); ++j) {
      const Control& b = layout.Controls[j];
      if (!b.Shown || IsPaintBox(b) || (IsRadioButton(a) && IsRadioButton(b))) continue;
      EXPECT_FALSE(Meet(a.Box, b.Box))
          << a.Text << " " << a.Kind << " and " << b.Text << " " << b.Kind;
    }
  }
}

// The controls with the same boxes, fonts and texts.
void ExpectSameControls(const Layout& a, const Layout& b) {
  EXPECT_EQ(Described(a), Described(b));
}

// The one window of the test's process (a window class is registered once
// in a process).
class Density : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    store_ = new MemoryStore;
    const KeptStart kept = StartKeeping(*store_);
    window_ = new MainWindow(*store_, kept, 0);
    ASSERT_TRUE(window_->Create(SW_SHOWNOACTIVATE));
    EnumThreadWindows(GetCurrentThreadId(), FindForm, 0);
    ASSERT_NE(form_, nullptr);
    systemDotsPerInch_ = static_cast<int>(GetDpiForWindow(form_));
  }

  static void TearDownTestSuite() {
    delete window_;
    delete store_;
  }

  static BOOL CALLBACK FindForm(HWND window, LPARAM) {
    if (KindOf(window) != "QuivendelForm1") return TRUE;
    form_ = window;
    return FALSE;
  }

  // As Windows moves a window onto a monitor of other dots per inch: it
  // asks the window for its size there, then tells it the new density
  // with the frame at that size.
  static void MoveToDensity(int dotsPerInch) {
    SIZE size{};
    const WPARAM density = MAKEWPARAM(dotsPerInch, dotsPerInch);
    ASSERT_TRUE(SendMessageW(form_, WM_GETDPISCALEDSIZE, static_cast<WPARAM>(dotsPerInch),
                             reinterpret_cast<LPARAM>(&size)));
    RECT frame{};
    GetWindowRect(form_, &frame);
    RECT suggested{frame.left, frame.top, frame.left + size.cx, frame.top + size.cy};
    SendMessageW(form_, WM_DPICHANGED, density, reinterpret_cast<LPARAM>(&suggested));
  }

  static void SetClientSize(int width, int height) {
    RECT frame{0, 0, width, height};
    AdjustWindowRectExForDpi(&frame, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, TRUE, 0,
                             GetDpiForWindow(form_));
    SetWindowPos(form_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  static MemoryStore* store_;
  static MainWindow* window_;
  static HWND form_;
  static int systemDotsPerInch_;
};

MemoryStore* Density::store_ = nullptr;
MainWindow* Density::window_ = nullptr;
HWND Density::form_ = nullptr;
int Density::systemDotsPerInch_ = kDesignDotsPerInch;

HWND PaintBoxOf(HWND form) {
  HWND found = nullptr;
  EnumChildWindows(
      form,
      [](HWND child, LPARAM out) {
        if (KindOf(child) != "QuivendelPaintBox1") return TRUE;
        *reinterpret_cast<HWND*>(out) = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// The first dial's hub as the paint box shows it, painted now: across its
// middle, in eight directions, the run of blue device pixels through it;
// the shortest, where no hand lengthens it, is the hub's width with its
// outline.
int HubWidthShown(HWND form) {
  const HWND box = PaintBoxOf(form);
  if (box == nullptr) return 0;
  RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  RECT client{};
  GetClientRect(box, &client);
  const HDC dc = GetDC(box);
  const auto blue = [dc, &client](int x, int y) {
    if (x < 0 || y < 0 || x >= client.right || y >= client.bottom) return false;
    const COLORREF c = GetPixel(dc, x, y);
    return GetRValue(c) < 160 && GetGValue(c) < 160 && GetBValue(c) > 200;
  };
  // The dial's middle: a quarter of the width, half the height.
  const double cx = client.right / 4.0;
  const double cy = client.bottom / 2.0;
  int shortest = client.right;
  for (int k = 0; k < 8; ++k) {
    const double angle = k * 3.14159265358979 / 8;
    int run = 0;
    for (const int side : {1, -1}) {
      for (int t = 0; t < client.right; ++t) {
        const int x = static_cast<int>(std::floor(cx + side * t * std::cos(angle)));
        const int y = static_cast<int>(std::floor(cy + side * t * std::sin(angle)));
        if (!blue(x, y)) break;
        ++run;
      }
    }
    shortest = std::min(shortest, run);
  }
  ReleaseDC(box, dc);
  return shortest;
}

// The hub's width shown at each density: a picture drawn at the density's
// ratio has a hub that many times as wide as at 96 dots per inch, give or
// take its outline, a logical pixel wide, which GDI's scaled pen draws
// half outside the hub's box, and a device pixel of rounding each side. A
// picture drawn at ratio 1 in the larger paint box would keep the hub of
// 96 dots per inch.
void ExpectPicturesAtTheirRatios(const std::vector<std::pair<int, int>>& hubWidths) {
  int atDesign = 0;
  for (const auto& [dotsPerInch, width] : hubWidths) {
    if (dotsPerInch == kDesignDotsPerInch) atDesign = width;
  }
  ASSERT_GT(atDesign, 0) << "no hub shown at 96 dpi";
  for (const auto& [dotsPerInch, width] : hubWidths) {
    const double ratio = RatioOfDotsPerInch(dotsPerInch);
    SCOPED_TRACE("the hub at " + std::to_string(dotsPerInch) + " dpi");
    EXPECT_GE(width, atDesign * ratio - 1.5);
    EXPECT_LE(width, (atDesign + 1) * ratio + 1.5);
  }
}

// The design's client area: the paint box above a panel of one row.
SIZE DesignClient(int dotsPerInch) {
  const double ratio = RatioOfDotsPerInch(dotsPerInch);
  return {ToDevicePixels(kPaintBoxWidth, ratio),
          ToDevicePixels(kPaintBoxHeight + kPanelHeight, ratio)};
}

TEST_F(Density, MadeAtTheSystemsDensityAndMovedToOthersAndBack) {
  const int system = systemDotsPerInch_;
  const Layout made = LayoutOf(form_);
  Dump(made, "made-" + std::to_string(system));
  EXPECT_EQ(made.Client.cx, DesignClient(system).cx);
  EXPECT_EQ(made.Client.cy, DesignClient(system).cy);
  ExpectLaidOut(made, system);
  std::vector<std::pair<int, int>> hubWidths{{system, HubWidthShown(form_)}};
  for (const int dotsPerInch : {96, 120, 144, 168, 192, 240}) {
    if (dotsPerInch == system) continue;
    SCOPED_TRACE(dotsPerInch);
    MoveToDensity(dotsPerInch);
    const Layout moved = LayoutOf(form_);
    Dump(moved, "moved-" + std::to_string(system) + "-" + std::to_string(dotsPerInch));
    EXPECT_EQ(moved.Client.cx, DesignClient(dotsPerInch).cx);
    EXPECT_EQ(moved.Client.cy, DesignClient(dotsPerInch).cy);
    ExpectLaidOut(moved, dotsPerInch);
    hubWidths.emplace_back(dotsPerInch, HubWidthShown(form_));
    MoveToDensity(system);
    ExpectSameControls(LayoutOf(form_), made);
    hubWidths.emplace_back(system, HubWidthShown(form_));
  }
  ExpectPicturesAtTheirRatios(hubWidths);
}

// The width of the window on an 800 x 600 screen, 776 logical pixels: the
// radio buttons in a row below the fields, Sternzeit shown whole; moved to
// another density the window keeps that, and at its first it is as it was.
TEST_F(Density, ANarrowWindowHasThePanelInRowsAtEveryDensity) {
  const int system = systemDotsPerInch_;
  const double ratio = RatioOfDotsPerInch(system);
  SetClientSize(ToDevicePixels(776, ratio), ToDevicePixels(536, ratio));
  const Layout narrow = LayoutOf(form_);
  for (const int dotsPerInch : {system, 96, 192}) {
    SCOPED_TRACE(dotsPerInch);
    MoveToDensity(dotsPerInch);
    const Layout moved = LayoutOf(form_);
    ExpectLaidOut(moved, dotsPerInch);
    const Control* sternzeit = nullptr;
    const Control* grundzahl = nullptr;
    for (const Control& c : moved.Controls) {
      if (c.Text == "Sternzeit") sternzeit = &c;
      if (c.Kind == "Edit" && grundzahl == nullptr) grundzahl = &c;
    }
    ASSERT_NE(sternzeit, nullptr);
    ASSERT_NE(grundzahl, nullptr);
    EXPECT_TRUE(sternzeit->Shown);
    EXPECT_GE(sternzeit->Box.top, grundzahl->Box.bottom);
  }
  MoveToDensity(system);
  ExpectSameControls(LayoutOf(form_), narrow);
}

}  // namespace
}  // namespace quivendel
