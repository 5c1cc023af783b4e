/*
 * Checks which settings survive a save and a load, which fall back to defaults, and what happens
 * to a file that cannot be read. The first tests pass values through SaveMenu and LoadMenu on
 * in-memory files. The last two keep one store across several calls, because a damaged file found
 * by a load affects what the next save may do.
 */
#include "save/settings_file.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "support/fakes.h"

namespace corvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Several values sit on the edge of what is accepted: volume 0, the greatest light, and rating 10,
// as 9 already takes the default. The flags sp and vl must be on, or speed and volume would not be
// read back.
Settings Chosen() {
  return {.sp = true,
          .vl = true,
          .speed = Settings::kMinSpeed + 1,
          .volume = 0,
          .nh = true,
          .achivment = {false, true},
          .capital = 9000,
          .turns = 41,
          .rating = 10,
          .view = CameraView::kStaticView,
          .light = Settings::kMaxLight,
          .language = Language::kEn};
}

// Saves and loads through separate stores, so the result can only come from the file.
std::optional<Settings> SavedAndLoaded(const Settings& settings) {
  MemoryFiles files;
  RecordedLog log;
  SettingsFile(files, log).SaveMenu(settings);
  return SettingsFile(files, log).LoadMenu();
}

template <class T>
void ExpectDefaultFor(T Settings::*member, std::initializer_list<T> bad_values) {
  Settings stored = Chosen(), expected = Chosen();
  // Only this member may differ from what was stored, so the comparison also proves that one bad
  // value leaves its neighbours alone.
  expected.*member = Settings{}.*member;
  for (const T value : bad_values) {
    stored.*member = value;
    EXPECT_EQ(SavedAndLoaded(stored), expected) << testing::PrintToString(value);
  }
}

TEST(SettingsFile, AValueOutOfRangeTakesItsDefaultAndTheOthersStay) {
  EXPECT_EQ(SavedAndLoaded(Chosen()), Chosen());
  // NAN compares false with everything, so a check that only asks whether a value is below or
  // above its limits would let it through.
  ExpectDefaultFor(&Settings::speed, {0.0f, 1.1f, 2.3f, NAN});
  ExpectDefaultFor(&Settings::volume, {-0.1f, 1.1f, NAN});
  ExpectDefaultFor(&Settings::light, {0.0f, 0.04f, INFINITY});
  ExpectDefaultFor(&Settings::view, {CameraView{-1}, CameraView{3}});
  ExpectDefaultFor(&Settings::rating, {9, INT_MAX});
  ExpectDefaultFor(&Settings::turns, {-1});
}

TEST(SettingsFile, ASpeedOrVolumeNeverChosenIsTheDefault) {
  Settings stored = Chosen();
  // The file still holds the chosen volume 0, but with the flags off it must read back as 0.5.
  stored.sp = stored.vl = false;
  EXPECT_EQ(SavedAndLoaded(stored)->speed, 1.7f);
  EXPECT_EQ(SavedAndLoaded(stored)->volume, 0.5f);
}

TEST(SettingsFile, AnUnknownLanguageIsRussianAndWithNoneTheRecordsAreNotTaken) {
  Settings stored = Chosen(), expected = Chosen();
  stored.language = Language{3};
  expected.language = Language::kRu;
  EXPECT_EQ(SavedAndLoaded(stored), expected);

  stored.language = Language{-1};
  // Speed, volume, their flags, nh and light are still taken from the file; the members left out
  // here, such as capital, turns and rating, must be defaults.
  expected = {
      .sp = true, .vl = true, .speed = 2.2f, .volume = 0, .nh = true, .light = stored.light};
  EXPECT_EQ(SavedAndLoaded(stored), expected);
}

TEST(SettingsFile, UnreadableFilesCountAsMissingAndAreAllKept) {
  MemoryFiles files;
  RecordedLog log;
  SettingsFile store(files, log);
  EXPECT_FALSE(store.LoadMenu());
  EXPECT_TRUE(files.contents.empty() && log.lines.empty());

  // The second round damages the file that the first one saved, so its copy must go to the next
  // free number and leave bad1 alone.
  for (const char* damaged : {"first", "second"}) {
    files.contents["/menu.dat"] = damaged;
    EXPECT_FALSE(store.LoadMenu());
    store.SaveMenu(Chosen());
  }
  EXPECT_EQ(store.LoadMenu(), Chosen());
  EXPECT_EQ(files.Read("/menu.dat.bad1"), "first");
  EXPECT_EQ(files.Read("/menu.dat.bad2"), "second");
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("/menu.dat"), HasSubstr("/menu.dat")));
}

TEST(SettingsFile, AnUnreadableFileThatCannotBeMovedIsNotOverwritten) {
  // Refuses renames until the test clears the flag, so one store meets both the failure and the
  // recovery.
  struct : MemoryFiles {
    bool Rename(std::string_view from, std::string_view to) override {
      return !stuck && MemoryFiles::Rename(from, to);
    }
    bool stuck = true;
  } files;
  RecordedLog log;
  SettingsFile store(files, log);
  files.contents["/menu.dat"] = "damaged";
  EXPECT_FALSE(store.LoadMenu());
  store.SaveMenu(Chosen());
  EXPECT_EQ(files.Read("/menu.dat"), "damaged");

  files.stuck = false;
  // The damaged file is moved aside by this save, with no further load in between.
  store.SaveMenu(Chosen());
  EXPECT_EQ(files.Read("/menu.dat.bad1"), "damaged");
  EXPECT_EQ(store.LoadMenu(), Chosen());
}

}  // namespace
}  // namespace corvanta
