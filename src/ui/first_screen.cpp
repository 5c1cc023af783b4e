/*
 * Runs the start menu: loads the settings, binds the buttons and shows one page at a time. A tap
 * plays its sound, then opens a page, asks the host to start a game or quit, or changes the
 * settings, which are then saved at once. `page_` is the page on show, and only `Open` replaces
 * it; a page shown by other means would not be hidden when the next one opens.
 */
#include "ui/first_screen.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "ui/achievements.h"
#include "ui/board_style.h"

namespace corvanta {
namespace {

constexpr float kTimeScale = 1.5f;
constexpr float kTransitionSeconds = 2.5f;

constexpr std::array kLevelModes{PlayMode::kCampaignLevel1, PlayMode::kCampaignLevel2,
                                 PlayMode::kCampaignLevel3, PlayMode::kCampaignLevel4};
/// By BoardStyle: the campaign level whose win unlocks it, or 0 if it is there from the start.
constexpr std::array kLevelOfStyle{0, 0, 2, 3, 4, 0};

}  // namespace

FirstScreenManager::FirstScreenManager(const MenuStage& stage, FirstScreenHost& host)
    : scene_(stage.scene),
      clock_(stage.clock),
      settings_(stage.settings),
      store_(stage.store),
      audio_(stage.audio),
      log_(stage.log),
      host_(host) {
  clock_.SetTimeScale(kTimeScale);
  BindTitle();
  BindLocalPage();
  BindGallery();
  BindStyles();
  BindLobby();

  // The volume, the contents of the pages and the choice of the first page all depend on the
  // settings, so loading comes before them. The bindings can come earlier because they read the
  // settings only when tapped.
  LoadMenu();
  audio_.SetVolume(settings_.volume);
  ShowSettings();
  settings_.language == Language::kNone ? Open(scene_.LanguageEnter) : OpenMenu();
}

void FirstScreenManager::Back() {
  // The picker, the title and the transition are not a `Page`, so the cast gives null and nothing
  // happens.
  if (auto* page = dynamic_cast<Page*>(page_)) page->Back.Tap();
}

void FirstScreenManager::ReturnToTitle() { Open(scene_.Title); }

int FirstScreenManager::AchievementPercent() const {
  // Entry 0 is left out, and the array also holds flags that are no achievements, such as the
  // chosen style.
  const auto achievements = std::span(settings_.achivment).subspan(1, kAchievementCount);
  // Multiplying before the integer division keeps a partial set from coming out as 0. The fraction
  // is cut off, so 100 takes the full set.
  return static_cast<int>(std::ranges::count(achievements, true)) * 100 / kAchievementCount;
}

/// Without a usable file the settings stay as they are, so that a device that cannot write one
/// still remembers its player until it is closed.
void FirstScreenManager::LoadMenu() {
  const std::optional<Settings> stored = store_.LoadMenu();
  if (!stored) {
    log_.Write("The game first start!");
  } else if (stored->language <= Language::kNone) {
    // A file without a language is dropped whole, records included. The picker then opens unless
    // the settings in memory already name a language.
    log_.Write("Data save error!");
  } else {
    settings_ = *stored;
  }
}

void FirstScreenManager::Bind(Button& button, Sound sound, std::function<void()> action) {
  button.OnTap([this, sound, action = std::move(action)] {
    audio_.Play(sound);
    action();
  });
}

void FirstScreenManager::BindTitle() {
  const auto bind_choice = [this](Button& button, Language language) {
    Bind(button, Sound::kClick, [this, language] {
      SetLanguage(language);
      OpenMenu();
    });
  };
  bind_choice(scene_.LanguageEnter.Russian, Language::kRu);
  bind_choice(scene_.LanguageEnter.English, Language::kEn);

  TitlePage& title = scene_.Title;
  Bind(title.LocalGame, Sound::kClick, [this] { TravelTo(scene_.LocalEnter, "Local"); });
  Bind(title.MultiGame, Sound::kClick, [this] { TravelTo(scene_.LobbyEnter, "Multiplayer"); });
  Bind(title.Rules, Sound::kRule, [this] { Open(scene_.GameRules); });
  Bind(title.Exit, Sound::kClick, [this] { host_.Quit(); });
  Bind(title.Language, Sound::kToggle, [this] {
    SetLanguage(settings_.language == Language::kEn ? Language::kRu : Language::kEn);
  });
  Bind(scene_.GameRules.Back, Sound::kClick, [this] { ReturnToTitle(); });
}

void FirstScreenManager::BindLocalPage() {
  const auto bind_mode = [this](Button& button, PlayMode mode) {
    Bind(button, Sound::kClick, [this, mode] { host_.StartGame(mode); });
  };
  LocalPage& page = scene_.LocalEnter;
  bind_mode(page.NewGame, PlayMode::kLocalFreeGame);
  bind_mode(page.ArbitraryMode, PlayMode::kLocalTeamGame);
  bind_mode(page.Continue, PlayMode::kContinueAutosave);
  bind_mode(page.Load, PlayMode::kLoadSavedGame);
  for (int level = 1; level <= kCampaignLevels; ++level) {
    bind_mode(page.Level[level].Play, kLevelModes[level - 1]);
    page.Level[level].TeamCover.OnTap([this] { audio_.Play(Sound::kAlert); });
  }
  Bind(page.Back, Sound::kClick, [this] { ReturnToTitle(); });
}

void FirstScreenManager::BindGallery() {
  Bind(scene_.LocalEnter.AchiveButton, Sound::kScroll, [this] {
    // A caption left from the last visit would otherwise still be there when the gallery opens
    // again.
    scene_.Gallery.Caption.Hide();
    Open(scene_.Gallery);
  });
  for (Toggle& icon : scene_.Gallery.AchiveIcon) {
    // The number is read at the tap; `MenuScene` has set it to the icon's index. The reference
    // captured is to the toggle in the scene, so it outlives the loop.
    Bind(icon, Sound::kAchieve, [this, &icon] { FindAchiveText(icon.number()); });
  }
  Bind(scene_.Gallery.Back, Sound::kClick, [this] { Open(scene_.LocalEnter); });
}

void FirstScreenManager::BindStyles() {
  Bind(scene_.LocalEnter.StyleButton, Sound::kScroll, [this] { Open(scene_.Styles); });
  for (int style = 1; style <= kBoardStyles; ++style) {
    Bind(scene_.Styles.Style[style], Sound::kToggle,
         [this, style] { ChangeStyle(static_cast<BoardStyle>(style)); });
  }
  Bind(scene_.Styles.Back, Sound::kClick, [this] { Open(scene_.LocalEnter); });
}

void FirstScreenManager::BindLobby() {
  RatingNotice& notice = scene_.LobbyEnter.controlPanel.Rating.RatingCover;
  Bind(notice.CoverButton, Sound::kClick, [this, &notice] {
    notice.Hide();
    settings_.achivment[kCoverDeleted] = true;
    SaveMenu();
  });
  Bind(scene_.LobbyEnter.Back, Sound::kClick, [this] { ReturnToTitle(); });
}

void FirstScreenManager::Open(Node& page) {
  // No page is open yet when the constructor makes the first call.
  if (page_) page_->Hide();
  page_ = &page;
  page.Reappear();
}

void FirstScreenManager::OpenMenu() {
  Open(scene_.Title);
  scene_.Title.Trigger("Open");
}

void FirstScreenManager::TravelTo(Page& page, std::string_view transition) {
  scene_.Transition.SetSprite(transition);
  Open(scene_.Transition);
  // Until the timer fires, `page_` is the transition, so `Back` cannot interrupt the way. At a
  // time scale of 1.5, the 2.5 game seconds last about 1.7 real ones.
  clock_.After(kTransitionSeconds, [this, &page] { Open(page); });
}

void FirstScreenManager::SetLanguage(Language language) {
  settings_.language = language;
  ShowSettings();
  SaveMenu();
}

void FirstScreenManager::ChangeStyle(BoardStyle style) {
  // A tap on the chosen style clears the choice: with style 2 on, tapping 2 stores `kDefault`, and
  // tapping 3 moves the choice there.
  ChooseStyle(settings_, style == ChosenStyle(settings_) ? BoardStyle::kDefault : style);
  ShowStyles();
  SaveMenu();
}

void FirstScreenManager::FindAchiveText(int achievement) {
  AchievementCaption& caption = scene_.Gallery.Caption;
  caption.SetNumber(achievement);
  caption.AchivementName.SetText(texts().achivName[achievement]);
  caption.AchivementNotice.SetText(texts().achivNotice[achievement]);
  caption.Reappear();
}

/// Level 0 stands for no condition at all.
bool FirstScreenManager::HasWon(int level) const {
  // A win counts under either of two flags; level 2 looks at `kFirstForLevels + 1` and
  // `kLevel1WonLegacy + 1`. Level 0 is answered first, so `level - 1` is not used as an offset
  // there.
  return level == 0 || settings_.achivment[kFirstForLevels + level - 1] ||
         settings_.achivment[kLevel1WonLegacy + level - 1];
}

void FirstScreenManager::ShowSettings() {
  scene_.Title.Language.SetSprite(settings_.language == Language::kEn ? "En" : "Ru");
  scene_.Title.RatingPointsText.SetNumber(settings_.rating);
  scene_.Title.RankLevelText.SetText(RankName(settings_.rating));
  for (int level = 1; level <= kCampaignLevels; ++level) {
    // Level 3 is covered until level 2 is won. Level 1 asks for level 0, which counts as won, so
    // it is open from the start.
    scene_.LocalEnter.Level[level].TeamCover.SetShown(!HasWon(level - 1));
    scene_.LocalEnter.Level[level].Won.SetShown(HasWon(level));
  }
  ShowGallery();
  ShowStyles();
}

void FirstScreenManager::ShowGallery() {
  GalleryPage& gallery = scene_.Gallery;
  for (Toggle& icon : gallery.AchiveIcon) icon.SetOn(settings_.achivment[icon.number()]);
  gallery.AchivementPercent.SetNumber(AchievementPercent());
  gallery.AchivementCapital.SetNumber(settings_.capital);
  gallery.AchivementTurns.SetNumber(settings_.turns);
  gallery.AchievementTip.SetShown(AchievementPercent() == 0);
}

void FirstScreenManager::ShowStyles() {
  for (int style = 1; style <= kBoardStyles; ++style) {
    Toggle& toggle = scene_.Styles.Style[style];
    toggle.SetOn(ChosenStyle(settings_) == static_cast<BoardStyle>(style));
    toggle.SetNumber(kLevelOfStyle[style]);
    // Style 2 waits for the win of level 2, while styles 1 and 5 have level 0 and can be tapped at
    // once.
    toggle.SetInteractable(HasWon(kLevelOfStyle[style]));
  }
}

}  // namespace corvanta
