// The settings kept in HKEY_CURRENT_USER\Software\Quivendel, under wine in
// the tests' own prefix: the values where the registry's own tools find
// them, read back as written; and what the clock starts with from values
// that do not pass (a number or bytes where a text belongs, a text too
// long, with a character 0 inside, out of range): for each, the line the
// user is told, what the registry holds afterwards and what the copy set
// aside under Software\Quivendel\Unbrauchbar holds.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "form/kept_settings.h"
#include "form/kept_start.h"
#include "form/settings_keeper.h"
#include "picture/gdi/wide_text.h"
#include "support/kept_state.h"
#include "support/named_case.h"
#include "window/win32/registry_store.h"
// Last: windows.h defines many macros.
#include "window/win32/windows_api.h"

namespace quivendel {
namespace {

// The values of a key as "name: TYPE text", a number in decimal, bytes in
// hexadecimal.
using Values = std::map<std::string, std::string>;

std::wstring PathOf(const std::wstring& group) {
  return std::wstring(RegistryStore::kKey) + L"\\" + group;
}

Values ValuesOf(const std::wstring& group) {
  Values values;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, PathOf(group).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return values;
  }
  for (DWORD i = 0;; ++i) {
    wchar_t name[256];
    DWORD nameLength = 256;
    BYTE data[8192];
    DWORD bytes = sizeof data;
    DWORD type = 0;
    if (RegEnumValueW(key, i, name, &nameLength, nullptr, &type, data, &bytes) != ERROR_SUCCESS) {
      break;
    }
    std::string shown;
    if (type == REG_SZ) {
      shown = "SZ " + Utf8Of(std::wstring(reinterpret_cast<const wchar_t*>(data),
                                          bytes / sizeof(wchar_t) - 1));
      for (char& c : shown) c = c == '\0' ? '0' : c;  // a character 0 inside shows as "0"
    } else if (type == REG_DWORD) {
      shown = "DWORD " + std::to_string(*reinterpret_cast<const DWORD*>(data));
    } else {
      shown = "TYPE" + std::to_string(type);
      for (DWORD b = 0; b < bytes; ++b) {
        static constexpr char kHex[] = "0123456789abcdef";
        shown += (b == 0 ? " " : "");
        shown += kHex[data[b] >> 4];
        shown += kHex[data[b] & 15];
      }
    }
    values[Utf8Of(std::wstring(name, nameLength))] = shown;
  }
  RegCloseKey(key);
  return values;
}

void Put(const std::wstring& group, const wchar_t* name, DWORD type, const void* data,
         DWORD bytes) {
  ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, PathOf(group).c_str(), name, type, data, bytes),
            ERROR_SUCCESS);
}

