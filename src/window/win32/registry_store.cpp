/*
 * Stores the kept texts as string values under the current user's registry key, one subkey per
 * group. Each kept key is split by NameOf, and ValueText, WriteValue and Remove all use that
 * mapping, so a text is found where it was written. Look gathers the texts, while SetAside copies
 * whole groups and Clear deletes them, both going by the groups that KeptKeys() names. The object
 * keeps no state between calls, and registry handles are closed in the function that opened them.
 */
#include "window/win32/registry_store.h"

#include <set>
#include <string_view>
#include <vector>

#include "picture/gdi/wide_text.h"
// Last: windows.h defines many macros.
#include "window/win32/windows_api.h"

namespace quivendel {
namespace {

std::wstring KeyOf(std::string_view group) {
  return std::wstring(RegistryStore::kKey) + L"\\" + ShownWideOf(group);
}

// A kept text's key as the registry's key and value names.
struct RegistryName {
  std::wstring Key;
  std::wstring Value;
};

RegistryName NameOf(std::string_view key) {
  const std::size_t slash = key.find('/');
  // Without a slash, find gives npos: the first substr takes the whole key, and npos + 1 wraps to
  // 0, so group and value both get the whole key.
  return {KeyOf(key.substr(0, slash)), ShownWideOf(key.substr(slash + 1))};
}

// The groups the kept keys stand in: "Uhr", "Fenster".
std::set<std::string> Groups() {
  std::set<std::string> groups;
  for (const std::string& key : KeptKeys()) groups.insert(key.substr(0, key.find('/')));
  return groups;
}

// Longer texts than any kept value are not read: they do not pass.
constexpr DWORD kMostBytes = 1024;
constexpr const char* kTooLong = "(zu lang)";
constexpr const char* kNoText = "(kein Text)";

// Status is either success or ERROR_ACCESS_DENIED; the other failures become a word in brackets
// or, for a missing value, no text.
struct ValueRead {
  LSTATUS Status = ERROR_SUCCESS;
  std::optional<std::string> Text;  // none when the value is not there
};

// The text of a value: a text value whole, without a character 0 inside.
ValueRead ValueText(std::string_view key) {
  const RegistryName name = NameOf(key);
  DWORD type = 0;
  DWORD bytes = 0;
  // Asked with no buffer, Windows gives only type and size; RRF_RT_ANY lets a number through, so
  // that its type can be told.
  LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, name.Key.c_str(), name.Value.c_str(), RRF_RT_ANY,
                                &type, nullptr, &bytes);
  if (status == ERROR_FILE_NOT_FOUND || status == ERROR_PATH_NOT_FOUND) return {};
  if (status == ERROR_ACCESS_DENIED) return {status, std::nullopt};
  if (status != ERROR_SUCCESS || type != REG_SZ) return {ERROR_SUCCESS, kNoText};
  if (bytes > kMostBytes) return {ERROR_SUCCESS, kTooLong};
  // One character more than the size needs also rounds up an odd byte count: 13 bytes give 7
  // characters, so 14 bytes are offered.
  std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1, L'\0');
  bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  status = RegGetValueW(HKEY_CURRENT_USER, name.Key.c_str(), name.Value.c_str(), RRF_RT_REG_SZ,
                        nullptr, text.data(), &bytes);
  if (status == ERROR_ACCESS_DENIED) return {status, std::nullopt};
  // The value may have changed since its size was asked; one that no longer fits or is no longer
  // text ends here.
  if (status != ERROR_SUCCESS) return {ERROR_SUCCESS, kNoText};
  // bytes now counts what was written, with the terminator: "24" comes as 6 bytes, 3 characters,
  // and is cut to 2.
  std::wstring_view read(text.data(), bytes / sizeof(wchar_t));
  while (!read.empty() && read.back() == L'\0') read.remove_suffix(1);
  if (read.find(L'\0') != std::wstring_view::npos) return {ERROR_SUCCESS, kNoText};
  return {ERROR_SUCCESS, Utf8Of(read)};
}

// Whether a group that is there may not be written to.
bool Protected(const std::wstring& key) {
  HKEY opened = nullptr;
  // Opening for KEY_SET_VALUE tests the right without writing; a missing group fails with another
  // status and does not count as protected.
  const LSTATUS status = RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_SET_VALUE, &opened);
  if (status == ERROR_SUCCESS) RegCloseKey(opened);
  return status == ERROR_ACCESS_DENIED;
}

