#pragma once

#include <array>

#include "platform/pose.h"

namespace corvanta {

/// Everything a player can do to the game. The numbers travel between devices; up to 25 they are
/// the action buttons.
enum class OperationType {
  kPassTurn = 1,
  kRollDice = 2,
  kBuyField = 3,
  kDeclineField = 4,
  kAuctionPass = 5,
  kAuctionBid = 6,  ///< int1: the bid; float1: the bar
  kCloseFirmCard = 7,
  kFoundOrganization = 8,
  kCloseManagement = 10,
  kCloseRepurchase = 11,
  kCloseGoldExchange = 12,  ///< int1: the cheques taken; float1: the bar
  kOpenDeal = 13,
  kCloseDeal = 14,
  kAddEquipment1 = 15,
  kAddEquipment2 = 16,
  kAddEquipment3 = 17,
  kRemoveEquipment1 = 18,
  kRemoveEquipment2 = 19,
  kRemoveEquipment3 = 20,
  kOfferDeal = 21,  ///< int1: the compensation; float1: the bar
  kRefuseDeal = 22,
  kAcceptDeal = 23,
  kBuyGoldField = 24,
  kDeclineGoldField = 25,
  kFlipCard = 26,
  kPayHolidays = 27,
  kChooseField = 28,     ///< int1: the Field
  kOpenManagement = 29,  ///< int1: the Field
  kPlayHeldCard = 30,    ///< int1: the slot; int2: its owner
  kOpenGoldExchange = 31,
  kChoosePartner = 32,  ///< int1: the seat
  kOpenFirmCard = 33,   ///< int1: the panel column; int2: its owner
  kPlayerSurrender = 34,
};

/// `place` is the Field's place in its group, 1 to 3.
constexpr OperationType AddEquipment(int place) {
  return static_cast<OperationType>(static_cast<int>(OperationType::kAddEquipment1) + place - 1);
}
constexpr OperationType RemoveEquipment(int place) {
  return static_cast<OperationType>(static_cast<int>(OperationType::kRemoveEquipment1) + place - 1);
}

/// One move. A throw carries its two faces in `int1` and `int2`, and where the dice came to rest.
struct Operation {
  OperationType type{};
  int int1 = 0;
  int int2 = 0;
  float float1 = 0;
  std::array<Pose, 2> dice{};
};

}  // namespace corvanta
