/*
 * Plays as a human who taps at random. MaybeAct lets most ticks pass; when it acts, it backs out
 * of the menu, surrenders, or uses one control drawn from WaysOn or from everything in reach. Its
 * chances all come from random_, so the seed decides the draws.
 */
#include "support/random_tapper.h"

#include <algorithm>

namespace corvanta {
namespace {

/// How many ticks pass between two taps, on average.
constexpr int kTicksToThink = 10;
constexpr int kTicksBetweenIdleTaps = 120;

std::vector<Control*> EverythingInReach(BoardScene& scene) {
  const GameMenu& menu = scene.Menu;
  // With this Yes barred, a stray tap cannot confirm a surrender; that is left to the rarer branch
  // in MaybeAct.
  const std::array<const Node*, 5> never{&menu.Leave, &menu.Exit, &menu.LoadButton,
                                         &menu.SurrenderQuestion.Yes, &scene.EndMenu.EndExit};
  std::vector<Control*> controls;
  for (Node* node : scene.nodes()) {
    if (!node->Visible() || std::ranges::count(never, node) != 0) continue;
    auto* control = dynamic_cast<Control*>(node);
    if (control && control->InReach()) controls.push_back(control);
  }
  return controls;
}

}  // namespace

std::vector<Control*> WaysOn(Handset& handset) {
  std::vector<Control*> controls;
  const auto add = [&](Control* control) {
    if (control && control->InReach()) controls.push_back(control);
  };
  // This relies on the order of the enum: types after kFlipCard are not offered. Each type is
  // looked up with its other fields at their defaults.
  for (int type = 1; type <= static_cast<int>(OperationType::kFlipCard); ++type) {
    add(handset.game().operations().ControlOf({static_cast<OperationType>(type)}));
  }
  if (handset.scene().TradeInterface.shown()) {
    for (Button& slot : handset.scene().TradeInterface.Slot) add(&slot);
  }
  return controls;
}

bool RandomTapper::MaybeAct(Handset& handset) {
  BoardScene& scene = handset.scene();
  const bool his_move = handset.AwaitsTap();
  if (!OneIn(his_move || scene.Menu.shown() ? kTicksToThink : kTicksBetweenIdleTaps)) return false;

  // An open menu is left in half of the acts. Of the remaining acts, one in 40 is a surrender
  // while Debt is shown, and otherwise one in 3000.
  if (scene.Menu.shown() && OneIn(2)) {
    handset.device().Back();
  } else if (OneIn(scene.Debt.shown() ? 40 : 3000)) {
    handset.TapOperation({OperationType::kPlayerSurrender});
  } else {
    std::vector<Control*> controls = OneIn(2) ? WaysOn(handset) : std::vector<Control*>();
    // Also the fallback when no way on is in reach.
    if (controls.empty()) controls = EverythingInReach(scene);
    if (!controls.empty()) Use(*controls[random_.Range(0, static_cast<int>(controls.size()))]);
  }
  return true;
}

void RandomTapper::Use(Control& control) {
  // Range leaves out its upper end, so Range(0, 2) gives 0 or 1, the two ends of the bar. A
  // control that is neither bar nor button is left alone.
  if (auto* bar = dynamic_cast<Scrollbar*>(&control)) {
    // The ends of a bar are where its faults are.
    bar->Drag(OneIn(3) ? static_cast<float>(random_.Range(0, 2)) : random_.Value());
  } else if (auto* button = dynamic_cast<Button*>(&control)) {
    button->Tap();
  }
}

}  // namespace corvanta