void PutText(const std::wstring& group, const wchar_t* name, const std::wstring& text) {
  Put(group, name, REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

class RegistryStoreTest : public testing::Test {
 protected:
  void SetUp() override { Forget(); }
  void TearDown() override { Forget(); }

  static void Forget() { RegDeleteTreeW(HKEY_CURRENT_USER, RegistryStore::kKey); }
};

KeptState Changed() {
  return EveryValueChanged(SecondDialMode::Sternzeit);
}

TEST_F(RegistryStoreTest, NothingKeptGivesTheStartValues) {
  RegistryStore store;
  const KeptStart start = StartKeeping(store);
  EXPECT_EQ(start.State, KeptState{});
  EXPECT_EQ(start.Problem, std::nullopt);
  EXPECT_TRUE(start.MayWrite);
}

TEST_F(RegistryStoreTest, WrittenValuesStandInTheirGroupsAndReadBack) {
  RegistryStore store;
  ASSERT_EQ(store.Write(KeptTexts(Changed())), std::nullopt);
  const Values clock = ValuesOf(L"Uhr");
  EXPECT_EQ(clock.at("Grundzahl"), "SZ 60");
  EXPECT_EQ(clock.at("StundenTag"), "SZ 24");
  EXPECT_EQ(clock.at("Laenge"), "SZ -75");
  EXPECT_EQ(clock.at("Anzeige"), "SZ sternzeit");
  EXPECT_EQ(clock.at("ZweiteUhr"), "SZ false");
  EXPECT_EQ(ValuesOf(L"Fenster").at("X"), "SZ -1200");
  EXPECT_EQ(ValuesOf(L"Fenster").at("Hoehe"), "SZ 300");
  RegistryStore next;
  const KeptStart start = StartKeeping(next);
  EXPECT_EQ(start.State, Changed());
  EXPECT_EQ(start.Problem, std::nullopt);
}

// A write puts only the values it is given: another clock's stay.
TEST_F(RegistryStoreTest, AWriteLeavesTheOtherValues) {
  PutText(L"Uhr", L"Grundzahl", L"60");
  RegistryStore store;
  const std::vector<KeptText> changed{{"Uhr/StundenTag", "24"}};
  ASSERT_EQ(store.Write(changed), std::nullopt);
  EXPECT_EQ(ValuesOf(L"Uhr"), (Values{{"Grundzahl", "SZ 60"}, {"StundenTag", "SZ 24"}}));
}

// Columns: the value put beside a good StundenTag (and a whole place where
// the case is of the place); the words the line names it with; what the
// group holds afterwards. The copy holds both groups as they were.
struct BadValueCase {
  const char* Name;
  void (*Set)();
  const char* named;
  Values clockAfter;
  Values placeAfter;
};

void PutPlace() {
  PutText(L"Fenster", L"X", L"10");
  PutText(L"Fenster", L"Y", L"20");
  PutText(L"Fenster", L"Breite", L"700");
  PutText(L"Fenster", L"Hoehe", L"400");
}

const Values kPlace = {{"X", "SZ 10"}, {"Y", "SZ 20"}, {"Breite", "SZ 700"}, {"Hoehe", "SZ 400"}};

const BadValueCase kBadValues[] = {
    {"NumberForText",
     [] {
       const DWORD number = 60;
       Put(L"Uhr", L"Grundzahl", REG_DWORD, &number, sizeof number);
     },
     "Uhr/Grundzahl „(kein Text)“",
     {{"Grundzahl", "SZ 100"}, {"StundenTag", "SZ 24"}},
     {}},
    {"Binary",
     [] {
       const BYTE bytes[] = {0x77, 0x00, 0xff, 0x12};
       Put(L"Uhr", L"Anzeige", REG_BINARY, bytes, sizeof bytes);
     },
     "Uhr/Anzeige „(kein Text)“",
     {{"Anzeige", "SZ weltzeit"}, {"StundenTag", "SZ 24"}},
     {}},
    {"ACharacter0Inside",
     [] {
       const wchar_t text[] = L"60\0abc";
       Put(L"Uhr", L"Grundzahl", REG_SZ, text, sizeof text);
     },
     "Uhr/Grundzahl „(kein Text)“",
     {{"Grundzahl", "SZ 100"}, {"StundenTag", "SZ 24"}},
     {}},
    {"TooLong",
     [] { PutText(L"Uhr", L"Grundzahl", std::wstring(2000, L'7')); },
     "Uhr/Grundzahl „(zu lang)“",
     {{"Grundzahl", "SZ 100"}, {"StundenTag", "SZ 24"}},
     {}},
    {"OutOfRange",
     [] { PutText(L"Uhr", L"Grundzahl", L"250"); },
     "Uhr/Grundzahl „250“",
     {{"Grundzahl", "SZ 100"}, {"StundenTag", "SZ 24"}},
     {}},
    // Without all four parts there is no place: the bad part goes.
    {"APartOfThePlace",
     [] {
       PutPlace();
       const DWORD number = 10;
       Put(L"Fenster", L"X", REG_DWORD, &number, sizeof number);
     },
     "Fenster/X „(kein Text)“",
     {{"StundenTag", "SZ 24"}},
     {{"Y", "SZ 20"}, {"Breite", "SZ 700"}, {"Hoehe", "SZ 400"}}},
};

class RegistryBadValue : public RegistryStoreTest,
                         public testing::WithParamInterface<BadValueCase> {};

TEST_P(RegistryBadValue, IsCopiedAsideAndReplaced) {
  const BadValueCase& c = GetParam();
  PutText(L"Uhr", L"StundenTag", L"24");
  c.Set();
  const Values clockBefore = ValuesOf(L"Uhr");
  const Values placeBefore = ValuesOf(L"Fenster");
  RegistryStore store;
  const KeptStart start = StartKeeping(store);
  KeptState expected;
  expected.Settings.Tagstunden = "24";
  EXPECT_EQ(start.State, expected);
  EXPECT_EQ(
      start.Problem.value_or(""),
      "In der Registrierung unter „HKEY_CURRENT_USER\\Software\\Quivendel“ ist unbrauchbar: " +
          std::string(c.named) +
          "; dafür gelten die Vorgaben. Der alte Inhalt ist in "
          "„HKEY_CURRENT_USER\\Software\\Quivendel\\Unbrauchbar“ aufbewahrt.");
  EXPECT_TRUE(start.MayWrite);
  EXPECT_EQ(ValuesOf(L"Uhr"), c.clockAfter);
  EXPECT_EQ(ValuesOf(L"Fenster"), c.placeAfter);
  EXPECT_EQ(ValuesOf(L"Unbrauchbar\\Uhr"), clockBefore);
  EXPECT_EQ(ValuesOf(L"Unbrauchbar\\Fenster"), placeBefore);

  // From then on all is well, and written as usual.
  RegistryStore next;
  EXPECT_EQ(StartKeeping(next).Problem, std::nullopt);
  ASSERT_EQ(next.Write(KeptTexts(Changed())), std::nullopt);
  EXPECT_EQ(StartKeeping(next).State, Changed());
  EXPECT_EQ(ValuesOf(L"Unbrauchbar\\Uhr"), clockBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, RegistryBadValue, testing::ValuesIn(kBadValues),
                         [](const auto& info) { return std::string(info.param.Name); });

// A later bad value gets a copy of its own beside the earlier one.
TEST_F(RegistryStoreTest, AnEarlierCopyIsNeverWrittenOver) {
  PutText(L"Uhr", L"Grundzahl", L"250");
  RegistryStore first;
  StartKeeping(first);
  PutText(L"Uhr", L"Grundzahl", L"abc");
  RegistryStore second;
  const KeptStart start = StartKeeping(second);
  EXPECT_NE(start.Problem.value_or("").find("Quivendel\\Unbrauchbar-2“ aufbewahrt."),
            std::string::npos)
      << start.Problem.value_or("");
  EXPECT_EQ(ValuesOf(L"Unbrauchbar\\Uhr"), (Values{{"Grundzahl", "SZ 250"}}));
  EXPECT_EQ(ValuesOf(L"Unbrauchbar-2\\Uhr"), (Values{{"Grundzahl", "SZ abc"}}));
  EXPECT_EQ(ValuesOf(L"Uhr"), (Values{{"Grundzahl", "SZ 100"}}));
}

// The clock's group with a security descriptor that lets everyone do only
// `allowed` with it (and change the descriptor again).
void Allow(DWORD allowed) {
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, PathOf(L"Uhr").c_str(), 0, WRITE_DAC, &key),
            ERROR_SUCCESS);
  SECURITY_DESCRIPTOR descriptor;
  InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
  alignas(DWORD) BYTE aclBytes[256];
  auto* acl = reinterpret_cast<ACL*>(aclBytes);
  InitializeAcl(acl, sizeof aclBytes, ACL_REVISION);
  SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
  PSID everyone = nullptr;
  AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone);
  AddAccessAllowedAce(acl, ACL_REVISION, allowed | WRITE_DAC | READ_CONTROL, everyone);
  SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE);
  EXPECT_EQ(RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &descriptor), ERROR_SUCCESS);
  RegCloseKey(key);
  FreeSid(everyone);
}

