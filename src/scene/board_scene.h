#pragma once

#include "model/board.h"
#include "model/state.h"
#include "platform/scene.h"

/// What stands in the scene "game".
///
/// A player's objects are tinted with his colour number, 1 to 5, or 0 once he has left. A Field's
/// card is tinted with its group, or 0 while it is pledged, and its `number` is the Field.
/// Every action button gets the trigger "pushButton" when it is pressed, by whomever.
namespace corvanta {

/// Bottom to top. A cover takes the taps meant for the layers below its own.
enum BoardLayer {
  kBoardLayer,
  kPanelLayer,
  kMoneyCoverLayer,
  kWindowLayer,
  kScreenCoverLayer,
  kViewButtonLayer,
  kMenuLayer,
  kDialogLayer,
};

/// A button that carries a changing text.
struct TextButton : Button {
  using Button::Button;
  Label label{*this, "label"};
};

/// A picture with a changing text.
struct Notice : Image {
  using Image::Image;
  Label label{*this, "label"};
};

/// A bar for an amount of money, with buttons that move it by exactly one step.
struct AmountBar : Scrollbar {
  using Scrollbar::Scrollbar;
  Button Less{*this, "Less"};
  Button More{*this, "More"};
};

/// A Field as the board prints it; cards elsewhere take their face from here. `sprite` is "Firm",
/// "Start", "Parking", "Holidays", "Crash", "Ambulance", "Taxi", "Chance" or "Penalty"; `tint` the
/// group; `number` the price; `pose` its centre.
struct BoardField : Body {
  using Body::Body;
  Label Name{*this, "Name"};
  /// The owner's mark: `sprite` is "Held" or "Pledged".
  Image Own{*this, "Own", kHidden};
  /// Two machines, then the robot.
  Family<Node, 1, 3> MachineMaket{*this, "MachineMaket", kHidden};
};

/// A player's plate: `sprite` is "Human" or "Computer", `number` his team.
struct PlayerPlate : Image {
  using Image::Image;
  Label PlayerName{*this, "PlayerName"};
  Label CountText{*this, "CountText"};
  /// `sprite` is "Ambulance", "Holidays" or "Crash"; the label holds the stop counter.
  Notice PlayerStop{*this, "PlayerStop", kHidden};
};

/// A player's property panel. One is shown at a time: that of the player or bidder who acts.
struct PropertyPanel : Image {
  using Image::Image;
  /// Folds the panel out and in. A folded panel still shows enough to tell what it holds.
  Toggle PlayerButton{*this, "PlayerButton", On(kViewButtonLayer)};
  /// Slides to the far columns and back; shown once the thirteenth is taken.
  Toggle SlidingButton{*this, "SlidingButton", HiddenOn(kViewButtonLayer)};
  /// [row][column]. Triggers: "Spawn", "Push".
  Family<Family<Button, 0, kPanelColumns - 1>, 1, kPanelRows> Slots{*this, "Slots", kHidden};
  /// Opens the organization window of a column. `tint` is the group; `sprite` is "Open" while it
  /// can be founded and "Founded" afterwards.
  Family<Button, 0, kPanelColumns - 1> FirmIndicators{*this, "FirmIndicators", kHidden};
  /// The gold bars; opens the exchange.
  TextButton Valut{*this, "Valut", kHidden};
  /// The money cover, and the note that explains it, which a tap dismisses.
  corvanta::Cover Cover{*this, "Cover", On(kMoneyCoverLayer)};
  Button HelpCover{*this, "HelpCover", HiddenOn(kViewButtonLayer)};
  /// Held cards: `sprite` names the stop that each ends. Trigger: "Chance", as it is played.
  Family<TextButton, 0, kHeldCardSlots - 1> ChanceCard{*this, "ChanceCard", HiddenOn(kWindowLayer)};
};

/// The title deed of a Field. The texts of the side that is not up are empty.
struct Deed : Button {
  using Button::Button;
  Label FirmText{*this, "FirmText"};
  Label ResText{*this, "ResText"};
  Label CardText{*this, "CardText"};
  Label PayText{*this, "PayText"};
  Label ListText{*this, "ListText"};
  Label CostText{*this, "CostText"};
  Label LoanFirmText{*this, "LoanFirmText"};
  Label LoanCardText{*this, "LoanCardText"};
  Label LoanText{*this, "LoanText"};
};

/// `sprite` is "Paper" for a deed; "Start", "Parking", "Holidays", "Crash" or "Ambulance" for a
/// corner; "Chance" or "Penalty" for a deck's cover, and "ChanceBack" or "PenaltyBack" once turned.
/// Triggers: "MainCardOpen", "MainCardRevers", "MainCardClose", "CornerCardOpen",
/// "CornerCardClose", "ChanceCardOpen", "ChanceCardRevers", "ChanceCardClose". The other side is
/// painted 0.35 game seconds into a flip, and 0.5 into the turning of a drawn card.
struct MainCardView : Deed {
  using Deed::Deed;
  Label ChancesText{*this, "ChancesText"};
  /// The drawn card's amount: `sprite` is "Gain" or "Charge".
  Notice ChancesCount{*this, "ChancesCount", kHidden};
  Image Drawn{*this, "Drawn"};  ///< `number` is the turned card's number in its deck.
  /// What a tap does. `sprite` is "HalfPrice", "FullPrice", "Pledge" or "Redeem" for a flip, with
  /// the cheques in `number`; "Rent"; "Turn"; "Close", or the reason why a deed just closes: "Own",
  /// "Teammate", "OwnerAway" or "TooDear"; why a flip is refused: "Gold" or "CannotRedeem"; or
  /// empty.
  Image Prompt{*this, "Prompt"};
};

struct BuyPanel : Node {
  using Node::Node;
  Label priceText{*this, "priceText"};
  Button Buy{*this, "Buy"};
};

/// Tinted for the owner. The rent is paid by tapping the main card.
struct RentPanel : Image {
  using Image::Image;
  Label rentText{*this, "rentText"};
  Label ownerPlayer{*this, "ownerPlayer"};
};

struct GoldOfferPanel : Node {
  using Node::Node;
  Label valutPriceText{*this, "valutPriceText"};
  Button ValutBuy{*this, "ValutBuy"};
  Button ValutCancel{*this, "ValutCancel"};
};

struct ManagementPanel : Node {
  using Node::Node;
  Label redemptionText{*this, "redemptionText"};
  Button Return{*this, "Return"};
};

/// Tinted for the bidder being asked.
struct AuctionWindow : Image {
  using Image::Image;
  Label auctionText{*this, "auctionText"};
  Label offerText{*this, "offerText"};
  /// The highest bidder's colour and name; `number` is his bid.
  Notice Leader{*this, "Leader", kHidden};
  AmountBar Bar{*this, "Bar"};
  Button Cancel{*this, "Cancel"};
  Button Confirm{*this, "Confirm"};
};

struct GoldExchangeWindow : Image {
  using Image::Image;
  Label balanceText{*this, "balanceText"};  ///< The cheques that the exchange gives.
  Label valutText{*this, "valutText"};      ///< The bars that it leaves.
  AmountBar Bar{*this, "Bar"};
  Button Return{*this, "Return"};
};

/// One Field in the organization window. A tap shows its deed.
struct FirmCard : Button {
  using Button::Button;
  Label CardName{*this, "CardName"};
  Label CardPrice{*this, "CardPrice"};
  Label CardRent{*this, "CardRent"};
  Family<Node, 1, 3> Machine{*this, "Machine", kHidden};
  TextButton UpButton{*this, "UpButton", kHidden};      ///< Labelled with the cost.
  TextButton DownButton{*this, "DownButton", kHidden};  ///< Labelled with the refund.
};

/// Tinted for the player.
struct FirmWindowView : Image {
  using Image::Image;
  Label FirmName{*this, "FirmName"};
  Label firmText{*this, "firmText"};  ///< The pending total.
  Family<FirmCard, 1, 3> Firm{*this, "Firm"};
  Node Wall{*this, "Wall", kHidden};                      ///< Founded, and open to equipment.
  Node WallOniy{*this, "WallOniy", kHidden};              ///< Founded, and earning percentages.
  TextButton UnionButton{*this, "UnionButton", kHidden};  ///< Labelled with the fee.
  Node Dont{*this, "Dont", kHidden};                      ///< The player cannot afford anything.
  Button Valut{*this, "Valut", kHidden};                  ///< A Gold Field halves the prices.
  /// `sprite` is "Trust", "Concern", "Monopoly" or "Monopoly100".
  Button Badge{*this, "Badge", kHidden};
  /// Explains the badge of the same `sprite`, or "Gold". A tap dismisses it, and the deed too.
  Button Help{*this, "Help", kHidden};
  Deed Card{*this, "Card", kHidden};
  Button Return{*this, "Return"};
};

/// What one player gives in a deal; tinted for him.
struct DealSide : Image {
  using Image::Image;
  Label Text{*this, "Text"};            ///< His name.
  Label CountText{*this, "CountText"};  ///< What he pays or gets, with its sign.
  Family<Image, 0, kDealItems - 1> Slot{*this, "Slot", kHidden};
};

struct DealPanel : Node {
  using Node::Node;
  DealSide Player{*this, "Player"};
  DealSide Partner{*this, "Partner"};
  /// Above its middle the proposer pays, below it the partner.
  AmountBar ChangeScroll{*this, "ChangeScroll"};
};

/// `sprite` is "Deal", "FreeChoice" or "PenaltyAuction". In a deal the proposer adds his own Fields
/// by tapping them on his panel.
struct ChoiceScreen : Image {
  using Image::Image;
  /// The Fields on offer, and the possible partners. Trigger: "Push".
  Family<Button, 0, kFieldCount - 1> Slot{*this, "Slot", kHidden};
  Family<TextButton, 1, kMaxSeats> PlayerButton{*this, "PlayerButton", kHidden};
  DealPanel ChangeInterface{*this, "ChangeInterface", kHidden};
  Button Trade{*this, "Trade", kHidden};      ///< Makes the offer.
  Button Cancel{*this, "Cancel", kHidden};    ///< The partner refuses.
  Button Confirm{*this, "Confirm", kHidden};  ///< The partner accepts.
  Button Return{*this, "Return"};
};

/// Tinted for the seat `number`, whose money moved last. Triggers: "Raise", "Fallen".
struct BalancePanel : Image {
  using Image::Image;
  Label balanceText{*this, "balanceText"};
  Label differentText{*this, "differentText"};
};

/// One row of the set-up menu: tinted with its colour; `number` is its team.
struct SetupEntry : Image {
  using Image::Image;
  InputField Input{*this, "Input"};
  Label defaultName{*this, "defaultName"};  ///< Stands in while nothing is typed.
  Toggle AIToggle{*this, "AIToggle"};
};

struct SetupMenu : Node {
  using Node::Node;
  Family<SetupEntry, 1, kMaxSeats> Entry{*this, "Entry", kHidden};
  /// The colours that the last entry can take; its own is `on`.
  Family<Toggle, 1, kMaxSeats> colorButton{*this, "colorButton", kHidden};
  Button EnterButton{*this, "EnterButton", kHidden};
  Button DeleteButton{*this, "DeleteButton", kHidden};
  Button StartButton{*this, "StartButton", kHidden};
  Node TeamText{*this, "TeamText", kHidden};
  Button HelpButton{*this, "HelpButton"};
};

/// Lies over the in-game menu. A tap beside it, or on `No`, closes it.
struct MenuDialog : Cover {
  using Cover::Cover;
  Button Yes{*this, "Yes"};
  Button No{*this, "No"};
};

/// A tap beside it resumes the game.
struct GameMenu : Cover {
  using Cover::Cover;
  Button Resume{*this, "Resume"};
  Scrollbar SpeedScroll{*this, "SpeedScroll"};
  Scrollbar Volume{*this, "Volume"};
  Scrollbar Lamp{*this, "Lamp"};
  TextButton TurboButton{*this, "TurboButton"};
  Toggle Tooltips{*this, "Tooltips"};
  Button Rules{*this, "Rules"};
  TextButton SaveButton{*this, "SaveButton", kHidden};
  Button LoadButton{*this, "LoadButton", kHidden};
  Button SurrenderButton{*this, "SurrenderButton", kHidden};
  Button Leave{*this, "Leave"};
  Button Exit{*this, "Exit"};
  Cover GameRules{*this, "GameRules", HiddenOn(kDialogLayer)};
  MenuDialog SurrenderQuestion{*this, "SurrenderQuestion", HiddenOn(kDialogLayer)};
};

/// Of these, the one that leads to the next view is shown.
struct ViewButtons : Node {
  using Node::Node;
  Button MoveButton{*this, "MoveButton", kHidden};
  Button UpButton{*this, "UpButton"};
  Button StaticButton{*this, "StaticButton", kHidden};
};

/// Tinted for its player. The sprite is "Victory" for everyone on the winning side.
struct ResultRow : Image {
  using Image::Image;
  Label ResultName{*this, "ResultName"};
  Label Capital{*this, "Capital"};
  Label Turns{*this, "Turns"};
  Label Rating{*this, "Rating"};
};

struct EndMenuView : Cover {
  using Cover::Cover;
  Family<ResultRow, 0, kMaxSeats> Result{*this, "Result", kHidden};
  Button EndExit{*this, "EndExit"};
};

/// The rating match's lives and countdown. Triggers: "BreakHurt3", "BreakHurt2", "BreakHurt1".
struct MoveTimer : Node {
  using Node::Node;
  Family<Node, 1, 3> Hurt{*this, "Hurt"};
  Notice TimerBackground{*this, "TimerBackground", kHidden};
};

struct ChatPanel : Node {
  using Node::Node;
  Family<TextButton, 0, 9> Dialog{*this, "Dialog"};
  Toggle DialogSwitch{*this, "DialogSwitch"};  ///< On while conversations are.
};

struct Tooltip : Label {
  using Label::Label;
  Label Anchor{*this, "Anchor"};  ///< The path of the object that it points at.
};

struct BoardScene : Scene {
  BoardScene();
  ~BoardScene() override;

