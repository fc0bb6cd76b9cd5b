#include "window/win32/registry_store.h"

#include <string_view>
#include <vector>

#include "picture/gdi/wide_text.h"
// Last: windows.h defines many macros.
#include "window/win32/windows_api.h"

namespace quivendel {
namespace {

// A kept text's key as the registry's key and value names.
struct RegistryName {
  std::wstring Key;
  std::wstring Value;
};

RegistryName NameOf(std::string_view key) {
  const std::size_t slash = key.find('/');
  const std::wstring group = ShownWideOf(key.substr(0, slash));
  const std::wstring value = ShownWideOf(key.substr(slash + 1));
  return {std::wstring(RegistryStore::kKey) + L"\\" + group, value};
}

// Longer texts than any kept value are not read: they do not pass.
constexpr DWORD kMostBytes = 1024;
constexpr const char* kTooLong = "(zu lang)";
constexpr const char* kNoText = "(kein Text)";

// The text of a value; none when it is not there.
std::optional<std::string> ValueText(std::string_view key) {
  const RegistryName name = NameOf(key);
  DWORD type = 0;
  DWORD bytes = 0;
  LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, name.Key.c_str(), name.Value.c_str(), RRF_RT_ANY,
                                &type, nullptr, &bytes);
  if (status == ERROR_FILE_NOT_FOUND || status == ERROR_PATH_NOT_FOUND) return std::nullopt;
  if (status != ERROR_SUCCESS || type != REG_SZ) return std::string(kNoText);
  if (bytes > kMostBytes) return std::string(kTooLong);
  std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1, L'\0');
  bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  status = RegGetValueW(HKEY_CURRENT_USER, name.Key.c_str(), name.Value.c_str(), RRF_RT_REG_SZ,
                        nullptr, text.data(), &bytes);
  if (status != ERROR_SUCCESS) return std::string(kNoText);
  return Utf8Of(text.data());
}

bool WriteValue(const KeptText& kept) {
  const RegistryName name = NameOf(kept.Key);
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, name.Key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                      &key, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const std::wstring text = ShownWideOf(kept.Text);
  const LSTATUS status = RegSetValueExW(key, name.Value.c_str(), 0, REG_SZ,
                                        reinterpret_cast<const BYTE*>(text.c_str()),
                                        static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

const std::string kWhere = "„HKEY_CURRENT_USER\\Software\\Quivendel“";

}  // namespace

KeptStore::Reading RegistryStore::Read() {
  const ReadBack back = ReadKeptTexts(ValueText);
  Reading reading{back.State, UnusableText(back, "In der Registrierung unter " + kWhere,
                                           "die Einträge bleiben")};
  if (reading.Problem) mayWrite_ = false;
  return reading;
}

std::optional<std::string> RegistryStore::Write(const KeptState& state) {
  if (!mayWrite_) return std::nullopt;
  for (const KeptText& kept : KeptTexts(state)) {
    if (!WriteValue(kept)) {
      mayWrite_ = false;
      return "Die Einstellungen können nicht in der Registrierung unter " + kWhere +
             " gespeichert werden; Änderungen werden in dieser Sitzung nicht gespeichert.";
    }
  }
  return std::nullopt;
}

}  // namespace quivendel