bool WriteValue(const KeptText& kept) {
  const RegistryName name = NameOf(kept.Key);
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, name.Key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                      &key, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const std::wstring text = ShownWideOf(kept.Text);
  // The size is in bytes and includes the terminator: "24" takes (2 + 1) * 2 = 6.
  const LSTATUS status = RegSetValueExW(key, name.Value.c_str(), 0, REG_SZ,
                                        reinterpret_cast<const BYTE*>(text.c_str()),
                                        static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

bool Gone(LSTATUS status) {
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND ||
         status == ERROR_PATH_NOT_FOUND;
}

// Each group that is there copied, values and all, under `copy`.
bool CopyGroups(HKEY copy) {
  for (const std::string& group : Groups()) {
    HKEY source = nullptr;
    const LSTATUS opened =
        RegOpenKeyExW(HKEY_CURRENT_USER, KeyOf(group).c_str(), 0, KEY_READ, &source);
    if (opened == ERROR_FILE_NOT_FOUND) continue;
    if (opened != ERROR_SUCCESS) return false;
    HKEY target = nullptr;
    LSTATUS status = RegCreateKeyExW(copy, ShownWideOf(group).c_str(), 0, nullptr, 0,
                                     KEY_ALL_ACCESS, nullptr, &target, nullptr);
    if (status == ERROR_SUCCESS) {
      status = RegCopyTreeW(source, nullptr, target);
      RegCloseKey(target);
    }
    RegCloseKey(source);
    if (status != ERROR_SUCCESS) return false;
  }
  return true;
}

const std::string kWhere = "„HKEY_CURRENT_USER\\Software\\Quivendel“";

}  // namespace

KeptStore::Naming RegistryStore::Names() const {
  return {"Die Registrierung unter " + kWhere, "In der Registrierung unter " + kWhere,
          "die Einträge bleiben"};
}

KeptStore::Found RegistryStore::Look() {
  Found found;
  for (const std::string& key : KeptKeys()) {
    ValueRead read = ValueText(key);
    // One denied value discards the texts already gathered, so the caller does not get part of
    // them as if it were the whole.
    if (read.Status == ERROR_ACCESS_DENIED) {
      found.Texts.clear();
      found.Unreadable = "kann nicht gelesen werden (Zugriff verweigert)";
      return found;
    }
    if (read.Text) found.Texts[key] = std::move(*read.Text);
  }
  for (const std::string& group : Groups()) {
    if (Protected(KeyOf(group))) found.ReadOnly = "ist schreibgeschützt";
  }
  return found;
}

// Under the first name no key has: a key that is made new is this copy's.
std::optional<std::string> RegistryStore::SetAside() {
  for (int number = 1; number <= kMostSetAside; ++number) {
    const std::string name = SetAsideName(kSetAside, number);
    const std::wstring path = KeyOf(name);
    HKEY copy = nullptr;
    DWORD made = 0;
    // Creating the key and learning whether it is new is one call, so two running clocks cannot
    // both take the same name.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &copy, &made) != ERROR_SUCCESS) {
      return std::nullopt;
    }
    if (made != REG_CREATED_NEW_KEY) {
      RegCloseKey(copy);
      continue;
    }
    const bool copied = CopyGroups(copy);
    RegCloseKey(copy);
    if (!copied) {
      RegDeleteTreeW(HKEY_CURRENT_USER, path.c_str());
      RegDeleteKeyW(HKEY_CURRENT_USER, path.c_str());
      return std::nullopt;
    }
    return "„HKEY_CURRENT_USER\\Software\\Quivendel\\" + name + "“";
  }
  return std::nullopt;
}

bool RegistryStore::Clear() {
  bool cleared = true;
  for (const std::string& group : Groups()) {
    // The deletion stands left of &&, so that it runs for every group even after one has failed.
    cleared = Gone(RegDeleteTreeW(HKEY_CURRENT_USER, KeyOf(group).c_str())) && cleared;
  }
  return cleared;
}

bool RegistryStore::Remove(std::span<const std::string> keys) {
  bool removed = true;
  for (const std::string& key : keys) {
    const RegistryName name = NameOf(key);
    removed = Gone(RegDeleteKeyValueW(HKEY_CURRENT_USER, name.Key.c_str(), name.Value.c_str())) &&
              removed;
  }
  return removed;
}

// Stops at the first failure, and the values written before it stay; no text means success.
std::optional<std::string> RegistryStore::Write(std::span<const KeptText> texts) {
  for (const KeptText& kept : texts) {
    if (!WriteValue(kept)) {
      return "Die Einstellungen können nicht in der Registrierung unter " + kWhere +
             " gespeichert werden; Änderungen werden in dieser Sitzung nicht gespeichert.";
    }
  }
  return std::nullopt;
}

}  // namespace quivendel
