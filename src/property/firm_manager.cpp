/*
 * Runs the window in which the current player founds an organization and buys or sells equipment
 * for one group. `FirmOpen` checks and sends the operation, and `FirmOpenA` fills the window. Each
 * step then changes holdings and property at once but only adds its price to `state_.window.firm`,
 * and `EndStep` redraws. `FirmClose1` books that sum on the balance in one go and resumes the turn
 * suspended at opening.
 */
#include "property/firm_manager.h"

#include <algorithm>
#include <utility>

#include "core/managers.h"
#include "model/holdings.h"
#include "model/rules.h"

namespace corvanta {
namespace {

constexpr std::array kPlaces{1, 2, 3};

std::string_view SpriteOf(RentBonus bonus) {
  // Indexed by the enum's value, so the order must match `RentBonus`.
  constexpr std::array kSprites{"", "Trust", "Concern", "Monopoly", "Monopoly100"};
  return kSprites[static_cast<int>(bonus)];
}

}  // namespace

FirmManager::FirmManager(const Stage& stage, Managers& managers) : CoreComponent(stage, managers) {
  for (PropertyPanel& panel : scene_.Interface) {
    for (int column = 0; column < kPanelColumns; ++column) {
      panel.FirmIndicators[column].OnTap([this, column] { FirmOpen(column); });
    }
  }
  BindNotes();
}

/// The deeds and help panels are for this device's eyes only.
void FirmManager::BindNotes() {
  const auto open = [this](Node& note) {
    audio_.Play(Sound::kNote);
    window().Help.Hide();
    window().Card.Hide();
    note.Show();
  };
  const auto help_open = [this, open](std::string_view subject) {
    window().Help.SetSprite(subject);
    open(window().Help);
  };
  // The handlers outlive this function, so they hold copies of the local lambdas.
  window().Valut.OnTap([=] { help_open("Gold"); });
  window().Badge.OnTap([=, this] { help_open(window().Badge.sprite()); });
  window().Help.OnTap([this] { window().Help.Hide(); });
  window().Card.OnTap([this] { window().Card.Hide(); });
  for (const int place : kPlaces) {
    window().Firm[place].OnTap([=, this] {
      // `FieldAt` is worked out at the tap, so one handler serves whichever group is open.
      managers_.Text.PaintFace(window().Card, FieldAt(place));
      open(window().Card);
    });
  }
}

bool FirmManager::MayOpen(int column) const {
  return managers_.Controller.MoneyOperationsAreOpen() &&
         state_.trade.mode == ChoiceMode::kClosed &&
         CanOrganize(state_, state_.players.rows[player()][column], player());
}

void FirmManager::FirmOpen(int column) {
  if (!AllowOrAlert(MayOpen(column))) return;
  turn_.Send({OperationType::kOpenFirmCard, column, player()});
  FirmOpenA(column);
}

void FirmManager::FirmOpenA(int column) {
  audio_.Play(Sound::kClick);
  managers_.Controller.SuspendTurn();
  // `group()` reads `firmNum`, so this comes before everything below that depends on the group.
  // Assigning the whole struct also drops what an earlier visit left in it.
  state_.window = {.firmNum = state_.players.rows[player()][column]};
  window().SetTint(state_.players.color[player()]);
  window().FirmName.SetText(texts_.org[group()]);
  window().Valut.SetShown(GoldFieldsHeld(state_, player()) > 0);
  window().Help.Hide();
  window().Card.Hide();
  Reload();
  // Follows `Reload`, because `AffordsNothing` looks at which buttons are shown.
  window().Dont.SetShown(AffordsNothing());
  window().Show();
  turn_.HandOff();
}

void FirmManager::Union1() {
  state_.firms.union_[group()] = player();
  // The property grows by the fixed `kFoundingFee`, while the price in the next line depends on
  // the player.
  state_.bank.property[player()] += kFoundingFee;
  state_.window.firm -= FoundingFee(state_, player());
  GrantFoundingAchievements();
  EndStep();
}

void FirmManager::GrantFoundingAchievements() {
  const auto grant_if = [this](bool earned, Achievement achievement) {
    if (earned) managers_.Achieve.Grant(achievement, player());
  };
  const auto& founders = state_.firms.union_;
  grant_if(true, Achievement::kOrganization);
  grant_if(group() == kSellerGroup, Achievement::kSeller);
  grant_if(founders[Opposite(group())] == player(),
           group() % 2 == 1 ? Achievement::kTrust : Achievement::kConcern);
  grant_if(founders[ColourPartner(group())] == player(), Achievement::kMonopoly);
}

void FirmManager::AddEquipment(int place) {
  const Field field = FieldAt(place);
  const int level = EquipmentLevel(state_, field) + 1;
  // The cost is taken before the level changes, so it is the amount that `ReloadCard` put on the
  // button.
  state_.window.firm -= EquipmentCost(state_, field);
  SetEquipmentLevel(state_, field, level);
  CountEquipment(field, level, +1);
  EndStep();
}

void FirmManager::RemoveEquipment(int place) {
  const Field field = FieldAt(place);
  const int level = EquipmentLevel(state_, field);
  state_.window.firm += EquipmentRefund(state_, field);
  SetEquipmentLevel(state_, field, level - 1);
  // The level passed is that of the piece taken away. Going from 2 to 1 uncounts piece 2, the same
  // one that going from 1 to 2 counted.
  CountEquipment(field, level, -1);
  EndStep();
}

void FirmManager::CountEquipment(Field field, int level, int change) {
  Bank& bank = state_.bank;
  (level == kRobotLevel ? bank.robot : bank.machine)[player()] += change;
  bank.property[player()] += change * EquipmentValue(field, level);
}

void FirmManager::EndStep() {
  RefreshRents(state_, group());
  managers_.Inter.Redraw();
  window().Dont.Hide();
  Reload();
  turn_.HandOff();
}

void FirmManager::FirmClose1() {
  window().Hide();
  // `exchange` clears the window state as it reads the sum, so `group()` no longer names the group
  // after this. A cost of 200 and a refund of 50 book -150.
  turn_.ChangeBalance(player(), std::exchange(state_.window, {}).firm);
  // A robot bought and sold back during the visit has already left `bank.robot` here.
  managers_.Achieve.GrantForRobots();
  managers_.Controller.ResumeTurn();
}

void FirmManager::Reload() {
  const bool founded = state_.firms.union_[group()] != kNobody;
  const int fee = FoundingFee(state_, player());
  const RentBonus bonus = RentBonusOf(state_, group(), player());
  window().firmText.SetNumber(state_.window.firm);
  window().UnionButton.label.SetNumber(fee);
  window().UnionButton.SetShown(!founded && cheques() >= fee);
  window().Wall.SetShown(founded && group() != kSellerGroup);
  window().WallOniy.SetShown(founded && group() == kSellerGroup);
  window().Badge.SetSprite(SpriteOf(bonus));
  window().Badge.SetShown(founded && bonus != RentBonus::kNone);
  for (const int place : kPlaces) ReloadCard(place);
}

void FirmManager::ReloadCard(int place) {
  const Field field = FieldAt(place);
  FirmCard& card = window().Firm[place];
  managers_.Inter.PaintCard(card, field);
  card.CardName.SetText(texts_.OwnerString[field]);
  card.CardPrice.SetNumber(Price(field));
  card.CardRent.SetText(RentText(field));
  for (int level = 1; level <= kRobotLevel; ++level) {
    card.Machine[level].SetShown(EquipmentLevel(state_, field) >= level);
  }
  // Pending money counts: with cheques of 100 and a pending sum of -80, only 20 is left for the
  // next piece.
  card.UpButton.SetShown(CanAddEquipment(state_, field, cheques() + state_.window.firm));
  if (card.UpButton.shown()) card.UpButton.label.SetNumber(-EquipmentCost(state_, field));
  card.DownButton.SetShown(CanRemoveEquipment(state_, field));
  if (card.DownButton.shown()) {
    card.DownButton.label.SetText('+' + std::to_string(EquipmentRefund(state_, field)));
  }
}

std::string FirmManager::RentText(Field field) const {
  const float factor = RentFactor(state_, field);
  if (group() != kSellerGroup) return std::to_string(WithFactor(factor, FullRent(state_, field)));
  return std::to_string(WithFactor(factor, SellerPercent(state_, player()))) + '%';
}

/// A player in debt has come to sell, and needs no telling.
bool FirmManager::AffordsNothing() const {
  // Without an organization the only purchase is the founding itself, so its button decides.
  if (state_.firms.union_[group()] == kNobody) return !window().UnionButton.shown();
  const auto can_add = [](const FirmCard& card) { return card.UpButton.shown(); };
  // `Wall` is hidden for the seller group, so a founded one never gets the message.
  return window().Wall.shown() && !IsFullyEquipped(state_, group()) && cheques() > 0 &&
         std::ranges::none_of(window().Firm, can_add);
}

}  // namespace corvanta
