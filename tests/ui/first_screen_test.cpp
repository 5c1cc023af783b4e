/*
 * Taps through the pages that come before a game and checks the page shown, the texts, the stored
 * settings and the modes started. FirstScreen is both the rig and the manager's host, so a started
 * game is only noted down. Settings go in through the memory store, and building a second rig from
 * the first one's store plays a restart of the program.
 */
#include "ui/first_screen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/bare_stage.h"
#include "ui/board_style.h"

namespace corvanta {
namespace {

using testing::ElementsAre;

/// The first screen of a device that starts with these settings on its disk.
struct FirstScreen : FirstScreenHost {
  explicit FirstScreen(const std::optional<Settings>& stored) {
    // The manager takes its settings from the store, so the store is filled first. That is why the
    // manager is optional and built in the body.
    store.stored = stored;
    manager.emplace(MenuStage{scene, clock, settings, store, audio, log}, *this);
  }

  // Nothing opens, so a test can tap one level after another and read the modes afterwards.
  void StartGame(PlayMode mode) override { started.push_back(static_cast<int>(mode)); }
  void Quit() override {}

  void OpenLocalPage() {
    scene.Title.LocalGame.Tap();
    // Outlasts the transition, which is still on the screen after 2.4 seconds.
    Wait(clock, 2.6f);
  }

  /// The pages that are shown.
  std::string Page() const {
    // Only direct children of the scene count as pages. Two shown at once would join their names
    // and match no expected page.
    std::string pages;
    for (const Node* node : scene.nodes()) {
      if (node->parent() == &scene && node->shown()) pages += node->Path();
    }
    return pages;
  }

  MenuScene scene;
  Clock clock;
  Settings settings;
  MemorySettings store;
  RecordedAudio output;
  AudioManager audio{output};
  RecordedLog log;
  std::optional<FirstScreenManager> manager;
  std::vector<int> started;
};

Settings With(std::initializer_list<int> flags) {
  // A language is set so that the screen opens on the title and not on the choice of language.
  Settings settings{.language = Language::kEn};
  for (const int flag : flags) settings.achivment[flag] = true;
  return settings;
}

TEST(FirstScreen, ALanguageMustBePickedOnce) {
  // Settings missing altogether and settings without a language both lead to the choice, and only
  // the log line tells them apart. Going back does not get round it.
  for (const auto& stored : {std::optional<Settings>(), std::optional(Settings{})}) {
    FirstScreen first(stored);
    first.manager->Back();
    EXPECT_EQ(first.Page(), "LanguageEnter");
    EXPECT_THAT(first.log.lines,
                ElementsAre(stored ? "Data save error!" : "The game first start!"));
    first.scene.LanguageEnter.English.Tap();

    FirstScreen again(first.store.stored);
    EXPECT_EQ(again.Page(), "Title");
    EXPECT_EQ(again.scene.Title.RatingPointsText.text(), "1000");
    EXPECT_EQ(again.scene.Title.RankLevelText.text(), "trainee");
  }
}

TEST(FirstScreen, SwitchingTheLanguageKeepsEverythingElse) {
  Settings stored = With({5, kTurboOn});
  stored.volume = 1;
  stored.rating = 2000;
  FirstScreen screen(stored);
  screen.scene.Title.Language.Tap();
  stored.language = Language::kRu;
  // The settings are compared as a whole, so achievement, option, volume and rating must all
  // survive the switch.
  EXPECT_EQ(screen.store.stored, stored);
  EXPECT_EQ(screen.scene.Title.RankLevelText.text(), "сотрудник");
}

TEST(FirstScreen, OnePageIsShownAtATimeAndBackRetracesTheWay) {
  FirstScreen screen(With({}));
  screen.scene.Title.LocalGame.Tap();
  // This tap falls into the transition and must be ignored: the page that opens is the local one.
  screen.scene.Title.MultiGame.Tap();
  Wait(screen.clock, 2.4f);
  EXPECT_EQ(screen.Page(), "Transition");
  Wait(screen.clock, 0.2f);
  screen.scene.LocalEnter.AchiveButton.Tap();
  // Title stands twice because going back from it stays there.
  for (const auto* page : {"Gallery", "LocalEnter", "Title", "Title"}) {
    EXPECT_EQ(screen.Page(), page);
    screen.manager->Back();
  }
}

TEST(FirstScreen, WinsUnlockLevelsAndStyles) {
  const struct {
    Settings stored;
    std::vector<int> modes;
    std::vector<int> styles;
  } cases[] = {
      {With({}), {8}, {1, 5}},
      {With({29}), {8, 9}, {1, 5}},
      {With({kLevel1WonLegacy, kLevel2WonLegacy}), {8, 9, 10}, {1, 2, 5}},
      {With({29, 30, 31}), {8, 9, 10, 11}, {1, 2, 3, 5}},
      {With({29, 30, 31, 32}), {8, 9, 10, 11}, {1, 2, 3, 4, 5}},
  };
  // With nothing won only mode 8 starts. A stored 29 adds mode 9, and the two legacy flags
  // together open mode 10 and style 2. The last win, 32, adds no mode but style 4.
  for (const auto& [stored, modes, styles] : cases) {
    FirstScreen screen(stored);
    screen.OpenLocalPage();
    for (CampaignTile& level : screen.scene.LocalEnter.Level) level.Play.Tap();
    EXPECT_EQ(screen.started, modes);

    screen.scene.LocalEnter.StyleButton.Tap();
    std::vector<int> chosen;
    for (Toggle& style : screen.scene.Styles.Style) {
      // Each accepted tap is stored at once, so the chosen style can be read straight from the
      // store.
      if (style.Tap()) chosen.push_back(static_cast<int>(ChosenStyle(*screen.store.stored)));
    }
    EXPECT_EQ(chosen, styles);
    // Style 5 is open in every case and was tapped last, so it is the chosen one. Tapping it again
    // must bring back the settings the screen began with.
    screen.scene.Styles.Style[5].Tap();
    EXPECT_EQ(screen.store.stored, stored) << "a second tap chooses no style";
  }
}

TEST(FirstScreen, TheGalleryCountsAchievementsButNotOptions) {
  EXPECT_TRUE(FirstScreen(With({kTurboOn})).scene.Gallery.AchievementTip.shown());

  FirstScreen screen(With({1, 2, 32, kTurboOn}));
  GalleryPage& gallery = screen.scene.Gallery;
  // Three achievements make 9 percent; the turbo option as a fourth would give more.
  EXPECT_EQ(gallery.AchivementPercent.text(), "9");
  EXPECT_FALSE(gallery.AchievementTip.shown());
  EXPECT_TRUE(gallery.AchiveIcon[32].on());

  screen.OpenLocalPage();
  screen.scene.LocalEnter.AchiveButton.Tap();
  gallery.AchiveIcon[9].Tap();
  EXPECT_EQ(gallery.Caption.AchivementNotice.text(), "CREATE THE TRUST");
}

}  // namespace
}  // namespace corvanta