// Columns: what everyone may do with the group, and what not; the words
// of the line; whether the start uses the group's value.
struct LeftAloneCase {
  const char* Name;
  DWORD allowed;
  DWORD denied;
  const char* says;
  bool valueUsed;
};

class RegistryLeftAlone : public RegistryStoreTest,
                          public testing::WithParamInterface<LeftAloneCase> {};

// A group that may not be read, or not be written: nothing copied, nothing
// written however much changes, and said so.
TEST_P(RegistryLeftAlone, IsNeitherCopiedNorWritten) {
  const LeftAloneCase& c = GetParam();
  PutText(L"Uhr", L"Grundzahl", L"60");
  Allow(c.allowed);
  HKEY probe = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, PathOf(L"Uhr").c_str(), 0, c.denied, &probe) ==
      ERROR_SUCCESS) {
    RegCloseKey(probe);
    Allow(KEY_ALL_ACCESS);
    GTEST_SKIP() << "this registry grants what a key's security denies";
  }
  RegistryStore store;
  const KeptStart start = StartKeeping(store);
  SettingsKeeper keeper(store, start, [](const std::string&) {});
  keeper.Finish(Changed().Settings, Changed().Places);
  Allow(KEY_ALL_ACCESS);
  EXPECT_FALSE(start.MayWrite);
  EXPECT_EQ(
      start.Problem.value_or(""),
      "Die Registrierung unter „HKEY_CURRENT_USER\\Software\\Quivendel“ " + std::string(c.says));
  EXPECT_EQ(start.State.Settings.Grundzahl, c.valueUsed ? "60" : "100");
  EXPECT_EQ(ValuesOf(L"Uhr"), (Values{{"Grundzahl", "SZ 60"}}));
  EXPECT_EQ(ValuesOf(L"Fenster"), Values{});
  EXPECT_EQ(ValuesOf(L"Unbrauchbar\\Uhr"), Values{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryLeftAlone,
    testing::Values(LeftAloneCase{"ReadOnly", KEY_READ, KEY_SET_VALUE,
                                  "ist schreibgeschützt; Änderungen werden in dieser Sitzung "
                                  "nicht gespeichert.",
                                  true},
                    LeftAloneCase{"Unreadable", KEY_SET_VALUE, KEY_QUERY_VALUE,
                                  "kann nicht gelesen werden (Zugriff verweigert); es gelten die "
                                  "Vorgaben, und die Einträge bleiben in dieser Sitzung "
                                  "unverändert.",
                                  false}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quivendel
