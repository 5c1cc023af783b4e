/*
 * Holds the current player on a stop field by a counter for each seat in state_.stops.stop, where
 * zero means free. StartStop fills it, a throw or a turn start lowers it, and Release clears it,
 * as on a double or a paid fee. Each change ends in ShowMarks, which redraws the marks and the fee
 * button from the counters.
 */
#include "core/stop_turn.h"

#include "core/managers.h"
#include "model/rules.h"

namespace corvanta {

StopTurn::StopTurn(const Stage& stage, Managers& managers) : CoreComponent(stage, managers) {
  scene_.HollidaysPay.OnTap([this] { Pay(); });
}

void StopTurn::StartStop() {
  const Field field = CurrentField(state_);
  state_.turn.stop = false;
  counter() = StopLength(field);
  if (KindOf(field) == FieldKind::kAmbulance) {
    audio_.Play(Sound::kAmbulance);
  } else {
    state_.turn.twins = false;
    audio_.Play(field == kHolidaysField ? Sound::kHollidays : Sound::kCrush);
  }
  ShowMarks();
}

bool StopTurn::ThrowFrees() {
  if (counter() == 0) return true;
  const bool on_holidays = CurrentField(state_) == kHolidaysField;
  if (state_.turn.twins) {
    Release();
    managers_.Achieve.Grant(
        on_holidays ? Achievement::kDoubleOutOfHolidays : Achievement::kDoubleOutOfMedicalLeave,
        player());
    return true;
  }
  // The throw that brings the counter to 0 still does not move the chip. From 3, three throws
  // without a double all return false, and the next one moves.
  --counter();
  if (on_holidays && counter() == 0) turn_.ChangeBalance(player(), -kHolidaysCharge);
  ShowMarks();
  return false;
}

bool StopTurn::CountDownCrash() {
  if (CurrentField(state_) != kCrashField || counter() == 0) return false;
  // From 2, the first turn start leaves 1 and is missed, and the second leaves 0 and is played.
  --counter();
  ShowMarks();
  return counter() > 0;
}

void StopTurn::Release() {
  counter() = 0;
  ShowMarks();
}

void StopTurn::ShowMarks() {
  const auto show = [this](Notice& mark, Seat seat) {
    const int stop = state_.stops.stop[seat];
    if (stop > 0) {
      mark.SetSprite(SpriteOf(state_.chips.position[seat]));
      mark.label.SetNumber(stop);
    }
    mark.SetShown(stop > 0);
  };
  for (const Seat seat : kSeats) show(scene_.PlayerInfo[seat].PlayerStop, seat);
  show(scene_.Stopturn, player());

  scene_.HollidaysPay.SetShown(counter() > 0 && CurrentField(state_) == kHolidaysField &&
                               !state_.turn.crash && cheques() >= kHolidaysFee);
  if (scene_.HollidaysPay.shown()) managers_.Help.toHelp(Tip::kHolidaysFee);
}

// The button reflects the cheques as of the last ShowMarks, so the balance is compared again.
bool StopTurn::MayPay() const { return scene_.HollidaysPay.shown() && cheques() >= kHolidaysFee; }

void StopTurn::Pay() {
  if (!AllowOrAlert(MayPay())) return;
  turn_.Send({OperationType::kPayHolidays});
  PayA();
}

void StopTurn::PayA() {
  scene_.HollidaysPay.Trigger("pushButton");
  turn_.ChangeBalance(player(), -kHolidaysFee);
  state_.stops.pay[player()] = true;
  Release();
  turn_.HandOff();
}

}  // namespace corvanta
