/*
 * Supplies the English text for the labels of the title menu, lobby, board, organization window,
 * in-game menu and results. Each row pairs a key with the words to show, and code finds a text by
 * its key, as MainMenu does with "Save". Keys are therefore identifiers: they stay untranslated,
 * and odd spellings such as "Waytting" have to match letter for letter wherever they are used. The
 * rules themselves are worded in EnglishRules. The amounts quoted in the board and organization
 * texts repeat those rules, so the two must be edited together.
 */
#include "ui/wording.h"

namespace corvanta {

// One label a line, in the same order as in labels_ru.cpp.
// clang-format off
std::vector<LabelRow> EnglishLabels() {
  // Spaces and line breaks are part of the layout: headings such as "GOLD\n" end with a break so
  // that more text can follow below, and "Team" is padded to set its two halves apart. Where a
  // text contains %1, as in "DebtTitle" and "StopHolidays", the mark stands for a number and has
  // to survive any rewording. Equal words do not make rows interchangeable: "Back" and
  // "LocalBack", or "Up" and "Down", are separate keys. When a fee changes, look at
  // "HolidaysFeeButton", "StopHolidaysAdvice" and the three Help rows on Monopoly, Trust and
  // Concern, which state amounts in words or figures.
  return {
    // Title menu
    {"GameName", "CORVANTA"},
    {"LocalGame", "LOCAL GAME"},
    {"Rules", "GAME RULES"},
    {"GameRules", EnglishRules()},
    {"MultiGame", "MULTIPLAYER"},
    {"Exit", "EXIT GAME"},
    {"RatingText", "Rating Points"},
    {"RankText", "Player Rank"},
    {"Back", "BACK"},

    // Local games
    {"ClassicMode", "Classic Mode"},
    {"TeamMode", "Team Mode"},
    {"Experience", "Experience"},
    {"ContinueGame", "Continue Game"},
    {"NewGame", "NEW GAME"},
    {"ArbitraryMode", "ARBITRARY GAME"},
    {"TwoByTwo", "TWO BY TWO"},
    {"Hardcore", "HARDCORE"},
    {"Duskmoor", "DUSKMOOR"},
    {"YouDoNotPass", "YOU SHALL NOT PASS!"},
    {"Continue", "CONTINUE"},
    {"Load", "LOAD GAME"},
    {"LocalBack", "BACK"},

    // Gallery
    {"Achievements", "ACHIEVEMENTS"},
    {"AchievementTip", "Achievements unlocking\nin the «Experience» mode"},
    {"BestCapital", "Best capital"},
    {"FewestTurns", "Fastest win, turns"},

    // Board styles
    {"Styles", "Board Style"},
    {"Alternative", "ALTERNATIVE"},
    {"OldMetal", "OLD METAL"},
    {"LoftStudio", "LOFT STUDIO"},
    {"SportCarStyle", "SPORT CAR"},
    {"Depression", "DEPRESSION"},

    // Lobby
    {"MatchName", "Match Name"},
    {"PlayerName", "Your Player Name"},
    {"MatchInput", "Input text..."},
    {"PlayerInput", "Input text..."},
    {"CreateMatch", "Create Standard Match"},
    {"CreateTeam", "Create Team Match"},
    {"ConnectMatch", "Connect to Match"},
    {"Connect", "CONNECT"},
    {"PlayersCount", "   Number of Players"},
    {"ClassicGame", "CLASSIC GAME"},
    {"CoopForTwo", "COOP FOR TWO"},
    {"TwoOnTwo", "TWO BY TWO"},
    {"CoopHardcore", "COOP HARDCORE"},
    {"Duel", "CONFRONTATION"},
    {"Notice", "For online game with friends\nyou must inform the participants\nof the Match Name."},
    {"Connecting", "Connecting..."},
    {"Begin", "START GAME"},
    {"Waytting", "Waiting for the Player..."},

    // Rating lobby
    {"TitleCoverText", "Testing Rating Mode!"},
    {"CoverText", "The Multiplayer Rating Mode is under\ndevelopment.\nThere are uncorrected errors.\nThe rating points scoring system is not\nvalid.\nA section describing the Rating Mode\nhas been created in the Game Rules."},
    {"CoverButtonText", "I WANT TO TRY"},
    {"TitleRatingText", "Your Player Name"},
    {"RatingButtonText", "RATING MATCH"},
    {"RatingEnterText", "Input text..."},

    // Set-up menu
    {"Team", "  Team 2     |    Team 1"},
    {"Starts", "start\ngame"},
    {"AIToggle", "AI"},

    // Board
    {"AI", "Automatic Imitation of Player..."},
    {"OT", "Alien\nturn..."},
    {"ThrowButton", "Throw"},
    {"EndButton", "End turn"},
    {"DealButton", "Deal"},
    {"HolidaysFeeButton", "Leave for 200"},
    {"PropertyButton", "Property"},
    {"NoProperty", "No Fields yet"},
    {"NextTurn", "NEXT TO PLAY"},
    {"HintThrow", "Throw the dice"},
    {"HintEnd", "End your turn"},
    {"HintOffer", "Buy or decline"},
    {"HintRent", "Tap the card to pay"},
    {"HintBid", "Bid or pass"},
    {"DebtTitle", "A debt of %1 cheques"},
    {"DebtAdvice", "Open your property to pledge Fields, sell equipment or exchange gold, or make a deal. If nothing helps, surrender in the menu."},
    {"StopAmbulance", "Medical Leave"},
    {"StopAmbulanceAdvice", "Only a double moves you on your next throw."},
    {"StopHolidays", "Holidays. Throws left: %1"},
    {"StopHolidaysAdvice", "Throw a double, or pay 200 to leave now. Missing the last throw costs 100."},
    {"StopCrash", "Crash"},
    {"StopCrashAdvice", "Repairs take three turns, and you get no rent meanwhile."},
    {"NewAchieve", "ACHIEVEMENT UNLOCKED"},
    {"DialogSwitch", "DISABLE CONVERSATIONS"},
    {"HelpCover", "All financial operations can be made only before throwing dice, not being on the Field «Medical Leave»,\n«Holidays» or «Crash». Player, whose balance is negative, can make financial transactions."},

    // Organization window
    {"Gold", "GOLD\n"},
    {"Trust", "TRUST\n"},
    {"Concern", "CONCERN\n"},
    {"Monopoly", "MONOPOLY\n"},
    {"Monopoly100", "MONOPOLY +100\n"},
    {"Rent", "_________\n payment:\n\n"},
    {"Buy", "BUY\n"},
    {"Sell", "SELL\n"},
    {"Up", " \nEQUIPMENT"},
    {"Down", " \nEQUIPMENT"},
    {"Dont", "Not enough funds\nto upgrade organization"},
    {"Help", "Owner of «Gold» field \nbuy all upgrades\nis half the price\nBut when selling equipment\nalso losing half money"},
    {"HelpTrust", "Trust leads to increased\npayments one and a half times"},
    {"HelpConcern", "Concern leads to increased\npayments one and a half times"},
    {"HelpMonopoly", "Monopoly leads to increased\npayments two times"},
    {"HelpMonopoly100", "Monopoly, «Gold» field\nand 100 gold bars\nleads to increased\npayments four times"},

    // In-game menu
    {"Resume", "RESUME"},
    {"Volume", "SOUND VOLUME"},
    {"Speed", "GAME SPEED"},
    {"Light", "LIGHT"},
    {"Tooltips", "TOOLTIPS"},
    {"Save", "SAVE GAME"},
    {"Surrender", "SURRENDER"},
    {"Leave", "MAIN MENU"},
    {"SurrenderQuestion", "Surrender? The Bank will take all you own."},
    {"Yes", "YES"},
    {"No", "NO"},

    // Results
    {"Player", "PLAYER\n"},
    {"Capital", "CAPITAL\n"},
    {"Turn", "TURNS\n"},
    {"Rating", "RATING\n"},
    {"EndExit", "MAIN MENU"},
  };
}
// clang-format on

}  // namespace corvanta
