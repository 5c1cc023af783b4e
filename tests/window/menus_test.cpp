#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/posix/posix_files.h"
#include "support/table.h"
#include "window/driver/tooltip_tour.h"

namespace corvanta {
namespace {

/// Longer than the way from the title to a page.
constexpr float kTransitionSeconds = 2;
constexpr int kFirstLevelWon = 29;

/// Clicks through the human's turns, buying nothing, until the condition holds.
void PlayUntil(WindowDriver& driver, Handset& handset, const std::function<bool()>& done) {
  BoardScene& scene = handset.scene();
  std::vector<const Button*> moves{&scene.Turn,
                                   &scene.End,
                                   &scene.Auction,
                                   &scene.Repurchase,
                                   &scene.AuctionInterface.Cancel,
                                   &scene.ValutBuyInterface.ValutCancel,
                                   &scene.TradeInterface.Cancel,
                                   &scene.TradeInterface.Return,
                                   &scene.MainCard};
  for (int second = 0; !done(); ++second) {
    if (second == 600) throw Stall("the game does not get there");
    const auto move = std::ranges::find_if(moves, &Button::InReach);
    if (handset.AwaitsTap() && move != moves.end()) driver.Click(**move);
    driver.Run(1);
  }
}

void OpenLevel(WindowDriver& driver, Handset& handset, int level) {
  driver.Click(handset.menu().Title.LocalGame).Run(kTransitionSeconds);
  driver.Click(handset.menu().LocalEnter.Level[level].Play).Run(1);
  driver.Click(handset.scene().StartMenu.StartButton);
}

TEST(Menus, ANewPlayerWinsALevelSavesInTheNextAndFindsItAllAgain) {
  const QTemporaryDir folder;
  PosixFiles files{folder.filePath("corvanta").toStdString()};
  Handset handset{std::nullopt, 1, {.files = &files}};
  const Texts& russian = TextsOf(Language::kRu);
  GameState saved;
  {
    WindowDriver driver{handset, kPhone};
    driver.Click(handset.menu().LanguageEnter.Russian);
    OpenLevel(driver, handset, 1);
    for (const Seat seat : kSeats) {
      if (handset.state().players.team[seat] == 2) handset.state().bank.count[seat] = -100'000;
    }
    PlayUntil(driver, handset, [&] { return handset.scene().EndMenu.shown(); });
    EXPECT_TRUE(driver.PlaceOf(handset.scene().Achievement));
    driver.Click(handset.scene().EndMenu.EndExit).Run(1);

    OpenLevel(driver, handset, 2);
    BoardScene& scene = handset.scene();
    PlayUntil(driver, handset,
              [&] { return scene.Turn.InReach() && scene.Menu.SaveButton.shown(); });
    driver.Click(scene.MainMenuButton).Drag(scene.Menu.Volume, 0.2f).Click(scene.Menu.Tooltips);
    EXPECT_EQ(driver.TextOf(scene.Menu.SaveButton.label), russian.savesLeft[1]);
    saved = handset.state();
    driver.Click(scene.Menu.SaveButton).Click(scene.Menu.Leave).Run(1);
    driver.Click(handset.menu().Title.Exit);
    EXPECT_TRUE(handset.device().wants_to_quit());
  }
  EXPECT_TRUE(files.Exists("/game.dat"));

  handset.Restart();
  WindowDriver driver{handset, kPhone};
  MenuScene& menu = handset.menu();
  driver.Click(menu.Title.LocalGame).Run(kTransitionSeconds).Click(menu.LocalEnter.AchiveButton);
  driver.Click(menu.Gallery.AchiveIcon[kFirstLevelWon]);
  EXPECT_TRUE(menu.Gallery.AchiveIcon[kFirstLevelWon].on());
  EXPECT_EQ(driver.TextOf(menu.Gallery.Caption.AchivementName), "ПЕРВЫЙ ШАГ");

  driver.Press(Qt::Key_Escape).Click(menu.LocalEnter.Continue).Run(1);
  ASSERT_TRUE(handset.device().game());
  EXPECT_EQ(handset.state().bank.count, saved.bank.count);
  EXPECT_EQ(handset.state().fields.owned, saved.fields.owned);
  EXPECT_EQ(handset.state().players.player, saved.players.player);
  GameMenu& game_menu = handset.scene().Menu;
  driver.Press(Qt::Key_Escape);
  EXPECT_TRUE(driver.PlaceOf(game_menu.Resume));
  EXPECT_NEAR(game_menu.Volume.value(), 0.2f, 0.01f);
  EXPECT_FALSE(game_menu.Tooltips.on());
}

TEST(Menus, AFreeGameIsSetUpByTypingAndTapping) {
  Handset handset{RegularsSettings(), 1};
  WindowDriver driver{handset};
  driver.Click(handset.menu().Title.LocalGame).Run(kTransitionSeconds);
  driver.Click(handset.menu().LocalEnter.NewGame).Run(1);
  BoardScene& scene = handset.scene();
  SetupMenu& setup = scene.StartMenu;
  driver.Type(setup.Entry[1].Input, "Аня").Click(setup.colorButton[4]).Click(setup.EnterButton);
  driver.Type(setup.Entry[2].Input, "<b>Bo</b>").Click(setup.EnterButton);
  driver.Click(setup.Entry[3].AIToggle).Click(setup.EnterButton).Click(setup.DeleteButton);
  driver.Click(setup.StartButton);

  const GameState& state = handset.state();
  std::vector<std::tuple<int, bool, std::string>> seats;
  for (Seat seat = 1; seat <= state.chips.activePlayers; ++seat) {
    seats.emplace_back(state.players.color[seat], state.match.ai[seat],
                       driver.Run(0.5f).TextOf(scene.PlayerInfo[seat].PlayerName));
  }
  using testing::FieldsAre;
  EXPECT_THAT(seats, testing::UnorderedElementsAre(
                         FieldsAre(4, false, "Аня"), FieldsAre(1, false, "<b>Bo</b>"),
                         FieldsAre(2, true, testing::StartsWith("Player"))));

  PlayUntil(driver, handset, [&] { return scene.Turn.InReach(); });
  const Seat thrower = state.players.player;
  driver.Click(scene.Turn).Settle();
  EXPECT_EQ(state.chips.position[thrower], state.turn.dice1 + state.turn.dice2);
}

/// Whether the item is of the QML type, or of one built on it.
bool IsA(const QQuickItem& item, std::string_view type) {
  for (const QMetaObject* meta = item.metaObject(); meta; meta = meta->superClass()) {
    const std::string_view name = meta->className();
    if (name == type || name.starts_with(std::string(type) + "_QMLTYPE")) return true;
  }
  return false;
}

bool Drawn(const QQuickItem& item) {
  return item.isVisible() && item.opacity() > 0 && item.width() > 0 && item.height() > 0;
}

QRectF BoxOf(const QQuickItem& item) { return item.mapRectToScene({{0, 0}, item.size()}); }

/// The topmost visible item that passes the test.
const QQuickItem* Find(const QQuickItem& item, const std::function<bool(const QQuickItem&)>& test) {
  if (!item.isVisible()) return nullptr;
  if (test(item)) return &item;
  const QList<QQuickItem*> children = item.childItems();
  for (qsizetype child = children.size(); child-- > 0;) {
    if (const QQuickItem* found = Find(*children[child], test)) return found;
  }
  return nullptr;
}

double Apart(const QRectF& a, const QRectF& b) {
  const double x = std::max({0.0, b.left() - a.right(), a.left() - b.right()});
  const double y = std::max({0.0, b.top() - a.bottom(), a.top() - b.bottom()});
  return std::hypot(x, y);
}

/// What the tooltip must leave clear besides the other tooltips, in pixels, as the tooltips see
/// it themselves: every control that a tap reaches, every text with a number in it, the plates,
/// the status and the turn banner, the chips in the top view, the words of the window that holds
/// its control, and the control.
std::vector<QRectF> ClearanceOf(QQuickItem& tooltips, int number) {
  QVariant boxes;
  EXPECT_TRUE(QMetaObject::invokeMethod(&tooltips, "clearanceOf", Q_RETURN_ARG(QVariant, boxes),
                                        Q_ARG(int, number - 1)));
  std::vector<QRectF> clear;
  for (const QVariant& box : boxes.toList()) {
    const QVariantMap sides = box.toMap();
    clear.push_back(
        tooltips.mapRectToScene(QRectF(sides["x"].toDouble(), sides["y"].toDouble(),
                                       sides["width"].toDouble(), sides["height"].toDouble())));
  }
  return clear;
}

/// What a drawn tooltip hides: its bubble and its pointer, which narrows from the bubble's edge
/// to its tip.
struct Hiding {
  QRectF bubble;
  std::vector<QPointF> pointer;