  // The world
  /// `sprite` is the view: "Follow", "Top" or "Static".
  Body Camera{*this, "Camera"};
  Gauge FieldOfView{*this, "FieldOfView"};  ///< Vertical, in degrees.
  Gauge Sun{*this, "Sun"};
  /// `sprite` is "default", "alternative", "old-metal", "loft-studio", "sport" or "depression".
  Image Style{*this, "Style"};
  Node PoleBack{*this, "PoleBack"};
  Family<BoardField, 0, kFieldCount - 1> Fields{*this, "Fields"};
  /// The marker of each group's Organization, tinted for its founder.
  Family<Image, 1, kLastFirmGroup> Firm1{*this, "Firm1", kHidden};
  /// The chips. Triggers: "Step" for each Field of a walk, "GameOver".
  Family<Body, 1, kMaxSeats> Player{*this, "Player", kHidden};
  Family<Body, 1, 2> Die{*this, "Die", kHidden};

  // The players
  /// Shown from the start of the game to its end menu; the view hides all its controls with it.
  Node GameInterface{*this, "GameInterface", kHidden};
  Family<PlayerPlate, 1, kMaxSeats> PlayerInfo{*this, "PlayerInfo", kHidden};
  Family<PropertyPanel, 1, kMaxSeats> Interface{*this, "Interface", HiddenOn(kPanelLayer)};
  /// Who must act: `number` is the seat, the label his name.
  Notice Actor{*this, "Actor"};
  BalancePanel BalanceInterface{*this, "BalanceInterface"};
  /// The banner with the next player's name. Triggers: "ChangePlayer", "ChangeTransparent".
  Notice ChangeTurn{*this, "ChangeTurn"};
  Label dicesText{*this, "dicesText"};

