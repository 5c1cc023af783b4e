/*
 * Builds the complete English Texts. Each Write function fills its own members of one object, and
 * English() runs them in turn, adding the labels and tooltips that EnglishLabels() and
 * EnglishTooltips() return. FieldVocabulary() only supplies words, which WriteFields joins with
 * prices and rents from the rules. Most of the tables are read by position, so an entry can be
 * reworded in place, but moving it gives its text to another card, group or achievement.
 */
#include "ui/wording.h"

namespace corvanta {
namespace {

// The members are views of string literals, which live as long as the program, so the struct can
// be returned and copied freely. A view of a temporary string would dangle here. The blanks after
// a label are part of it: DeedWriter adds the dash straight after them, so a reworded label needs
// its blanks adjusted to keep the dashes in line.
FieldWords FieldVocabulary() {
  // Each row of products serves two groups: (group - 1) / 2 takes groups 1 and 2 to the Cattle
  // row, and 9 and 10 to the Storage row. The seller lists follow the order Storage, Market, Shop,
  // and each names the two fields other than its own, so the first speaks of Shop and Market.
  // `kinds` is indexed by the number of the FieldKind, and its names are quoted again in the cards
  // and achievements, which have to follow when a Field is renamed.
  return {
      .products = {{
          {{{"Cattle", "cattle"}, {"Cotton", "cotton"}, {"Wheat", "wheat"}}},
          {{{"Clothes", "clothes"}, {"Shoes", "shoes"}, {"Fabrics", "fabrics"}}},
          {{{"Pipeline", "pipeline"}, {"Roads", "roads"}, {"Housing", "housing"}}},
          {{{"Milk", "milk"}, {"Meat", "meat"}, {"Bread", "bread"}}},
          {{{"Storage", "storage"}, {"Market", "market"}, {"Shop", "shop"}}},
          {{{"Airplanes", "airplanes"}, {"Vehicles", "vehicles"}, {"Ships", "ships"}}},
      }},
      .resources = {{{"WATER"}, {"ELECTRICITY"}, {"FUEL"}, {"ORE"}}},
      .transport = {{{"SEAPORT"}, {"TRAIN STATION", "TR. STATION"}, {"AIRPORT"}, {"BUS STATION"}}},
      .gold = {"GOLD"},
      .start = "START",
      .kinds = {"", "TAXI", "PARKING", "HOLIDAYS", "CRASH", "MEDICAL LEAVE", "PENALTY", "CHANCE"},
      .cost = "COST:",
      .pledged_for = "pledged\nfor ",
      .bare_rent = "Field                     ",
      .cheap_organization_rent = "Organization       ",
      .dear_organization_rent = "Organization       ",
      .equipped_rents = {"One machine      ", "Two machines    ", "Robot                "},
      .equipment_prices = {"First machine      ", "Second machine", "Robot                 "},
      .fields_held = {"One field             ", "Two fields           ", "Three fields        ",
                      "Four fields          "},
      .seller_lists = {"\n\n\n10 % of the most expensive\n"
                       "owned real estate\n"
                       "20 % with field «Shop»\n"
                       "30 % with field «Market»\n"
                       "40 % with all three fields\n"
                       "100 % with Organization",
                       "\n\n\n20 % of the most expensive\n"
                       "owned real estate\n"
                       "30 % with field «Shop»\n"
                       "30 % with field «Storage»\n"
                       "40 % with all three fields\n"
                       "100 % with Organization",
                       "\n\n\n10 % of the most expensive\n"
                       "owned real estate\n"
                       "20 % with field «Storage»\n"
                       "30 % with field «Market»\n"
                       "40 % with all three fields\n"
                       "100 % with Organization"},
      .gold_list =
          "One field       - 25/125 cheques\n"
          "Two fields     - 50/250 cheques\n",
  };
}

// The sums on the cards are typed into the text, unlike the prices on the deeds, which are
// computed. A change to what a card pays or costs therefore needs a change of its wording here.
// The line breaks are set by hand too.
void WriteCards(Texts& texts) {
  // Indexed by group. Entry 0 is empty because the groups that WriteFields goes through start at
  // 1. Neighbours such as 1 and 2 share a row of products, so the pairs have to stay together.
  texts.org = {
      "",
      "AGRICULTURAL IND",
      "AGRO COMPANY",
      "LIGHT IND.",
      "FASHION COMPANY",
      "CONSTRUCTION IND.",
      "ARCHITECT COMPANY",
      "FOOD IND.",
      "GROCERY COMPANY",
      "TRADE IND.",
      "SELLER COMPANY",
      "ENGINEERING IND.",
      "DESIGN COMPANY",
      "RESOURCES",
      "TRANSPORT",
      "",
  };
  // clang-format off
  texts.chance = {
      /*  0 */ "You have inherited –\n500 cheques.",
      /*  1 */ "You have received\na payment – 200 cheques.",
      /*  2 */ "You have attracted\ninvestments – 200 cheques.",
      /*  3 */ "You have won award –\n200 cheques.",
      /*  4 */ "Bank error in Your\nfavor – 300 cheques.",
      /*  5 */ "You found a treasure –\n200 cheques.",
      /*  6 */ "Gift for the\ncelebration – 150 cheques.",
      /*  7 */ "You got your money\nback –150 cheques.",
      /*  8 */ "Every player gives\nto You 50 cheques, for\nYour birthday celebration.",
      /*  9 */ "You have right to buy\nany free real estate.",
      /* 10 */ "You have won\nthe sports competition.\nPrize – 100 cheques.",
      /* 11 */ "You have avoided\nan accident.",
      /* 12 */ "You have won the\nlottery – 100 cheques.",
      /* 13 */ "Go to the «Parking».\nIf you moving backward,\nget – 400 cheques.",
      /* 14 */ "Go to the «Parking».\nIf you moving backward,\nget – 400 cheques.",
      /* 15 */ "Go to the «Start».",
      /* 16 */ "Go to the «Start».",
      /* 17 */ "Take 5 steps forward.",
      /* 18 */ "Take 5 steps forward.",
      /* 19 */ "Holidays are over.",
      /* 20 */ "Holidays are over.",
      /* 21 */ "Holidays are over.",
      /* 22 */ "You have\na wonderful health.",
      /* 23 */ "You have\na wonderful health.",
      /* 24 */ "Gift for the\ncelebration – 150 cheques.",
  };
  // Numbered from 0 like the deck above. A card that occurs more than once has its text written
  // out each time, and the copies need not be neighbours: the insurance policy is both 14 and 24.
  // A new wording has to reach every copy. A list that is too short would still compile and leave
  // the last cards empty.
  texts.shtraf = {
      /*  0 */ "Your products are not\nin demand. Losses - 10 % of\nthe value of Your property.",
      /*  1 */ "Your company pollutes the\nenvironment. Penalty - 50 % of\nthe value of Your most\nexpensive real estate.",
      /*  2 */ "You have to offer\nthe property for auction.",
      /*  3 */ "Penalty for violating\nsafety – 300 cheques.",
      /*  4 */ "Pay the lawyer's\nfee - 100 cheques.",
      /*  5 */ "The cost of advertising\nYour products - 150 cheques.",
      /*  6 */ "Go to the «Parking».",
      /*  7 */ "Go to the «Parking».",
      /*  8 */ "Go to the «Start».\nDon't get paid.",
      /*  9 */ "Go to the «Start».\nDon't get paid.",
      /* 10 */ "Penalty for the breach\nof contract - 150 cheques.",
      /* 11 */ "Take 5 steps backward.",
      /* 12 */ "Take 5 steps backward.",
      /* 13 */ "You had an accident.",
      /* 14 */ "Insurance policy -\n200 cheques.",
      /* 15 */ "You're sick. Go back\nto the «Medical leave».",
      /* 16 */ "You're sick. Go back\nto the «Medical leave».",
      /* 17 */ "Your income tax -\n250 cheques.",
      /* 18 */ "Your income tax -\n250 cheques.",
      /* 19 */ "Your equipment needs repair.\nPay 100 cheques for the machine.\n200 cheques for the robot.",
      /* 20 */ "Your equipment needs repair.\nPay 100 cheques for the machine.\n200 cheques for the robot.",
      /* 21 */ "Go to the «Holidays»",
      /* 22 */ "Go to the «Holidays»",
      /* 23 */ "Go to the «Holidays»",
      /* 24 */ "Insurance policy -\n200 cheques.",
  };
  // clang-format on
}

// Name and notice are matched by the number of the achievement, so a new one needs an entry at the
// same position in both lists. Numbers start at 1, and entry 0 stays empty in both.
void WriteAchievements(Texts& texts) {
  // The second argument is the length of the line under the title. It does not follow from the
  // number of letters: MANAGER has 7 letters and 12 underscores, DIRECTOR has 8 and 11. A new
  // title needs its own count.
  texts.achivName = {
      "",
      Underlined("MANAGER", 12),
      Underlined("DIRECTOR", 11),
      Underlined("CAPITALIST", 12),
      Underlined("ILLUMINATI", 13),
      Underlined("WELL DESERVED REST", 24),
      Underlined("NO TIME TO REST", 20),
      Underlined("MIRACULOUS HEALING", 26),
      Underlined("ENTREPRENEUR", 18),
      Underlined("STRONG BOND", 17),
      Underlined("MUTUAL BENEFIT", 19),
      Underlined("SINGLE WHOLE", 17),
      Underlined("PROGRESS IS COMING", 25),
      Underlined("SUCCESSFUL AUTOMATION", 30),
      Underlined("YOU ARE ALL FIRED", 21),
      Underlined("THERE'S NO RUSH", 20),
      Underlined("EFFECTIVE CAPTURE", 22),
      Underlined("IN HIS ELEMENT", 18),
      Underlined("FULL CONTROL", 17),
      Underlined("EXCELLENT IMMUNITY", 25),
      Underlined("RETURN TICKET", 17),
      Underlined("GUARDIAN ANGEL", 21),
      Underlined("MARKET ECONOMY", 22),
      Underlined("BANKING SECTOR", 20),
      Underlined("TRANSPORT MAGNATE", 24),
      Underlined("BOWELS OF THE EARTH", 26),
      Underlined("GOLD ACCOUNT", 18),
      Underlined("RESERVE CAPITAL", 20),
      Underlined("STABILIZATION FUND", 23),
      Underlined("FIRST STEP", 12),
      Underlined("SERIOUS CONFRONTATION", 30),
      Underlined("FIGHT FOR SURVIVAL", 24),
      Underlined("YOU ARE A LEGEND", 22),
  };
  // The limits are plain text as well. Related goals stand together in rising difficulty, as with
  // the capital from 9000 to 18000 cheques in entries 1 to 4, or the turns from 72 down to 48 in
  // entries 15 to 18.
  texts.achivNotice = {
      "",
      "EARN CAPITAL AT LEAST 9000 CHEQUES",
      "EARN CAPITAL AT LEAST 12000 CHEQUES",
      "EARN CAPITAL AT LEAST 15000 CHEQUES",
      "EARN CAPITAL AT LEAST 18000 CHEQUES",
      "THROW DOUBLES THREE TIMES IN A ROW",
      "LEAVE THE «HOLIDAYS» THROWING DOUBLES",
      "LEAVE THE «MEDICAL LEAVE» THROWING DOUBLES",
      "CREATE THE ORGANIZATION",
      "CREATE THE TRUST",
      "CREATE THE CONCERN",
      "CREATE THE MONOPOLY",
      "INSTALL AT LEAST 3 ROBOTS",
      "INSTALL AT LEAST 6 ROBOTS",
      "INSTALL AT LEAST 9 ROBOTS",
      "WIN THE MATCH WITHIN 72 TURNS",
      "WIN THE MATCH WITHIN 64 TURNS",
      "WIN THE MATCH WITHIN 56 TURNS",
      "WIN THE MATCH WITHIN 48 TURNS",
      "USE CHANCE CARD TO LEAVE THE «MEDICAL LEAVE»",
      "USE CHANCE CARD TO LEAVE THE «HOLIDAYS»",
      "USE CHANCE CARD TO LEAVE THE «CRASH»",
      "CREATE THE «SELLER» COMPANY",
      "COLLECT ALL THE GOLD FIELDS",
      "COLLECT ALL THE TRANSPORT FIELDS",
      "COLLECT ALL THE RESOURCES FIELDS",
      "ACCUMULATE AT LEAST 50 GOLD BARS",
      "ACCUMULATE AT LEAST 75 GOLD BARS",
      "ACCUMULATE AT LEAST 100 GOLD BARS",
      "WIN IN THE MODE «TWO BY TWO»",
      "WIN IN THE MODE «HARDCORE»",
      "WIN IN THE MODE «DUSKMOOR»",
      "WIN IN THE MODE «YOU SHALL NOT PASS!»",
  };
}

// The menu handles a phrase as a number from 0 to 9, so both lists here need the same order, and
// so does every other language: the two players may not read the same one.
void WriteChat(Texts& texts) {
  // Blanks and text add up to 29 characters in each entry: "Hello" has 5 letters and 24 blanks,
  // "Good tactic" has 11 and 18. A reworded phrase keeps the pattern with 29 minus its length.
  texts.dialog = {
      Indented(18, "Good tactic"),
      Indented(7, "Match will not be easy"),
      Indented(24, "Hello"),
      Indented(6, "This is just incredible"),
      Indented(10, "It turned out badly"),
      Indented(9, "Victory will be Mine"),
      Indented(12, "luck on Your side"),
      Indented(10, "Long awaited moment"),
      Indented(11, "I can not continue"),
      Indented(11, "Thanks for playing"),
  };
  // Each button has exactly one line break, so "Hello..." starts with one to fill two lines like
  // the rest.
  texts.dialogButton = {
      "Good\ntactic...",
      "Match will not\nbe easy...",
      "\nHello...",
      "This is just\nincredible...",
      "It turned\nout badly...",
      "Victory will\nbe Mine...",
      "luck on\nYour side...",
      "Long awaited\nmoment...",
      "I can not\ncontinue...",
      "Thanks for\nplaying...",
  };
}

void WritePhrases(Texts& texts) {
  texts.defaultName = "Player";
  // Carries no blank of its own: the deeds put one before it, and Balance1 puts two.
  texts.cheques = "cheques";
  // The leading blank parts it from the sum that Dice puts before it, as in "3 + 3 = 6 Doubles!".
  texts.doubles = " Doubles!";
  texts.error = "ERROR";
  // Balance1 adds this straight to the number, so the blanks have to be here: "5  gold bars".
  texts.chequesVal = "  gold bars";
  // PaintFace prints this as it stands, without padding it, so the breaks belong to the text.
  texts.pay = "PAYMENT TO OWNER:\n\n\n\n";
  texts.bet = "Bet of - ";
  texts.holi = "Holidays\nare over";
  texts.health = "Wonderful\nhealth";
  texts.accident = "Avoided\nan accident";
  texts.Player = "Player ";
  texts.diconnect = " leave the game!\nLaunched automatic imitation of player!";
  texts.raitdiscon = " leave the game!";
  texts.technical = " receives a Technical Defeat!";
  texts.turnend = "The maximum duration\nof the Match reached!";
  texts.surrender = " is out of the game!";
  texts.winner = "Winner - ";
  texts.winners = "Winners: ";
  texts.onTurbo = "JUMP";
  texts.offTurbo = "STEP";
  texts.lost = "Match with that Name not found...";
  texts.busy = "This Match Name is already taken ...";
  texts.server = "Server is full...";
  texts.connect = "Connecting...";
  texts.unreachable = "The server cannot be reached...";
  texts.connectionLost = "The connection was lost!";
  texts.ally = "Ally";
  texts.enemy = "Enemy";
  texts.rival = "Rival";
  texts.opponent = "Opponent";
  // The index is the number of saves left, from 0 to 3.
  texts.savesLeft = {"NO SAVING NOW", "ONE SAVE LEFT", "LEFT TWO SAVES", "LEFT THREE SAVES"};
  // One entry more than RankName has thresholds, since a rating below the first one earns a rank
  // too.
  texts.rank = {"trainee", "employee", "specialist", "professional", "expert", "genius", "unique"};
}

}  // namespace

Texts English() {
  Texts texts;
  WritePhrases(texts);
  // Has to follow WritePhrases: the deed texts copy `cheques` as they are put together, and before
  // that call it would be empty, leaving bare numbers for prices. The calls after this one fill
  // members of their own.
  WriteFields(texts, FieldVocabulary());
  WriteCards(texts);
  WriteAchievements(texts);
  WriteChat(texts);
  WriteLabels(texts, EnglishLabels());
  texts.help = EnglishTooltips();
  return texts;
}

}  // namespace corvanta
