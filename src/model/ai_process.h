#pragma once

namespace corvanta {

/// The computer player's next step. Whatever ends a step of the game arms the one that fits.
enum class AiProcess {
  kTurnEnd = 0,
  kBeforeRoll = 1,
  kRentCard = 2,
  kPressBuy = 4,
  kBuyDecision = 5,
  kCloseCard = 6,
  kShowCard = 7,
  kRepurchaseDecision = 8,
  kBidDecision = 9,
  kAuctionWait = 10,
  kStoppedTurn = 11,
  kStopField = 12,
  kCloseManagement = 13,
  kRedeemCard = 14,
  kCloseFirm = 17,
  kBuyEquipment = 18,
  kFoundOrganization = 19,
  kCloseGoldExchange = 23,
  kExchangeAllGold = 24,
  kExchangeGold = 25,
  kBuyGoldField = 26,
  kClosePledge = 28,
  kPledgeCard = 29,
  kDebt = 30,
  kSellEquipment = 31,
  kDeclineChoice = 32,
  kConfirmChoice = 33,
  kChooseField = 34,
  kDeclineAuctionChoice = 36,
  kChooseAuctionField = 37,
  kAcceptDeal = 38,
  kRefuseDeal = 39,
  kPickPartner = 40,
  kPickPartnerField = 41,
  kPickOwnField = 42,
  kSetDealAmount = 43,
  kOfferDeal = 44,
  kStopped = 50,
};

}  // namespace corvanta
