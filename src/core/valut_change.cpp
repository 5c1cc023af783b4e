/*
 * Lets the current player trade gold for cheques with a sliding bar. Change checks and announces
 * the move, ChangeA opens the window with the bar at zero, and CloseChange1 books the chosen
 * amount and resumes the turn. The bar's step is the only record of the choice: amount and
 * BarsLeft are worked out from it each time.
 */
#include "core/valut_change.h"

#include <algorithm>
#include <limits>

#include "core/managers.h"
#include "model/rules.h"

namespace corvanta {
namespace {

constexpr int kChequesPerBatch = kBarsPerBatch * kChequesPerBar;
/// The handle glides in tenths of a batch.
constexpr int kStepsPerBatch = 10;

}  // namespace

ValutChange::ValutChange(const Stage& stage, Managers& managers)
    : CoreComponent(stage, managers),
      AmountControl(stage.scene.ValutChangeInterface.Bar, kChequesPerBatch, stage.audio) {
  for (PropertyPanel& panel : scene_.Interface) panel.Valut.OnTap([this] { Change(); });
}

bool ValutChange::MayChange() const {
  return managers_.Controller.MoneyOperationsAreOpen() && state_.trade.mode == ChoiceMode::kClosed;
}

void ValutChange::Change() {
  if (!AllowOrAlert(MayChange())) return;
  turn_.Send({OperationType::kOpenGoldExchange});
  ChangeA();
}

void ValutChange::ChangeA() {
  audio_.Play(Sound::kClick);
  managers_.Controller.SuspendTurn();
  GoldExchangeWindow& window = scene_.ValutChangeInterface;
  window.SetTint(state_.players.color[player()]);
  // Divided before it is multiplied, so that loose bars give no steps: two and a half batches make
  // 20.
  window.Bar.SetSteps(state_.bank.valut[player()] / kBarsPerBatch * kStepsPerBatch);
  MoveTo(0);
  window.Show();
  turn_.ArmAiStep(AiProcess::kExchangeAllGold);
  turn_.HandOff();
}

void ValutChange::ChangeAll() { MoveTo(std::numeric_limits<int>::max()); }

void ValutChange::CloseChange1() {
  // From here on BarsLeft would take the same bars off again, but amount depends on the bar alone
  // and still holds below.
  state_.bank.valut[player()] = BarsLeft();
  if (state_.bank.valut[player()] < kGoldBonusBars) state_.bank.efVal[player()] = false;
  turn_.ChangeBalance(player(), amount());
  scene_.ValutChangeInterface.Hide();
  managers_.Controller.ResumeTurn();
}

// Step 27 is 2 whole batches, and the other 7 tenths count for nothing.
int ValutChange::amount() const { return bar().step() / kStepsPerBatch * kChequesPerBatch; }

void ValutChange::MoveTo(int cheques) {
  AmountBar& bar = scene_.ValutChangeInterface.Bar;
  const int step = cheques / kChequesPerBatch * kStepsPerBatch;
  // Less than a batch of gold leaves no steps, and the 1 avoids a division by zero.
  bar.SetValue(static_cast<float>(step) / static_cast<float>(std::max(bar.steps(), 1)));
  Handle();
}

void ValutChange::Handle() {
  scene_.ValutChangeInterface.balanceText.SetNumber(amount());
  scene_.ValutChangeInterface.valutText.SetNumber(BarsLeft());
}

int ValutChange::BarsLeft() const {
  return state_.bank.valut[player()] - amount() / kChequesPerBar;
}

}  // namespace corvanta
