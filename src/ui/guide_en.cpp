/*
 * Holds the English wording of the game's help: the full rules and the short first-time tooltips.
 * EnglishRules hands headings with their paragraphs to RulesText and returns the string that comes
 * back, which EnglishLabels asks for in its "GameRules" row. EnglishTooltips returns an array in
 * which the position of a text is its tooltip number, the same number that HelpManager uses for
 * its flags, bubbles and timers. Prices, fees and limits are typed into the sentences, and several
 * of them occur in both functions and in the labels as well, so a changed rule has to be changed
 * in each place.
 */
#include "ui/wording.h"

namespace corvanta {

// The amounts in these paragraphs have to agree with the short texts. The 200 cheques for leaving
// Holidays appear again in tooltip 25 and in the labels HolidaysFeeButton and StopHolidaysAdvice,
// and the latter also names the 100 cheques due after the last failed try. The rate of five
// cheques a bar is repeated in tooltip 20. The 100 gold bars that take a Monopoly from twice to
// four times the rent are in the label HelpMonopoly100, in both languages.
std::string EnglishRules() {
  // Each entry is a heading and a list of paragraphs. Neighbouring string literals are joined by
  // the compiler, so only a comma ends a paragraph: without it two paragraphs run together and
  // nothing is reported. A literal that continues on the next line needs its space before the
  // closing quote. The sums on pledging fit together: a Field priced at 300 costs 150 pledged and
  // 150 more to redeem, and a rival who buys it out pays 150 to the owner and 150 to the Bank,
  // which is the full price that tooltip 16 speaks of.
  return RulesText({
      {"FINANCIAL OPERATIONS.",
       {
           "Every player begins with 2000 cheques, and gets 400 more each time they pass Start or "
           "stop on it, unless a Penalty card or three doubles sent them.",
           "Financial operations are pledging and redeeming Fields, founding Organizations, "
           "buying and selling equipment, exchanging gold and making deals. They are made on your "
           "own turn, before you throw the dice.",
           "None can be made while you stand on Medical Leave, Holidays or Crash.",
           "A player whose balance is negative may make them at any stage of the turn and on any "
           "Field.",
       }},
      {"DOUBLES.",
       {
           "Throw two dice and move your chip by their sum. From a Taxi Field it rides on to "
           "Parking or Start, whichever comes first.",
           "A double, the same number on both dice, earns one more throw.",
           "Three doubles in a row send you to Holidays, and the turn passes.",
       }},
      {"PROPERTY.",
       {
           "When you land on a free Field you may buy it at its full price, or turn its card over "
           "and buy it pledged for half.",
           "A Field that you refuse goes to auction. Bidding opens at its nominal price, and each "
           "raise is at least 10 cheques. You may join in only after someone else has bid, and "
           "nobody bids from Medical Leave, Holidays or Crash.",
           "When you land on another player's Field you pay the rent on its card. Resources and "
           "Transport charge more, the more of them their owner holds.",
           "A pledged Field earns no rent. A rival who lands on it may buy it out, paying half "
           "its price to the owner and half to the Bank.",
           "Before your throw, or while your balance is negative, you may pledge a Field of yours "
           "for half its price, or redeem it for the same sum.",
       }},
      {"ORGANIZATIONS.",
       {
           "Once you hold all three Fields of an industry or a company, you may found an "
           "Organization by paying the Bank 1000 cheques. None of the three may be pledged.",
           "An Organization doubles the rent of its Fields, and lets you install equipment that "
           "raises it further.",
           "The Seller company takes no equipment: it charges a visitor a percentage of the "
           "dearest Field that the visitor owns.",
           "An Organization is liquidated as soon as one of its Fields passes to another player.",
       }},
      {"«CHANCE» & «PENALTY».",
       {
           "On these Fields you draw a card from the deck and do as it says.",
           "The cards «Holidays are over», «Avoided an accident» and «Wonderful health» stay with "
           "you until you need them, and then return to the deck.",
       }},
      {"«HOLIDAYS».",
       {
           "You go on holiday by landing on the Field, by a Penalty card, or by three doubles in "
           "a row.",
           "To leave early, throw a double in one of your three tries, play the card «Holidays "
           "are over», or pay 200 cheques.",
           "After the third failed try you pay 100 cheques, and are free from your next turn.",
           "You collect no rent while you are there.",
       }},
      {"«CRASH».",
       {
           "You crash by landing on the Field, or by a Penalty card.",
           "You miss three turns. Only the card «Avoided an accident» lets you leave sooner.",
           "You collect no rent while you are there.",
       }},
      {"«MEDICAL LEAVE».",
       {
           "You fall ill by landing on the Field, or by a Penalty card.",
           "You miss one turn, unless you throw a double on that turn or play the card «Wonderful "
           "health».",
           "If a double brought you here you still get the extra throw, and it is your try to "
           "leave.",
       }},
      {"«GOLD».",
       {
           "The rent of a Gold Field reaches its owner in gold bars, which can be exchanged at "
           "five cheques a bar.",
           "The owner of a Gold Field founds Organizations and buys equipment at half price, but "
           "also gets half as much for equipment sold.",
           "A rival who lands on it may buy it out for twice its price plus the worth of the "
           "owner's gold.",
           "Gold Fields cannot be pledged.",
       }},
      {"TRUST, CONCERN, MONOPOLY.",
       {
           "Two of your Organizations that lie opposite each other on the board form a Trust "
           "(industries) or a Concern (companies). Their rent is half as much again.",
           "An industry and a company of one colour form a Monopoly. Their rent is doubled.",
           "A Monopoly whose owner has a Gold Field and at least 100 gold bars charges four times "
           "the rent.",
       }},
      {"EQUIPMENT.",
       {
           "Equipment can be installed only in an Organization, and only while none of its Fields "
           "is pledged.",
           "Each Field takes two machines, and then one robot.",
           "It goes on and comes off evenly: the Fields of one Organization may differ by one "
           "piece at most. The Bank buys it back for half its cost.",
           "A Field of an Organization can be pledged only when all three are bare of equipment.",
       }},
      {"DEALS BETWEEN PLAYERS.",
       {
           "Players may exchange Fields and cheques, up to four Fields from each side.",
           "You may propose one deal a turn. Your partner accepts it or refuses it.",
           "Nobody can pay more cheques in a deal than they have.",
           "The Fields of an Organization with equipment cannot be part of a deal.",
       }},
      {"BANKRUPTCY.",
       {
           "You cannot play on with a negative balance: pledge Fields, sell equipment, exchange "
           "gold or make a deal.",
           "A player who cannot pay surrenders and leaves the game, and the Bank takes their "
           "property.",
           "The last player left is the winner.",
       }},
      {"TEAM MODE.",
       {
           "Teammates pay each other no rent, and make deals only with each other.",
           "A team wins when no rival is left. The win counts for every teammate, even one who is "
           "out.",
       }},
      {"RATING MATCH.",
       {
           "Two players meet under the rules of team play, each with a computer ally.",
           "You have at most 30 seconds for the actions of each turn; after that the computer "
           "finishes it. Running out of time three times is a technical defeat.",
           "The match lasts at most 100 turns. Then the player whose team has the larger capital "
           "wins.",
           "Each turn both players put 0.5 % of their rating points into the prize fund, which "
           "the winner takes.",
           "Leaving the match hands the victory to your opponent. If you surrender but stay to "
           "watch your ally, the match goes on.",
       }},
  });
}

// The numbers in the margin are only comments; position alone decides which text belongs to which
// tooltip. The empty text at 0 is there because numbering starts at 1, hence the extra element in
// the size. An insertion in the middle shifts all that follows: a new text before 7 would put
// "Throw the dice!" at 8, the number of Tip::kBuyOffer. Change the order only together with Tip
// and OwnTip. Too many texts fail to compile, but too few leave empty strings at the end without
// an error.
std::array<std::string, kTooltipCount + 1> EnglishTooltips() {
  // Tooltips 23 and 24 share this wording because they are one message with two bubbles:
  // HelpManager::ExplainIndicator picks 23 for an indicator in columns 0 to 5 and 24 for one
  // further right. It shows at most one of the two in a game, so the player does not read the same
  // sentence twice. Keep both entries even though they are equal, since each number needs its own
  // text.
  const std::string found_organization =
      "All three Fields are yours! Tap here to found an Organization and equip it.";
  // clang-format off
  return {
      "",
      /*  1 */ "Buy Fields, collect rent and outlast your rivals! The rules and the switch for "
               "these tips are in this menu.",
      /*  2 */ "Choose the colour of your chip.",
      /*  3 */ "Add a player. Two to five can play.",
      /*  4 */ "Switch this on and the computer plays this seat.",
      /*  5 */ "Tap to type a name.",
      /*  6 */ "Everyone here? Start the game!",
      /*  7 */ "Throw the dice! Deals and other money matters come before the throw.",
      /*  8 */ "This Field is free. Tap the card to turn it over: pledged, it costs half but "
               "earns no rent.",
      /*  9 */ "Buy it, and your rivals will pay you rent.",
      /* 10 */ "Or refuse, and it goes to auction.",
      /* 11 */ "This Field has an owner. Tap the card to pay the rent.",
      /* 12 */ "You have drawn a card. Tap to turn it over.",
      /* 13 */ "Read it, then tap again to carry it out.",
      /* 14 */ "This is a special Field. Tap the card to go on.",
      /* 15 */ "This Field is yours, so there is nothing to pay. Tap the card to go on.",
      /* 16 */ "This Field is pledged: you may buy it from its owner at full price.",
      /* 17 */ "You may buy this Gold Field out. It is dear, but it halves the cost of "
               "Organizations and equipment.",
      /* 18 */ "Your move is over. Pass the turn to the next player.",
      /* 19 */ "These are your Fields. Collect three in one column! Before the throw, tap one to "
               "pledge or redeem it.",
      /* 20 */ "Your gold bars. Tap before the throw to exchange them, at five cheques a bar.",
      /* 21 */ "This button folds your Fields away and brings them back.",
      /* 22 */ "Tap this card and you are free to go!",
      /* 23 */ found_organization,
      /* 24 */ found_organization,
      /* 25 */ "Pay 200 cheques to end your Holidays now, or try for a double.",
      /* 26 */ "Tap the card to pledge this Field for half its price, or to redeem it.",
  };
  // clang-format on
}

}  // namespace corvanta
