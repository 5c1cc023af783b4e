#pragma once

#include <array>
#include <string>

#include "model/ai_process.h"
#include "model/board.h"
#include "model/play_mode.h"

/// The whole game as one plain value, grouped by owner. A fresh one is a game about to be set up.
namespace corvanta {

inline constexpr int kStartingCheques = 2000;
inline constexpr int kDeckSize = 25;
inline constexpr int kHeldCardSlots = 6;
inline constexpr int kTooltipCount = 26;
inline constexpr int kDealItems = 4;

constexpr PerSeat<int> ForEverySeat(int value) { return {0, value, value, value, value, value}; }

struct Bank {
  PerSeat<int> count = ForEverySeat(kStartingCheques);  ///< Cheques; below 0 is a debt.
  PerSeat<int> valut{};                                 ///< Gold bars.
  PerSeat<int> fond{};      ///< The prices of the Fields bought, less those given away.
  PerSeat<int> topprice{};  ///< The price of the dearest Field bought and still held.
  PerSeat<int> machine{};
  PerSeat<int> robot{};
  PerSeat<bool> efVal{};                                  ///< Has reached 100 gold bars.
  PerSeat<int> capital = ForEverySeat(kStartingCheques);  ///< As of the seat's last turn start.
  PerSeat<int> capitalMax = ForEverySeat(kStartingCheques);
  PerSeat<int> property{};   ///< The value of Fields, Organizations and equipment.
  PerSeat<int> turns{0, 1};  ///< Turns begun. Seat 1 begins without a hand-over.

  bool operator==(const Bank&) const = default;
};

PerField<int> NominalRents();

struct Fields {
  PerField<int> rent = NominalRents();  ///< 0 marks a pledged Field.
  PerField<Seat> owned{};
  PerField<int> slots{};      ///< The panel row of a held Field.
  PerField<int> rows{};       ///< The panel column of a held Field.
  PerFirmGroup<Seat> pair{};  ///< Who holds exactly two Fields of the group.
  int busy = 0;               ///< Falls by 2 whenever a Field leaves a player. Only saves use it.
  /// [group][seat] is the seat's slot set code; [group][0] counts the Fields held by anyone.
  PerGroup<PerSeat<int>> Firm{};

  bool operator==(const Fields&) const = default;
};

/// Entries of Fields and groups that have left a panel stay behind, and are never read.
struct SlotsInfo {
  PerGroup<PerSeat<int>> activRow{};  ///< The group's column in the seat's panel.
  /// [seat][row][column] is the Field in that panel cell.
  PerSeat<std::array<std::array<Field, kPanelColumns>, kPanelRows + 1>> Coordinate{};

  bool operator==(const SlotsInfo&) const = default;
};

struct Firms {
  PerGroup<Seat> union_{};  ///< The founder of the group's Organization.
  /// The equipment level, 0 to 3, of the group's first, second and third Field.
  PerFirmGroup<int> x{};
  PerFirmGroup<int> y{};
  PerFirmGroup<int> z{};

  bool operator==(const Firms&) const = default;
};

using DeckOrder = std::array<int, kDeckSize>;

constexpr DeckOrder UnshuffledDeck() {
  DeckOrder deck{};
  for (int card = 0; card < kDeckSize; ++card) deck[card] = card;
  return deck;
}

struct Decks {
  DeckOrder chance = UnshuffledDeck();
  DeckOrder shtraf = UnshuffledDeck();
  int nums = kDeckSize;  ///< How much of `chance` is live; held cards are out of it.
  int chMix = 0;         ///< The position of the last Chance card drawn, from -1.
  int shMix = 0;         ///< The position of the last Penalty card drawn.
  PerSeat<std::array<int, kHeldCardSlots>> guard{};  ///< Held Chance cards; 0 is a free slot.

  bool operator==(const Decks&) const = default;
};

struct Players {
  Seat player = 1;       ///< Whose turn it is.
  PerSeat<int> color{};  ///< 1 to 5.
  PerSeat<int> team{};   ///< 1 or 2 in a team game, else 0.
  /// [k] finished in place k + 1.
  std::array<Seat, kMaxSeats + 1> result{};
  PerSeat<std::array<Group, kPanelColumns>> rows{};  ///< The group in each panel column.
  PerSeat<std::string> PlayerName{};

  bool operator==(const Players&) const = default;
};

struct Chips {
  PerSeat<Field> position{};
  Field endTurn = 0;  ///< Where the current chip is going, or stands.
  Field mode = 0;     ///< The Field in focus: the camera looks at it and the dice fall near it.
  std::array<PerField<bool>, kLanes + 1> field{};  ///< [lane][Field] is taken by a resting chip.
  PerSeat<int> nextField{};                        ///< The chip's lane; 0 before its first move.
  PerSeat<bool> active{};                          ///< Still in the game.
  int activePlayers = 0;

