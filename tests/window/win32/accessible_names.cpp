// The test's look at the clock's window as a screen reader finds it
// through Microsoft Active Accessibility, the system's object of each
// standard control: one line for each child control, "role | name |
// value", in the order of the window's children.
//
//   accessible_names OUT_FILE
//
// Exits 0 when it found the window, 1 when it did not within 30 s.
#include <fstream>
#include <string>

#include "picture/gdi/wide_text.h"
// Last: windows.h defines many macros.
#include "picture/gdi/gdi_api.h"
// After windows.h.
#include <oleacc.h>

namespace {

// IAccessible's interface id, {618736E0-3C3D-11CF-810C-00AA00389B71}
// (mingw-w64's IID_IAccessible is not the one wine's oleacc answers to).
constexpr GUID kAccessible{
    0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

std::string Text(BSTR text) {
  if (text == nullptr) return {};
  std::string utf8 = quivendel::Utf8Of(std::wstring_view(text, SysStringLen(text)));
  SysFreeString(text);
  return utf8;
}

std::string RoleName(const VARIANT& role) {
  if (role.vt != VT_I4) return "?";
  wchar_t name[128] = {};
  const UINT length = GetRoleTextW(static_cast<DWORD>(role.lVal), name, 128);
  return quivendel::Utf8Of(std::wstring_view(name, length));
}

BOOL CALLBACK Describe(HWND child, LPARAM out) {
  IAccessible* accessible = nullptr;
  // The system's own object for a standard control, as a screen reader
  // gets it for a window that answers WM_GETOBJECT with nothing of its own.
  const HRESULT got = CreateStdAccessibleObject(child, static_cast<LONG>(OBJID_CLIENT), kAccessible,
                                                reinterpret_cast<void**>(&accessible));
  if (got != S_OK || accessible == nullptr) {
    *reinterpret_cast<std::ofstream*>(out)
        << "(no object: " << std::hex << got << std::dec << ")\n";
    return TRUE;
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  BSTR value = nullptr;
  VARIANT role{};
  accessible->get_accName(self, &name);
  accessible->get_accValue(self, &value);
  accessible->get_accRole(self, &role);
  *reinterpret_cast<std::ofstream*>(out)
      << RoleName(role) << " | " << Text(name) << " | " << Text(value) << "\n";
  accessible->Release();
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 2;
  CoInitialize(nullptr);
  HWND window = nullptr;
  for (int attempt = 0; attempt < 300 && window == nullptr; ++attempt) {
    window = FindWindowW(L"QuivendelForm1", nullptr);
    if (window == nullptr) Sleep(100);
  }
  if (window == nullptr) return 1;
  std::ofstream out(argv[1], std::ios::binary);
  EnumChildWindows(window, Describe, reinterpret_cast<LPARAM>(&out));
  CoUninitialize();
  return 0;
}
