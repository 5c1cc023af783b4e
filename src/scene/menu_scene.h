#pragma once

#include "model/board.h"
#include "model/settings.h"
#include "platform/scene.h"

/// What stands in the scene "startMenu".
///
/// It is a set of pages, of which exactly one is shown; each gets the trigger "Appear" as it opens.
/// Texts that never change come from `Texts::labels`. A button's `sprite`, where it has one and
/// nothing else is said, is the key of its label there.
namespace corvanta {

inline constexpr int kCampaignLevels = 4;
inline constexpr int kBoardStyles = 5;

/// Bottom to top. A cover takes the taps meant for the layers below its own.
enum PageLayer { kPageLayer, kPageCoverLayer };

/// Any page but the picker and the title.
struct Page : Node {
  using Node::Node;
  Button Back{*this, "Back"};
};

/// Shown until a language has been chosen, so it speaks both.
struct LanguagePicker : Node {
  using Node::Node;
  Button Russian{*this, "Russian"};
  Button English{*this, "English"};
};

/// Trigger: "Open", once, when the scene starts or the language has been picked.
struct TitlePage : Node {
  using Node::Node;
  Button LocalGame{*this, "LocalGame"};
  Button MultiGame{*this, "MultiGame"};
  Button Rules{*this, "Rules"};
  Button Exit{*this, "Exit"};
  /// Switches to the other language. `sprite` is the one in use: "Ru" or "En".
  Button Language{*this, "Language"};
  Label RatingPointsText{*this, "RatingPointsText"};
  Label RankLevelText{*this, "RankLevelText"};
};

struct CampaignTile : Node {
  using Node::Node;
  Button Play{*this, "Play"};
  /// Lies over the level until the one before it has been won.
  Cover TeamCover{*this, "TeamCover", HiddenOn(kPageCoverLayer)};
  Node Won{*this, "Won", kHidden};
};

struct LocalPage : Page {
  using Page::Page;
  Button NewGame{*this, "NewGame"};
  Button ArbitraryMode{*this, "ArbitraryMode"};  ///< The team game.
  Family<CampaignTile, 1, kCampaignLevels> Level{*this, "Level"};
  /// Trigger on these two: "Refused", when there is no such game.
  Button Continue{*this, "Continue"};
  Button Load{*this, "Load"};
  Button AchiveButton{*this, "AchiveButton"};  ///< Opens the gallery.
  Button StyleButton{*this, "StyleButton"};
};

/// Names the achievement `number`, which was tapped last. Trigger: "Appear".
struct AchievementCaption : Image {
  using Image::Image;
  Label AchivementName{*this, "AchivementName"};
  Label AchivementNotice{*this, "AchivementNotice"};
};

struct GalleryPage : Page {
  using Page::Page;
  /// `on` once unlocked; `number` is the achievement.
  Family<Toggle, 1, kAchievementCount> AchiveIcon{*this, "AchiveIcon"};
  AchievementCaption Caption{*this, "Caption", kHidden};
  /// Bare numbers. A record of 0 has not been set.
  Label AchivementPercent{*this, "AchivementPercent"};
  Label AchivementCapital{*this, "AchivementCapital"};
  Label AchivementTurns{*this, "AchivementTurns"};
  Node AchievementTip{*this, "AchievementTip", kHidden};  ///< Nothing is unlocked yet.
};

struct StylePage : Page {
  using Page::Page;
  /// By BoardStyle. The chosen one is `on`, and a second tap returns to the default look. One that
  /// is not interactable is locked until campaign level `number` has been won.
  Family<Toggle, 1, kBoardStyles> Style{*this, "Style"};
};

/// Lies over the rating match until its notice has been read.
struct RatingNotice : Cover {
  using Cover::Cover;
  Button CoverButton{*this, "CoverButton"};
};

struct RatingSection : Node {
  using Node::Node;
  InputField PlayerNick{*this, "PlayerNick"};
  Button RatingButton{*this, "RatingButton"};
  RatingNotice RatingCover{*this, "RatingCover", On(kPageCoverLayer)};
};

struct LobbyControls : Node {
  using Node::Node;
  InputField PlayerName{*this, "PlayerName"};
  InputField MatchName{*this, "MatchName"};
  /// What to create: the standard match, then the four team matches. `number` is the PlayMode; the
  /// chosen one is `on`.
  Family<Toggle, 0, 4> MatchType{*this, "MatchType"};
  /// `number` players, 2 to 5. Only the sizes that the match type can seat are interactable.
  Family<Toggle, 0, 3> count{*this, "count"};
  Button CreateMatch{*this, "CreateMatch"};
  Button ConnectMatch{*this, "ConnectMatch"};
  RatingSection Rating{*this, "Rating"};
};

/// One player of a rating room. What he has not achieved yet is empty.
struct Statistics : Node {
  using Node::Node;
  Label Rank{*this, "Rank"};
  Label Turn{*this, "Turn"};
  Label Capital{*this, "Capital"};
  Label Percent{*this, "Percent"};
};

struct StatisticTable : Node {
  using Node::Node;
  /// This device's player, then his opponent.
  Family<Statistics, 1, 2> Column{*this, "Column"};
};

/// `Back` leaves the room, if there is one, and otherwise the page.
struct LobbyPage : Page {
  using Page::Page;
  LobbyControls controlPanel{*this, "controlPanel"};
  Node progressLabel{*this, "progressLabel", kHidden};  ///< A connection is being made.
  /// Says so, or, with the controls back, why it failed. Empty when there is nothing to say.
  Label Connecting{*this, "Connecting"};
  /// Shown while the device is in a room; `number` is how many players that seats.
  Image Room{*this, "Room", kHidden};
  /// A token with the nickname of each player in the room.
  Family<Label, 1, kMaxSeats> PlayerSlot{*this, "PlayerSlot", kHidden};
  StatisticTable StatisticList{*this, "StatisticList", kHidden};
  Node waitLabel{*this, "waitLabel", kHidden};  ///< The room is not full yet.
  Button StartButton{*this, "StartButton", kHidden};
};

struct MenuScene : Scene {
  MenuScene();
  ~MenuScene() override;

  LanguagePicker LanguageEnter{*this, "LanguageEnter", kHidden};
  TitlePage Title{*this, "Title", kHidden};
  /// The way from the title to the page that `sprite` names, "Local" or "Multiplayer". It takes 2.5
  /// game seconds, and the first screen runs at 1.5 of them a second.
  Image Transition{*this, "Transition", kHidden};
  Page GameRules{*this, "GameRules", kHidden};
  LocalPage LocalEnter{*this, "LocalEnter", kHidden};
  GalleryPage Gallery{*this, "Gallery", kHidden};
  StylePage Styles{*this, "Styles", kHidden};
  LobbyPage LobbyEnter{*this, "LobbyEnter", kHidden};
};

}  // namespace corvanta
