/*
 * Ties moves to their buttons and handlers, and carries out moves that another device has sent.
 * The constructor fills the ButtonManager's table; moves that depend on an index or sit outside
 * that table are resolved by the switches in ControlOf, IsOnOffer and Act. Replay takes a received
 * operation through TakeArguments, IsOnOffer, turn_.Follow and Act in that order, so that no step
 * begins before the checks have passed.
 */
#include "app/operations.h"

#include "core/managers.h"

namespace corvanta {
namespace {

using enum OperationType;

constexpr int kDieFaces = 6;

bool Within(int value, int low, int high) { return low <= value && value <= high; }

}  // namespace

Operations::Operations(const Stage& stage, Managers& managers, FirmManager& firm,
                       ChancesManager& chances, TradeManager& trade)
    : CoreComponent(stage, managers), firm_(firm), chances_(chances), trade_(trade) {
  AddTurnButtons();
  AddOfferButtons();
  AddWindowButtons();
  AddDealButtons();
}

void Operations::AddTurnButtons() {
  ButtonManager& buttons = managers_.Button;
  buttons.Add({kPassTurn, scene_.End, Sound::kEndTurn, [this] { managers_.Moving.Change1(); }});
  // on_press runs at the moment of the push and the handler kPressSeconds later, so TurnOff comes
  // before the throw.
  buttons.Add({.type = kRollDice,
               .button = scene_.Turn,
               .sound = Sound::kShake,
               .handler = [this] { managers_.Moving.Throw(); },
               .on_press = [this] { managers_.Controller.TurnOff(); }});
}

void Operations::AddOfferButtons() {
  ButtonManager& buttons = managers_.Button;
  GameController& game = managers_.Controller;
  // The lambdas capture local references, which stand for the managers themselves and not for this
  // stack frame, so the handlers can run long after this method has returned.
  buttons.Add({kBuyField, scene_.BuyInterface.Buy, Sound::kRent, [&] { game.Buying1(); }});
  buttons.Add({kCloseRepurchase, scene_.Repurchase, Sound::kCancel, [&] { game.CloseRepur1(); }});

  GoldOfferPanel& gold = scene_.ValutBuyInterface;
  buttons.Add({kBuyGoldField, gold.ValutBuy, Sound::kRent, [&] { game.ValutBuying1(); }});
  buttons.Add({kDeclineGoldField, gold.ValutCancel, Sound::kCancel, [&] { game.FinishTurn(); }});

  AuctionManager& auction = managers_.Auction;
  AuctionWindow& bids = scene_.AuctionInterface;
  buttons.Add({kDeclineField, scene_.Auction, Sound::kAuction, [&] { auction.StartAuction1(); }});
  buttons.Add({kAuctionPass, bids.Cancel, Sound::kCancel, [&] { auction.Pass1(); }});
  // Naming the auction as the amount makes a push send the bid on its bar, and lets TakeArguments
  // set the same bar for a received bid.
  buttons.Add({.type = kAuctionBid,
               .button = bids.Confirm,
               .sound = Sound::kConfirm,
               .handler = [&] { auction.Call1(); },
               .amount = &auction});
}

void Operations::AddWindowButtons() {
  ButtonManager& buttons = managers_.Button;
  buttons.Add({kCloseManagement, scene_.Managment.Return, Sound::kRent,
               [this] { managers_.Card.ManagmentClose(); }});
  buttons.Add({.type = kCloseGoldExchange,
               .button = scene_.ValutChangeInterface.Return,
               .sound = Sound::kReturn,
               .handler = [this] { managers_.Cha.CloseChange1(); },
               .amount = &managers_.Cha});

  FirmWindowView& window = scene_.FirmInterface;
  buttons.Add({kCloseFirmCard, window.Return, Sound::kReturn, [this] { firm_.FirmClose1(); }});
  buttons.Add({kFoundOrganization, window.UnionButton, Sound::kFirm, [this] { firm_.Union1(); }});
  // Places count from 1. Each has its own operation type, and the handlers copy the number because
  // the loop variable is gone when they run.
  for (const int place : {1, 2, 3}) {
    buttons.Add({AddEquipment(place), window.Firm[place].UpButton, Sound::kMachine,
                 [this, place] { firm_.AddEquipment(place); }});
    buttons.Add({RemoveEquipment(place), window.Firm[place].DownButton, Sound::kDestroy,
                 [this, place] { firm_.RemoveEquipment(place); }});
  }
}

void Operations::AddDealButtons() {
  ButtonManager& buttons = managers_.Button;
  ChoiceScreen& screen = scene_.TradeInterface;
  // MayPush asks the allowed condition together with the button's visibility, for a local tap and
  // for a received move alike.
  buttons.Add({.type = kOpenDeal,
               .button = scene_.TradeButton,
               .sound = Sound::kTrade,
               .handler = [this] { trade_.StartChange1(); },
               .allowed = [this] { return trade_.MayStartChange(); },
               .on_press = [this] { scene_.Turn.Hide(); }});
  buttons.Add({.type = kOfferDeal,
               .button = screen.Trade,
               .sound = Sound::kTrade,
               .handler = [this] { trade_.TradeOffer(); },
               .allowed = [this] { return trade_.MayOffer(); },
               .amount = &trade_});
  buttons.Add({kAcceptDeal, screen.Confirm, Sound::kConfirm, [this] { trade_.TradeConfirm(); }});
  // Refusing and closing run the same handler but stay separate types, each bound to its own
  // button.
  buttons.Add({kRefuseDeal, screen.Cancel, Sound::kCancel, [this] { trade_.CloseChoose1(); }});
  buttons.Add({kCloseDeal, screen.Return, Sound::kReturn, [this] { trade_.CloseChoose1(); }});
}

// The table answers first, and other moves are found by their arguments. Each index is checked
// before it reaches an array: an int1 equal to kFieldCount makes is_field false, so choosing that
// field gives null.
Button* Operations::ControlOf(const Operation& operation) const {
  if (const ActionButton* action = managers_.Button.Find(operation.type)) return &action->button;
  const int index = operation.int1;
  const bool is_field = Within(index, 0, kFieldCount - 1);
  // Moves on held cards and firm cards must name the current player in int2, or they have no
  // control.
  const bool own_panel = operation.int2 == player();
  switch (operation.type) {
    case kFlipCard:
      return &scene_.MainCard;
    case kPayHolidays:
      return &scene_.HollidaysPay;
    case kOpenGoldExchange:
      return &panel().Valut;
    case kPlayerSurrender:
      return &scene_.Menu.SurrenderButton;
    case kChooseField:
      return is_field ? &scene_.TradeInterface.Slot[index] : nullptr;
    case kChoosePartner:
      // Partners are numbered from 1 to kMaxSeats, while fields and panel slots start at 0.
      return Within(index, 1, kMaxSeats) ? &scene_.TradeInterface.PlayerButton[index] : nullptr;
    case kOpenManagement:
      return is_field && state_.fields.owned[index] == player() ? &managers_.Inter.CellOf(index)
                                                                : nullptr;
    case kPlayHeldCard:
      return own_panel && Within(index, 0, kHeldCardSlots - 1) ? &panel().ChanceCard[index]
                                                               : nullptr;
    case kOpenFirmCard:
      return own_panel && Within(index, 0, kPanelColumns - 1) ? &panel().FirmIndicators[index]
                                                              : nullptr;
    default:
      return nullptr;
  }
}

AmountControl* Operations::AmountOf(OperationType type) const {
  const ActionButton* action = managers_.Button.Find(type);
  return action ? action->amount : nullptr;
}

// TakeArguments comes before IsOnOffer, so a move that is refused in the end may still have moved
// its bar, though no step has begun. The play.over test comes first, so nothing moves once the
// game has ended.
bool Operations::Replay(const Operation& operation) {
  assert(!state_.turn.action);
  if (state_.play.over || !TakeArguments(operation) || !IsOnOffer(operation)) return false;
  turn_.Follow(operation);
  Act(operation);
  return true;
}

/// Moves the bar to the amount that was sent, and says whether the arguments are possible ones.
bool Operations::TakeArguments(const Operation& operation) {
  // The dice arrive in int1 and int2 and have no bar: 6 and 1 pass, while a 0 or a 7 is refused.
  if (operation.type == kRollDice) {
    return Within(operation.int1, 1, kDieFaces) && Within(operation.int2, 1, kDieFaces);
  }
  AmountControl* amount = AmountOf(operation.type);
  if (!amount) return true;
  if (!amount->bar().Visible() || !amount->bar().interactable()) return false;
  amount->MoveTo(operation.int1);
  // MoveTo settles on an amount that the bar offers, so reading it back shows whether the sent one
  // was possible. If bids began at 100 and rose by 10, a sent 115 would land on 110 and be
  // refused.
  return amount->amount() == operation.int1;
}

bool Operations::IsOnOffer(const Operation& operation) const {
  // The menu that holds this button is open only on the device that gives up.
  if (operation.type == kPlayerSurrender) return managers_.Inter.MaySurrender();
  const Button* control = ControlOf(operation);
  if (!control || !control->Visible()) return false;
  // A visible control is not enough, so each component is also asked for its own permission. The
  // default may rely on MayPush, which needs a type in the table, because ControlOf has already
  // given null for a type that neither it nor the table knows.
  switch (operation.type) {
    case kFlipCard:
      return managers_.Card.MayRevers();
    case kPayHolidays:
      return managers_.Stop.MayPay();
    case kChooseField:
    case kChoosePartner:
      return !trade_.AwaitsAnswer();
    case kOpenManagement:
      return managers_.Card.MayOpenManagment(operation.int1);
    case kPlayHeldCard:
      return chances_.MayPlay(operation.int1);
    case kOpenGoldExchange:
      return managers_.Cha.MayChange();
    case kOpenFirmCard:
      return firm_.MayOpen(operation.int1);
    default:
      return managers_.Button.MayPush(operation.type);
  }
}

// Starts a received move with PushA or a component's own method, not with Push, which would check
// the move again and send it once more.
void Operations::Act(const Operation& operation) {
  switch (operation.type) {
    case kRollDice:
      // The dice must be handed over before the push, because the push is what schedules the
      // throw.
      managers_.Moving.ExpectReplay({{operation.int1, operation.int2}, operation.dice});
      return managers_.Button.PushA(kRollDice);
    case kAuctionBid:
    case kCloseGoldExchange:
    case kOfferDeal:
      // The players see where the bar has gone before the button is pressed.
      return clock_.After(ButtonManager::kPressSeconds,
                          [this, type = operation.type] { managers_.Button.PushA(type); });
    case kFlipCard:
      return managers_.Card.ReversA();
    case kPayHolidays:
      return managers_.Stop.PayA();
    case kChooseField:
      return trade_.ChoosingA(operation.int1);
    case kOpenManagement:
      return managers_.Card.ManagmentOpenA(operation.int1);
    case kPlayHeldCard:
      return chances_.GuardA(operation.int1);
    case kOpenGoldExchange:
      return managers_.Cha.ChangeA();
    case kChoosePartner:
      return trade_.PartnerA(operation.int1);
    case kOpenFirmCard:
      return firm_.FirmOpenA(operation.int1);
    case kPlayerSurrender:
      return managers_.Inter.SurrenderA();
    default:
      return managers_.Button.PushA(operation.type);
  }
}

}  // namespace corvanta
