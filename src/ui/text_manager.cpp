/*
 * Puts balances, gold, dice and deeds onto the scene in the stage's language. Balances and dice
 * are read from the state at the moment of the call, so the state has to be changed first. A Deed
 * holds the labels of both its sides at once, so each painter starts from Erase and then fills
 * only the labels of its own side.
 */
#include "ui/text_manager.h"

namespace corvanta {
namespace {

std::string Padded(const std::string& text, int line_breaks) {
  return text + std::string(line_breaks, '\n');
}

void LayPaper(Deed& deed, Field field, int tint) {
  deed.SetSprite("Paper");
  deed.SetNumber(field);
  deed.SetTint(tint);
}

}  // namespace

TextManager::TextManager(const Stage& stage) : Component(stage) {
  for (Field field = 0; field < kFieldCount; ++field) {
    scene_.Fields[field].Name.SetText(texts_.name[field]);
  }
}

void TextManager::Balance1(Seat seat, int lastBal) {
  BalancePanel& panel = scene_.BalanceInterface;
  panel.SetNumber(seat);
  panel.SetTint(state_.players.color[seat]);
  panel.balanceText.SetText(std::to_string(state_.bank.count[seat]) + "  " + texts_.cheques);

  // The state already holds the new balance, so the caller passes in the old one. With 1300 now, a
  // `lastBal` of 1500 shows "-200" and triggers "Fallen", while 1100 shows "+ 200" and triggers
  // "Raise". With no change the previous difference text stays, and nothing plays.
  if (const int dif = state_.bank.count[seat] - lastBal; dif != 0) {
    panel.differentText.SetText((dif > 0 ? "+ " : "") + std::to_string(dif));
    audio_.Play(dif > 0 ? Sound::kStart : Sound::kRent);
    panel.Trigger(dif > 0 ? "Raise" : "Fallen");
  }

  for (const Seat each : kSeats) {
    scene_.PlayerInfo[each].CountText.SetNumber(state_.bank.count[each]);
    TextButton& gold = scene_.Interface[each].Valut;
    gold.label.SetText(std::to_string(state_.bank.valut[each]) + texts_.chequesVal);
    gold.SetShown(state_.bank.valut[each] > 0);
  }
}

void TextManager::Dice(bool error) {
  const Turn& turn = state_.turn;
  const std::string sum = std::to_string(turn.dice1) + " + " + std::to_string(turn.dice2) + " = " +
                          std::to_string(turn.dice1 + turn.dice2);
  // An error wins over doubles and hides the sum too.
  scene_.dicesText.SetText(error ? texts_.error : turn.twins ? sum + texts_.doubles : sum);
}

void TextManager::PaintFace(Deed& deed, Field field) {
  const Group group = GroupOf(field);
  Erase(deed);
  LayPaper(deed, field, group);
  deed.FirmText.SetText(Padded(texts_.org[group], 16));
  deed.ResText.SetText(Padded(texts_.res[field], 7));
  // WriteFields puts one break into a firm's card text and two into the others, so the totals are
  // 8 and 10.
  deed.CardText.SetText(Padded(texts_.card[field], IsFirmGroup(group) ? 7 : 8));
  deed.PayText.SetText(texts_.pay);
  deed.ListText.SetText(texts_.list[field]);
  deed.CostText.SetText(texts_.cost[field]);
}

void TextManager::PaintPledgeSide(Deed& deed, Field field) {
  Erase(deed);
  // The pledge side has tint 0 whatever the group, where the face takes its group as the tint.
  LayPaper(deed, field, 0);
  deed.LoanFirmText.SetText(Padded(texts_.org[GroupOf(field)], 15));
  deed.LoanCardText.SetText(texts_.cardLoan[field]);
  deed.LoanText.SetText(texts_.loan[field]);
}

void TextManager::Erase(Deed& deed) {
  for (Label* label : {&deed.FirmText, &deed.ResText, &deed.CardText, &deed.PayText, &deed.ListText,
                       &deed.CostText, &deed.LoanFirmText, &deed.LoanCardText, &deed.LoanText}) {
    label->SetText("");
  }
}

}  // namespace corvanta