  bool Hides(const QRectF& box) const {
    // Rounding may let a bubble touch what it keeps clear of.
    const QRectF inside = box.adjusted(1, 1, -1, -1);
    return bubble.adjusted(1, 1, -1, -1).intersects(box) ||
           std::ranges::any_of(pointer, [&](QPointF point) { return inside.contains(point); });
  }
};

Hiding HidingOf(const QQuickItem& bubble) {
  Hiding hiding{BoxOf(bubble), {}};
  const QQuickItem* balloon =
      Find(bubble, [](const QQuickItem& item) { return IsA(item, "Balloon") && Drawn(item); });
  if (!balloon) return hiding;
  const QPointF base = balloon->property("point").toPointF();
  const QPointF tip = balloon->property("tip").toPointF();
  const double length = std::hypot(tip.x() - base.x(), tip.y() - base.y());
  if (length < 1) return hiding;
  const double half_base = balloon->property("halfBase").toDouble();
  const QPointF across(-(tip.y() - base.y()) / length, (tip.x() - base.x()) / length);
  for (double along = 0; along <= length; along += 1) {
    const QPointF spine = base + (tip - base) * (along / length);
    const double half = half_base * (1 - along / length);
    for (double side = -half; side <= half; side += 1) {
      hiding.pointer.push_back(balloon->mapToScene(spine + across * side));
    }
  }
  return hiding;
}

void ExpectNothingHidden(const Hiding& hiding, const std::vector<QRectF>& boxes) {
  for (const QRectF& box : boxes) {
    EXPECT_FALSE(hiding.Hides(box))
        << "it hides " << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
  }
}

/// The canvas, whose scale is the unit in pixels, and the tooltips' layer over it.
struct TooltipLayer {
  explicit TooltipLayer(const QQuickItem& root)
      : canvas(Find(root, [](const QQuickItem& item) { return IsA(item, "UnitCanvas"); })),
        tooltips(const_cast<QQuickItem*>(
            Find(root, [](const QQuickItem& item) { return IsA(item, "Tooltips"); }))) {}

