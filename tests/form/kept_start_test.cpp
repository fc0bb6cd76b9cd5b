// What the clock starts with from a store that holds good values, bad ones,
// or that cannot be used: the state, the one line the user is told, whether
// anything may be written in the run, and, for each kind, what the store
// holds afterwards and what the copy set aside holds.
#include "form/kept_start.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "memory_store.h"
#include "support/named_case.h"

namespace quivendel {
namespace {

using Texts = MemoryStore::Texts;

// Four keys that pass together, since a place counts only when all four numbers are there. The
// texts below are built from this one as the program initialises its globals, in the order they
// are defined, so it has to stand above them.
const Texts kPlace = {
    {"Fenster/X", "10"}, {"Fenster/Y", "20"}, {"Fenster/Breite", "700"}, {"Fenster/Hoehe", "400"}};

// The texts with some of them given others, or more of them.
Texts With(Texts texts, const Texts& others) {
  // Assignment through the key replaces a text already there and adds one that is missing; insert
  // would keep the old one. For kPlacePart, "Fenster/X" goes from "10" to "12.5" while
  // "Uhr/Anzeige" is added. The map came in by value, so kPlace itself stays as it is.
  for (const auto& [key, text] : others) texts[key] = text;
  return texts;
}

// Columns: what the store holds and what is wrong with it as a whole; what
// the clock then shows (Grundzahl, whether the kept place is used); the
// line it says (empty: none); whether it writes in this run; what the store
// holds afterwards; what each copy set aside holds.
struct StartCase {
  // Becomes the last part of the test's name, so it must be unique among the rows and made of
  // letters, digits or underscores only.
  const char* Name;
  Texts held;
  // When set, MemoryStore's Look hands over no texts, whatever is held. The text is the end of a
  // sentence that the store's name begins: "Der Speicher „m“" and then "ist beschädigt (…)".
  std::optional<std::string> damage;
  // Withholds the texts as damage does, but the outcome differs: a damaged store is copied and
  // emptied, while an unreadable one keeps its content and no copy is made.
  std::optional<std::string> unreadable;
  // The texts are still handed over, so good values are used; what falls away is the copy, the
  // correction and every later write.
  std::optional<std::string> readOnly;
  // SetAside then gives no name and records nothing. Without a copy the old content must not be
  // touched, so the store has to stay as it was.
  bool copyFails;
  // Takes effect after the copy is made: the copy exists, yet what is held and its damage remain.
  bool clearFails;
  const char* grundzahl;
  // Only whether there is a place is compared, not its four numbers.
  bool placeUsed;
  const char* says;
  // Wherever this is false, heldAfter equals held: a run that may not write must not have changed
  // the store while starting either.
  bool mayWrite;
  Texts heldAfter;
  // Each copy is the content before any correction, so OutOfRange's copy still has "250" where the
  // store now has "100".
  std::vector<Texts> copies;
};

class StartFrom : public testing::TestWithParam<StartCase> {};

// Sets up a fresh store from the row, starts once from it, then checks both sides: the state,
// sentence and permission that come back, and the content and copies left in the store.
TEST_P(StartFrom, UsesWhatPassesAndSetsAsideWhatDoesNot) {
  const StartCase& c = GetParam();
  MemoryStore store;
  store.Held = c.held;
  store.Damage = c.damage;
  store.Unreadable = c.unreadable;
  store.ReadOnly = c.readOnly;
  store.CopyFails = c.copyFails;
  store.ClearFails = c.clearFails;
  // Everything the store is to answer must be set before this call, because looking, copying and
  // correcting all happen within it.
  const KeptStart start = StartKeeping(store);
  EXPECT_EQ(start.State.Settings.Grundzahl, c.grundzahl);
  EXPECT_EQ(start.State.Places.Normal.has_value(), c.placeUsed);
  EXPECT_EQ(start.Problem.value_or(""), c.says);
  EXPECT_EQ(start.MayWrite, c.mayWrite);
  // Whole maps are compared, so a key too many fails as well: the empty store must stay empty,
  // with no start values written for keys it never had.
  EXPECT_EQ(store.Held, c.heldAfter);
  EXPECT_EQ(store.Copies, c.copies);
}

// Both values differ from the start values ("100" and "weltzeit"), so a wrongful fall back to
// those would show.
const Texts kGood = With(kPlace, {{"Uhr/Grundzahl", "60"}, {"Uhr/Anzeige", "sternzeit"}});
const Texts kOutOfRange = {{"Uhr/Grundzahl", "250"}, {"Uhr/StundenTag", "24"}};
// The bad text is no part of the place, so the place is still used and only Grundzahl falls back.
const Texts kWrongType = With(kPlace, {{"Uhr/Grundzahl", "(kein Text)"}});
const Texts kPlacePart = With(kPlace, {{"Fenster/X", "12.5"}, {"Uhr/Anzeige", "sternzeit"}});
const Texts kTwoBad = {{"Uhr/Anzeige", "utc"}, {"Uhr/ZweiteUhr", "ja"}, {"Uhr/Grundzahl", "60"}};
// The value itself would pass; the row sets the damage separately. That the clock still shows
// "100" proves nothing is taken from a damaged store.
const Texts kDamaged = {{"Uhr/Grundzahl", "60"}};
const std::string kBroken = "ist beschädigt (Zeile 1 ist keine Einstellung)";
const std::string kDenied = "kann nicht gelesen werden (Zugriff verweigert)";
const std::string kProtected = "ist schreibgeschützt";

// The rows are filled by position: after the held texts come damage, unreadable and read-only,
// then the copy's and the clearing's failure. In CopiedButNotEmptied the copy succeeds and the
// clearing does not, so kDamaged is expected twice, in the store and in the copy, and writing is
// off.
INSTANTIATE_TEST_SUITE_P(
    Stores, StartFrom,
    testing::Values(
        StartCase{"Good", kGood, {}, {}, {}, false, false, "60", true, "", true, kGood, {}},
        StartCase{"Empty", {}, {}, {}, {}, false, false, "100", false, "", true, {}, {}},
        StartCase{"OutOfRange",
                  kOutOfRange,
                  {},
                  {},
                  {},
                  false,
                  false,
                  "100",
                  false,
                  "Im Speicher „m“ ist unbrauchbar: Uhr/Grundzahl „250“; dafür gelten die "
                  "Vorgaben. Der alte Inhalt ist in „m.unbrauchbar“ aufbewahrt.",
                  true,
                  {{"Uhr/Grundzahl", "100"}, {"Uhr/StundenTag", "24"}},
                  {kOutOfRange}},
        StartCase{"WrongType",
                  kWrongType,
                  {},
                  {},
                  {},
                  false,
                  false,
                  "100",
                  true,
                  "Im Speicher „m“ ist unbrauchbar: Uhr/Grundzahl „(kein Text)“; dafür gelten "
                  "die Vorgaben. Der alte Inhalt ist in „m.unbrauchbar“ aufbewahrt.",
                  true,
                  With(kPlace, {{"Uhr/Grundzahl", "100"}}),
                  {kWrongType}},
        // Without all four parts there is no place: the bad part goes.
        StartCase{"APartOfThePlace",
                  kPlacePart,
                  {},
                  {},
                  {},
                  false,
                  false,
                  "100",
                  false,
                  "Im Speicher „m“ ist unbrauchbar: Fenster/X „12.5“; dafür gelten die "
                  "Vorgaben. Der alte Inhalt ist in „m.unbrauchbar“ aufbewahrt.",
                  true,
                  {{"Fenster/Y", "20"},
                   {"Fenster/Breite", "700"},
                   {"Fenster/Hoehe", "400"},
                   {"Uhr/Anzeige", "sternzeit"}},
                  {kPlacePart}},
        StartCase{"TwoBadOneGood",
                  kTwoBad,
                  {},
                  {},
                  {},
                  false,
                  false,
                  "60",
                  false,
                  "Im Speicher „m“ sind unbrauchbar: Uhr/Anzeige „utc“, Uhr/ZweiteUhr „ja“; "
                  "dafür gelten die Vorgaben. Der alte Inhalt ist in „m.unbrauchbar“ "
                  "aufbewahrt.",
                  true,
                  {{"Uhr/Anzeige", "weltzeit"}, {"Uhr/ZweiteUhr", "true"}, {"Uhr/Grundzahl", "60"}},
                  {kTwoBad}},
        StartCase{"Damaged",
                  kDamaged,
                  kBroken,
                  {},
                  {},
                  false,
                  false,
                  "100",
                  false,
                  "Der Speicher „m“ ist beschädigt (Zeile 1 ist keine Einstellung); es gelten "
                  "die Vorgaben. Der alte Inhalt ist in „m.unbrauchbar“ aufbewahrt.",
                  true,
                  {},
                  {kDamaged}},
        StartCase{"Unreadable",
                  kGood,
                  {},
                  kDenied,
                  {},
                  false,
                  false,
                  "100",
                  false,
                  "Der Speicher „m“ kann nicht gelesen werden (Zugriff verweigert); es gelten "
                  "die Vorgaben, und der Speicher bleibt in dieser Sitzung unverändert.",
                  false,
                  kGood,
                  {}},
        StartCase{"ReadOnly",
                  kGood,
                  {},
                  {},
                  kProtected,
                  false,
                  false,
                  "60",
                  true,
                  "Der Speicher „m“ ist schreibgeschützt; Änderungen werden in dieser Sitzung "
                  "nicht gespeichert.",
                  false,
                  kGood,
                  {}},
        StartCase{"ReadOnlyOutOfRange",
                  kOutOfRange,
                  {},
                  {},
                  kProtected,
                  false,
                  false,
                  "100",
                  false,
                  "Im Speicher „m“ ist unbrauchbar: Uhr/Grundzahl „250“; dafür gelten die "
                  "Vorgaben. Der Speicher „m“ ist schreibgeschützt; Änderungen werden in dieser "
                  "Sitzung nicht gespeichert.",
                  false,
                  kOutOfRange,
                  {}},
        StartCase{"ReadOnlyDamaged",
                  kDamaged,
                  kBroken,
                  {},
                  kProtected,
                  false,
                  false,
                  "100",
                  false,
                  "Der Speicher „m“ ist beschädigt (Zeile 1 ist keine Einstellung); es gelten "
                  "die Vorgaben. Der Speicher „m“ ist schreibgeschützt; Änderungen werden in "
                  "dieser Sitzung nicht gespeichert.",
                  false,
                  kDamaged,
                  {}},
        StartCase{"NoCopyPossible",
                  kOutOfRange,
                  {},
                  {},
                  {},
                  true,
                  false,
                  "100",
                  false,
                  "Im Speicher „m“ ist unbrauchbar: Uhr/Grundzahl „250“; dafür gelten die "
                  "Vorgaben, und der Speicher bleibt in dieser Sitzung unverändert, weil keine "
                  "Kopie davon angelegt werden kann.",
                  false,
                  kOutOfRange,
                  {}},
        StartCase{"CopiedButNotEmptied",
                  kDamaged,
                  kBroken,
                  {},
                  {},
                  false,
                  true,
                  "100",
                  false,
                  "Der Speicher „m“ ist beschädigt (Zeile 1 ist keine Einstellung); es gelten "
                  "die Vorgaben, und der Speicher bleibt in dieser Sitzung unverändert. Eine "
                  "Kopie liegt in „m.unbrauchbar“.",
                  false,
                  kDamaged,
                  {kDamaged}}),
    [](const auto& info) { return std::string(info.param.Name); });

// What was set aside is no trap: the next start finds all of it usable,
// says nothing and sets nothing aside again.
TEST(StartKeeping, TheNextStartFindsNothingWrong) {
  // The contents whose single values are bad while the store itself works, so that the first start
  // can correct them in place.
  for (const Texts& bad : {kOutOfRange, kWrongType, kPlacePart, kTwoBad}) {
    MemoryStore store;
    store.Held = bad;
    const KeptStart first = StartKeeping(store);
    // Must run on the same store, as it reads what the first start left there. From kOutOfRange
    // that is "100" and "24"; from kPlacePart three parts of a place, which count as missing and
    // not as unusable.
    const KeptStart next = StartKeeping(store);
    EXPECT_EQ(next.Problem, std::nullopt);
    EXPECT_EQ(next.State, first.State);
    // Counts over both starts: one copy from the first, none from the second.
    EXPECT_EQ(store.Copies.size(), 1u);
  }
}

}  // namespace
}  // namespace quivendel