  // The turn
  Button Turn{*this, "Turn", HiddenOn(kWindowLayer)};  ///< Throws the dice.
  Button End{*this, "End", HiddenOn(kWindowLayer)};
  Button TradeButton{*this, "TradeButton", HiddenOn(kWindowLayer)};
  Button HollidaysPay{*this, "HollidaysPay", HiddenOn(kWindowLayer)};
  /// The current player's stop: `sprite` and label as on his plate.
  Notice Stopturn{*this, "Stopturn", kHidden};
  /// He must raise `number` cheques, or surrender, before the game goes on.
  Image Debt{*this, "Debt", kHidden};

  // Cards and windows
  MainCardView MainCard{*this, "MainCard", HiddenOn(kWindowLayer)};
  BuyPanel BuyInterface{*this, "BuyInterface", HiddenOn(kWindowLayer)};
  Button Auction{*this, "Auction", HiddenOn(kWindowLayer)};        ///< Declines a free Field.
  Button Repurchase{*this, "Repurchase", HiddenOn(kWindowLayer)};  ///< Declines any other.
  RentPanel RentInterface{*this, "RentInterface", HiddenOn(kWindowLayer)};
  GoldOfferPanel ValutBuyInterface{*this, "ValutBuyInterface", HiddenOn(kWindowLayer)};
  ManagementPanel Managment{*this, "Managment", HiddenOn(kWindowLayer)};
  AuctionWindow AuctionInterface{*this, "AuctionInterface", HiddenOn(kWindowLayer)};
  GoldExchangeWindow ValutChangeInterface{*this, "ValutChangeInterface", HiddenOn(kWindowLayer)};
  FirmWindowView FirmInterface{*this, "FirmInterface", HiddenOn(kWindowLayer)};
  ChoiceScreen TradeInterface{*this, "TradeInterface", HiddenOn(kWindowLayer)};
  SetupMenu StartMenu{*this, "StartMenu", HiddenOn(kWindowLayer)};