  const QQuickItem* canvas;
  QQuickItem* tooltips;
};

/// Checks each tooltip that is drawn, and notes which they are. A tooltip that finds no room may
/// wait unseen for another to go.
void ExpectTooltipsClear(WindowDriver& driver, BoardScene& scene, std::set<int>& seen) {
  // A tooltip may point from some way off, where there is no room beside its control.
  constexpr double kFarthest = 170;
  QQuickItem& root = *driver.window().contentItem();
  const TooltipLayer layer(root);
  const QQuickItem* canvas = layer.canvas;
  QQuickItem* tooltips = layer.tooltips;
  ASSERT_TRUE(canvas && tooltips);
  std::vector<Hiding> drawn;
  std::vector<QRectF> controls;
  for (int number = 1; number <= kTooltipCount; ++number) {
    const Tooltip& tooltip = scene.help[number];
    const auto bubble = driver.PlaceOf(tooltip);
    if (!tooltip.shown() || !bubble || bubble->isEmpty()) continue;
    SCOPED_TRACE(number);
    seen.insert(number);
    const QString anchor = QString::fromStdString(tooltip.Anchor.text());
    const QQuickItem* control =
        Find(root, [&](const QQuickItem& item) { return item.objectName() == anchor; });
    const QString path = QString::fromStdString(tooltip.Path());
    const QQuickItem* item =
        Find(root, [&](const QQuickItem& item) { return item.objectName() == path; });
    ASSERT_TRUE(control && item);
    EXPECT_TRUE(QRectF({0, 0}, driver.window().size()).contains(*bubble));
    EXPECT_LE(Apart(*bubble, BoxOf(*control)), kFarthest * canvas->scale());
    const Hiding hiding = HidingOf(*item);
    EXPECT_FALSE(hiding.pointer.empty());
    ExpectNothingHidden(hiding, ClearanceOf(*tooltips, number));
    ExpectNothingHidden(hiding, controls);
    for (const Hiding& other : drawn) {
      EXPECT_FALSE(other.bubble.intersects(hiding.bubble));
      ExpectNothingHidden(other, {hiding.bubble});
      ExpectNothingHidden(hiding, {other.bubble});
    }
    drawn.push_back(hiding);
    controls.push_back(BoxOf(*control));
  }
}

double DistanceTo(QPointF point, const QRectF& box) {
  return std::hypot(std::max({0.0, box.left() - point.x(), point.x() - box.right()}),
                    std::max({0.0, box.top() - point.y(), point.y() - box.bottom()}));
}

/// What is wrong with a drawn pointer, if anything: it must leave its bubble at an edge and run
/// outward from it, so that it crosses no part of the bubble, and end within reach of its
/// control. While the bubble grows into its place, the tip is that much nearer its middle.
/// Without a `control`, as the tooltip or its control goes, only the first holds. `unit` is the
/// canvas's unit in pixels.
std::string PointerFault(const QQuickItem& balloon, const std::optional<QRectF>& control,
                         double unit) {
  const QPointF base = balloon.property("point").toPointF();
  const QPointF tip = balloon.property("tip").toPointF();
  // Outward from the edge that the base lies on.
  QPointF outward;
  if (std::abs(base.x()) < 0.5) {
    outward = {-1, 0};
  } else if (std::abs(base.x() - balloon.width()) < 0.5) {
    outward = {1, 0};
  } else if (std::abs(base.y()) < 0.5) {
    outward = {0, -1};
  } else if (std::abs(base.y() - balloon.height()) < 0.5) {
    outward = {0, 1};
  } else {
    return "the pointer starts inside its bubble";
  }
  if (QPointF::dotProduct(tip - base, outward) < 1) return "the pointer runs across its bubble";
  if (!control) return "";
  const QPointF step = balloon.mapToScene({1, 0}) - balloon.mapToScene({0, 0});
  const double growing = 1 - std::hypot(step.x(), step.y()) / unit;
  const double reach =
      4 * unit + std::max(0.0, growing) * DistanceTo(BoxOf(balloon).center(), *control);
  if (DistanceTo(balloon.mapToScene(tip), *control) > reach) {
    return "the pointer falls short of its control";
  }
  return "";
}

/// Where the tooltips see the control, in pixels; none if they do not.
std::optional<QRectF> ControlBox(QQuickItem& tooltips, const std::string& path) {
  QVariant box;
  EXPECT_TRUE(QMetaObject::invokeMethod(&tooltips, "boxOf", Q_RETURN_ARG(QVariant, box),
                                        Q_ARG(QString, QString::fromStdString(path))));
  const QVariantMap sides = box.toMap();
  if (sides.isEmpty()) return std::nullopt;
  return tooltips.mapRectToScene(QRectF(sides["x"].toDouble(), sides["y"].toDouble(),
                                        sides["width"].toDouble(), sides["height"].toDouble()));
}

/// The first fault of each tooltip's pointer, and on how many frames pointers were drawn.
struct PointersSeen {
  std::map<int, std::string> faults;
  int frames = 0;
  /// Where each tooltip's control was on the last frame, and for how many frames it has stood.
  std::map<int, std::pair<QRectF, int>> controls;
};

/// The tooltips look at the screen every 30 ms, and a bubble whose control has moved waits for a
/// new place: for two frames after its control moves, it may point where the control stood.
constexpr int kFollowFrames = 2;

/// Checks the pointer of each tooltip that is drawn on this frame, those on their way in or out
/// among them.
void ExpectPointersOut(WindowDriver& driver, BoardScene& scene, PointersSeen& seen) {
  QQuickItem& root = *driver.window().contentItem();
  const TooltipLayer layer(root);
  const QQuickItem* canvas = layer.canvas;
  QQuickItem* tooltips = layer.tooltips;
  ASSERT_TRUE(canvas && tooltips);
  bool drawn = false;
  for (int number = 1; number <= kTooltipCount; ++number) {
    const Tooltip& tooltip = scene.help[number];
    // Where its control stands while it is up, drawn or waiting.
    const std::string anchor = tooltip.Anchor.text();
    const Node* control = scene.Find(anchor);
    const bool staying = tooltip.shown() && control && control->Visible();
    const std::optional<QRectF> target = staying ? ControlBox(*tooltips, anchor) : std::nullopt;
    auto& [was, still] = seen.controls[number];
    still = target && *target == was ? still + 1 : 0;
    was = target.value_or(QRectF());

    const QString path = QString::fromStdString(tooltip.Path());
    const QQuickItem* bubble =
        Find(*tooltips, [&](const QQuickItem& item) { return item.objectName() == path; });
    const QQuickItem* balloon =
        bubble && Drawn(*bubble)
            ? Find(*bubble,
                   [](const QQuickItem& item) { return IsA(item, "Balloon") && Drawn(item); })
            : nullptr;
    if (!balloon) continue;
    drawn = true;
    std::string fault =
        PointerFault(*balloon, still >= kFollowFrames ? target : std::nullopt, canvas->scale());
    if (!fault.empty() && !seen.faults.contains(number)) {
      const QRectF box = BoxOf(*balloon);
      fault += " on frame " + std::to_string(seen.frames) + ", with the bubble at " +
               std::to_string(box.x()) + ", " + std::to_string(box.y());
      seen.faults.emplace(number, fault);
    }
  }
  if (drawn) ++seen.frames;
}

/// A tour of the tooltips, with the computers of the other seats.
struct Tour {
  bool top_view = false;
  int seats = 2;
  Language language = Language::kEn;
  QSize size = kPhone;
};

/// Every tour: in both views, with two, four and five seats, in both languages and at both sizes.
std::vector<Tour> Tours() {
  std::vector<Tour> tours;
  for (const bool top_view : {false, true}) {
    for (const int seats : {2, 4, 5}) {
      for (const Language language : {Language::kRu, Language::kEn}) {
        for (const QSize size : {kPhone, kDesktop})
          tours.push_back({top_view, seats, language, size});
      }
    }
  }
  return tours;
}

std::string NameOf(const testing::TestParamInfo<Tour>& info) {
  const Tour& tour = info.param;
  return std::string(tour.top_view ? "TopView" : "Table") + "Of" + std::to_string(tour.seats) +
         (tour.language == Language::kRu ? "InRussian" : "InEnglish") +
         (tour.size == kPhone ? "OnAPhone" : "OnADesktop");
}

/// The tooltips that may find no room on a phone, and wait until their moment has passed: the
/// colour and the computer switch of the set-up, packed in among other controls, and the
/// auction's, which comes with the buy's and has the deed card, the price and the hint all round.
/// With four or five plates down the left, the first purchase's, three lines long in Russian, has
/// room neither beside the deed nor below it; with five, the gold bars' comes with the panel's
/// own three.
std::set<int> MayWait(const Tour& tour) {
  if (tour.size != kPhone) return {};
  std::set<int> waiting{2, 4, 10};
  if (tour.seats >= 4 && tour.language == Language::kRu) waiting.insert(8);
  if (tour.seats == 5) waiting.insert(20);
  return waiting;
}

/// Tours the tooltips and sees them drawn: at each stop nothing is hidden, and on every frame each
/// pointer leaves its bubble toward its control.
struct EveryTooltip : testing::TestWithParam<Tour> {};

TEST_P(EveryTooltip, LeavesTheScreenReadable) {
  const Tour& tour = GetParam();
  const std::set<int> may_wait = MayWait(tour);
  std::set<int> seen;
  PointersSeen pointers;
  TourTooltips(
      tour.language, tour.size, tour.top_view, tour.seats,
      [&](WindowDriver& driver, BoardScene& scene) { ExpectTooltipsClear(driver, scene, seen); },
      [&](WindowDriver& driver, BoardScene& scene) { ExpectPointersOut(driver, scene, pointers); });
  std::string missing;
  for (int number = 1; number <= kTooltipCount; ++number) {
    if (!seen.contains(number) && !may_wait.contains(number))
      missing += ' ' + std::to_string(number);
  }
  EXPECT_EQ(missing, "") << "never drawn";
  EXPECT_GT(pointers.frames, 0);
  for (const auto& [number, fault] : pointers.faults) ADD_FAILURE() << number << ": " << fault;
}

INSTANTIATE_TEST_SUITE_P(Menus, EveryTooltip, testing::ValuesIn(Tours()), NameOf);

TEST(Menus, ATooltipGoesWhenItsControlIsFoldedAway) {
  constexpr int kPanelTooltip = 19;
  Seating seating = Humans(2);
  seating.settings.nh = false;
  Table table{seating};
  table.Give(2, {4}).SkipTurn();
  WindowDriver driver{table};
  const Tooltip& tooltip = table.scene().help[kPanelTooltip];
  EXPECT_FALSE(driver.Run(0.5f).LayOut().PlaceOf(tooltip).value_or(QRectF()).isEmpty());
  driver.Click(table.scene().Interface[2].PlayerButton).Run(0.5f).LayOut();
  ASSERT_TRUE(tooltip.shown());
  EXPECT_TRUE(driver.PlaceOf(tooltip).value_or(QRectF()).isEmpty());
}

TEST(InGameMenu, ItsRulesAndItsQuestionOpenAndClose) {
  Table table{Humans(2)};
  WindowDriver driver{table, kPhone};
  GameMenu& menu = table.scene().Menu;
  driver.Click(table.scene().MainMenuButton).Click(menu.Rules).Click(menu.GameRules);
  driver.Click(menu.SurrenderButton).Click(menu.SurrenderQuestion.No).Click(menu.Resume);
  EXPECT_FALSE(menu.shown());
}

}  // namespace
}  // namespace corvanta
