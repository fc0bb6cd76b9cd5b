// The settings kept in HKEY_CURRENT_USER\Software\Quivendel, under wine in
// the tests' own prefix: the values where the registry's own tools find
// them, read back as written, and values that do not pass (a number where
// a text belongs, a text too long, a text out of range) reported, replaced
// by the start values and left as they are for the rest of the run.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "form/kept_settings.h"
#include "support/kept_state.h"
#include "support/named_case.h"
#include "window/win32/registry_store.h"
// Last: windows.h defines many macros.
#include "window/win32/windows_api.h"

namespace quivendel {
namespace {

class RegistryStoreTest : public testing::Test {
 protected:
  void SetUp() override { Forget(); }
  void TearDown() override { Forget(); }

  static void Forget() { RegDeleteTreeW(HKEY_CURRENT_USER, RegistryStore::kKey); }

  static std::optional<std::wstring> Text(const wchar_t* key, const wchar_t* value) {
    wchar_t text[256] = {};
    DWORD bytes = sizeof text;
    const std::wstring path = std::wstring(RegistryStore::kKey) + L"\\" + key;
    if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), value, RRF_RT_REG_SZ, nullptr, text,
                     &bytes) != ERROR_SUCCESS) {
      return std::nullopt;
    }
    return std::wstring(text);
  }

  static void SetText(const wchar_t* key, const wchar_t* value, const std::wstring& text) {
    const std::wstring path = std::wstring(RegistryStore::kKey) + L"\\" + key;
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, path.c_str(), value, REG_SZ, text.c_str(),
                              static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
  }
};

KeptState Changed() {
  return EveryValueChanged(SecondDialMode::Sternzeit);
}

TEST_F(RegistryStoreTest, NothingKeptGivesTheStartValues) {
  RegistryStore store;
  const RegistryStore::Reading reading = store.Read();
  EXPECT_EQ(reading.State, KeptState{});
  EXPECT_EQ(reading.Problem, std::nullopt);
}

TEST_F(RegistryStoreTest, WrittenValuesStandInTheirGroupsAndReadBack) {
  RegistryStore store;
  ASSERT_EQ(store.Write(Changed()), std::nullopt);
  EXPECT_EQ(Text(L"Uhr", L"Grundzahl"), L"60");
  EXPECT_EQ(Text(L"Uhr", L"StundenTag"), L"24");
  EXPECT_EQ(Text(L"Uhr", L"Laenge"), L"-75");
  EXPECT_EQ(Text(L"Uhr", L"Anzeige"), L"sternzeit");
  EXPECT_EQ(Text(L"Uhr", L"ZweiteUhr"), L"false");
  EXPECT_EQ(Text(L"Fenster", L"X"), L"-1200");
  EXPECT_EQ(Text(L"Fenster", L"Hoehe"), L"300");
  RegistryStore next;
  const RegistryStore::Reading reading = next.Read();
  EXPECT_EQ(reading.State, Changed());
  EXPECT_EQ(reading.Problem, std::nullopt);
}

// name; the value set; the words the message must hold.
struct BadValueCase {
  const char* Name;
  void (*Set)();
  const char* Reported;
};

void NumberForText() {
  const DWORD number = 60;
  RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Quivendel\\Uhr", L"Grundzahl", REG_DWORD, &number,
                  sizeof number);
}

void TooLong() {
  const std::wstring text(2000, L'7');
  RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Quivendel\\Uhr", L"Grundzahl", REG_SZ,
                  text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

void OutOfRange() {
  const std::wstring text = L"250";
  RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Quivendel\\Uhr", L"Grundzahl", REG_SZ,
                  text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

const BadValueCase kBadValues[] = {
    {"NumberForText", NumberForText, "Uhr/Grundzahl „(kein Text)“"},
    {"TooLong", TooLong, "Uhr/Grundzahl „(zu lang)“"},
    {"OutOfRange", OutOfRange, "Uhr/Grundzahl „250“"},
};

class RegistryBadValue : public RegistryStoreTest,
                         public testing::WithParamInterface<BadValueCase> {};

TEST_P(RegistryBadValue, IsReportedAndLeftAsItIs) {
  SetText(L"Uhr", L"StundenTag", L"24");
  GetParam().Set();
  RegistryStore store;
  const RegistryStore::Reading reading = store.Read();
  KeptState expected;
  expected.Settings.Tagstunden = "24";
  EXPECT_EQ(reading.State, expected);
  ASSERT_TRUE(reading.Problem);
  EXPECT_NE(reading.Problem->find(GetParam().Reported), std::string::npos) << *reading.Problem;
  EXPECT_NE(reading.Problem->find("HKEY_CURRENT_USER\\Software\\Quivendel"), std::string::npos);
  // Nothing is written in this run, not even the good values.
  EXPECT_EQ(store.Write(Changed()), std::nullopt);
  EXPECT_EQ(Text(L"Uhr", L"StundenTag"), L"24");
  EXPECT_EQ(Text(L"Uhr", L"Anzeige"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Cases, RegistryBadValue, testing::ValuesIn(kBadValues));

}  // namespace
}  // namespace quivendel
