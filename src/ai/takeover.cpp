/*
 * Passes a seat between its human and the computer, and works out from what is on show which step
 * the computer should begin with. Taking over only sets flags; the screen is read later, when
 * Update() first acts for the seat. The checks are ordered, and the first that fits decides.
 */
#include "ai/ai_manager.h"
#include "core/managers.h"
#include "model/rules.h"

namespace corvanta {

using enum AiProcess;

void AIManager::TakeOver(Seat seat) {
  state_.match.ai[seat] = true;
  taken_over_[seat] = true;
  // Starts the pause afresh, so that the computer does not act the moment it takes over. For
  // another seat the actor's clock is left alone.
  if (seat == state_.turn.actor) state_.turn.timer = 0;
  managers_.Inter.Redraw();
  turn_.ShowActor();
}

void AIManager::HandBack(Seat seat) {
  // Without its ai flag the seat is ignored by Update(), even if a step is still armed.
  state_.match.ai[seat] = taken_over_[seat] = false;
  managers_.Inter.Redraw();
}

/// A human arms no steps as he goes, so the screen alone tells where he stopped.
AiProcess AIManager::ProcessForScreen() const {
  if (scene_.AuctionInterface.shown()) return kBidDecision;
  if (scene_.TradeInterface.shown()) return ProcessForChoiceScreen();
  if (scene_.FirmInterface.shown()) return kCloseFirm;
  if (scene_.ValutChangeInterface.shown()) return kCloseGoldExchange;
  if (state_.card.cardIsOpen) return ProcessForMainCard();
  if (cheques() < 0) return kDebt;
  if (scene_.End.shown()) return kTurnEnd;
  return state_.stops.stop[player()] > 0 ? kStoppedTurn : kBeforeRoll;
}

AiProcess AIManager::ProcessForChoiceScreen() const {
  if (trade_.AwaitsAnswer()) return ComputerAcceptsDeal(state_) ? kAcceptDeal : kRefuseDeal;
  if (state_.trade.mode == ChoiceMode::kDeal) {
    // An unfinished deal may be only half of what was meant. With one's own ally that does no harm.
    return state_.play.mode == PlayMode::kRatingMatch ? kOfferDeal : kDeclineChoice;
  }
  return state_.trade.mode == ChoiceMode::kFreeChoice ? kChooseField : kChooseAuctionField;
}

AiProcess AIManager::ProcessForMainCard() const {
  const FieldKind kind = KindOf(state_.card.field);
  if (state_.card.managment) return kCloseManagement;
  // The choice screen was ruled out earlier, so a mode that is still kFreeChoice means that the
  // chosen Field's card is waiting to be confirmed.
  if (state_.trade.mode == ChoiceMode::kFreeChoice) return kConfirmChoice;
  if (scene_.ValutBuyInterface.shown()) return kBuyGoldField;
  if (state_.turn.rent) return kRentCard;
  if (state_.turn.repurchase) return kRepurchaseDecision;
  if (state_.turn.buy) {
    // The card has already been turned to the half price. Deciding anew could turn it back, so
    // only the press is left to do.
    const bool chose_half_price =
        IsPledged(state_, state_.card.field) && scene_.BuyInterface.shown();
    return chose_half_price ? kPressBuy : kBuyDecision;
  }
  const bool is_drawn_card = kind == FieldKind::kChance || kind == FieldKind::kShtraf;
  return is_drawn_card && !state_.card.chanceOpen ? kShowCard : kCloseCard;
}

}  // namespace corvanta