  // The screen covers, which are not seen, and the notices that explain them
  Cover ButtonCover{*this, "ButtonCover", HiddenOn(kScreenCoverLayer)};
  Cover GlobalCover{*this, "GlobalCover", HiddenOn(kScreenCoverLayer)};
  Node GlobalText{*this, "GlobalText", kHidden};  ///< A computer is acting.
  Node OnlineText{*this, "OnlineText", kHidden};  ///< Another device is acting.
  /// A surrender or a victory, tinted for its player. `sprite` is "Surrender" or "Victory".
  /// Trigger: "GameOver".
  Notice Info{*this, "Info", kHidden};
  /// `number` is the achievement. Trigger: "Appear".
  Notice Achievement{*this, "Achievement", kHidden};
  Family<Tooltip, 1, kTooltipCount> help{*this, "help", kHidden};

  // Online
  Node Fade{*this, "Fade", kHidden};  ///< The room is getting ready.
  /// A leaver, a lost connection or the end of a rating match. Trigger: "Appear".
  Label Disconnect{*this, "Disconnect", kHidden};
  MoveTimer TimerInterface{*this, "TimerInterface", kHidden};
  Button DialogButton{*this, "DialogButton", HiddenOn(kViewButtonLayer)};
  ChatPanel DialogInterface{*this, "DialogInterface", HiddenOn(kViewButtonLayer)};
  /// The two speech bubbles. Trigger: "Appear".
  Label MyDialog{*this, "MyDialog", kHidden};
  Label EnemyDialog{*this, "EnemyDialog", kHidden};

  // Menus
  ViewButtons ViewButton{*this, "ViewButton", On(kViewButtonLayer)};
  Button MainMenuButton{*this, "MainMenuButton", On(kMenuLayer)};
  GameMenu Menu{*this, "Menu", HiddenOn(kMenuLayer)};
  EndMenuView EndMenu{*this, "EndMenu", HiddenOn(kDialogLayer)};
};

/// The `sprite` that pictures a Field or its kind.
std::string_view SpriteOf(Field field);
std::string_view SpriteOf(FieldKind kind);

}  // namespace corvanta