  bool operator==(const Chips&) const = default;
};

struct Stops {
  PerSeat<int> stop{};  ///< Counts down while a stop Field holds the seat.
  PerSeat<bool> pay{};  ///< Has paid the Holidays fee and not moved since.

  bool operator==(const Stops&) const = default;
};

struct Match {
  PerSeat<bool> ai{};                       ///< The seats that the computer plays on this device.
  bool coop = false;                        ///< A team game.
  int Campaign = 0;                         ///< The campaign counter.
  std::array<bool, kTooltipCount + 1> h{};  ///< The tooltips already shown, by number.

  bool operator==(const Match&) const = default;
};

/// The game as it stands between two turns, which is all that a save file holds.
struct SavedGame {
  Bank bank;
  Fields fields;
  SlotsInfo slots;
  Firms firms;
  Decks decks;
  Players players;
  Chips chips;
  Stops stops;
  Match match;

  bool operator==(const SavedGame&) const = default;
};

/// How this device takes part.
struct Play {
  PlayMode mode = PlayMode::kModeNotSet;
  bool turbo = false;  ///< Chips jump to their Field instead of walking.
  bool online = false;
  bool isMaster = false;
  Seat myNum = kNobody;  ///< Online, the seat of this device's player.
  /// Online, the seats that the master plays: the computers' and those of leavers.
  PerSeat<bool> unmanned{};
  bool started = false;
  bool over = false;

  bool operator==(const Play&) const = default;
};

struct Turn {
  Seat actor = 1;       ///< Who must act next: the player, a bidder or a deal partner.
  bool action = false;  ///< A step is under way, and nobody acts until it has ended.
  float timer = 0;      ///< Game seconds since the last action.
  bool Ai = false;      ///< The computer is armed to take the step `process`.
  AiProcess process = AiProcess::kBeforeRoll;
  bool property = false;  ///< The computer has weighed its debt against its property this turn.

  int dice1 = 0;
  int dice2 = 0;
  int result = 2;  ///< The dice total, or a flight's distance class. It paces the camera.
  bool twins = false;
  int combo = 0;  ///< Doubles in a row.

  bool buy = false;         ///< A free Field is on offer.
  bool repurchase = false;  ///< Another player's pledged Field is on offer.
  bool rent = false;        ///< Rent is due and not yet paid.
  bool stop = false;        ///< The chip has reached a stop Field whose card is not yet tapped.
  bool crash = false;       ///< This move ended on a stop Field: too early for a held card.
  bool change = false;      ///< The move is over, but a debt or a choice holds up its end.
  bool deaht = false;       ///< The player is surrendering.
  float koef = 1;           ///< The factor of the rent that is due.

  bool operator==(const Turn&) const = default;
};

struct MainCard {
  bool cardIsOpen = false;
  bool corner = false;      ///< It shows a corner or Medical Leave.
  bool managment = false;   ///< It is the management card of `field`.
  bool chance = false;      ///< A drawn card is turning face up.
  bool chanceOpen = false;  ///< A drawn card lies face up.
  Field field = 0;
  int price = 0;       ///< What buying it costs, as it lies.
  int redemption = 0;  ///< The money of the pledges and redemptions not yet settled.
  int i = 0;           ///< The number of the card drawn last, in either deck.
  int doom = 0;        ///< What that card pays, or costs if negative.

  bool operator==(const MainCard&) const = default;
};

struct Auction {
  Field card = 0;
  int offer = 0;  ///< The highest bid; 0 before the first.
  Seat offerPlayer = kNobody;
  Seat nextPlayer = kNobody;   ///< The bidder being asked.
  int auctionPrice = 0;        ///< The bid that his bar shows.
  PerSeat<bool> trader{};      ///< Still bidding.
  PerSeat<bool> coopCancel{};  ///< Should leave the Field to a richer team-mate.

  bool operator==(const Auction&) const = default;
};

struct FirmWindow {
  Group firmNum = 0;
  int firm = 0;  ///< Cheques spent and refunded, which reach the balance when the window closes.

  bool operator==(const FirmWindow&) const = default;
};

enum class ChoiceMode { kClosed, kDeal, kFreeChoice, kPenaltyAuction };

struct Trade {
  ChoiceMode mode = ChoiceMode::kClosed;
  Field card = 0;  ///< The Field picked last.
  Seat partner = kNobody;
  std::array<Field, kDealItems> PlayerItem{};   ///< What the proposer gives; 0 is a free place.
  std::array<Field, kDealItems> PartnerItem{};  ///< What the partner gives.
  int compensation = 0;                         ///< To the proposer; negative when he pays.
  bool needHelp = false;                        ///< A computer's deal that moves only cheques.

  bool operator==(const Trade&) const = default;
};

struct GameState : SavedGame {
  Play play;
  Turn turn;
  MainCard card;
  Auction auction;
  FirmWindow window;
  Trade trade;

  bool operator==(const GameState&) const = default;
};

}  // namespace corvanta
