/*
 * Continues a saved game under orders from standard input. Each order is applied through the same
 * handset that a player would tap, then the game ticks on by itself until a human must choose
 * again. A referee watches before every tick, and a narrator too if logging is on. An order that
 * is not understood is reported and skipped, while a logic error ends the session.
 */
#include <iostream>
#include <sstream>

#include "engine/posix/posix_files.h"
#include "sim/commands.h"
#include "sim/tally.h"
#include "support/game_json.h"
#include "support/narrator.h"
#include "support/referee.h"

namespace corvanta {
namespace {

// Drives one open game line by line. It only refers to the handset, which must outlive it.
class Script {
 public:
  // The narrator must exist before the first run, or it would miss what happens before the first
  // choice.
  Script(Handset& handset, bool log) : handset_(handset), referee_(handset) {
    if (log) narrator_.emplace(handset.game(), std::cout);
    RunUntilHumanIsAsked();
  }

  /// False if the line is no command.
  bool Obey(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    std::array<int, 3> numbers{};
    words >> command;
    // Counts the leading integers, at most three: "op 6 250" gives 2. Reading stops at the first
    // word that is no number.
    int given = 0;
    while (given < std::ssize(numbers) && words >> numbers[given]) ++given;

    if (command == "state") {
      // Flushes, so that a program reading through a pipe gets the answer before it sends its next
      // line.
      std::cout << GameAsJson(handset_.state()) << std::endl;
    } else if (command == "dice" && IsFace(numbers[0]) && IsFace(numbers[1])) {
      handset_.game().managers().Di.FixNextFaces(numbers[0], numbers[1]);
    } else if (command == "op" && given >= 1) {
      Move({static_cast<OperationType>(numbers[0]), numbers[1], numbers[2]}, given);
    } else {
      // A blank line is passed over without complaint.
      return command.empty();
    }
    return true;
  }

 private:
  static bool IsFace(int number) { return 1 <= number && number <= 6; }

  /// What the line leaves out stays as it is: the bar, and the player whose panel is shown.
  void Move(Operation operation, int numbers_given) {
    const AmountControl* amount = handset_.game().operations().AmountOf(operation.type);
    // An operation that has no amount control keeps the 0 from Obey.
    if (numbers_given < 2 && amount) operation.int1 = amount->amount();
    if (numbers_given < 3) operation.int2 = handset_.state().players.player;
    handset_.TapOperation(operation);
    RunUntilHumanIsAsked();
  }

  void RunUntilHumanIsAsked() {
    // Looks before it ticks, so a game that already awaits a tap does not move. The cap ends the
    // loop even if no human is ever asked.
    for (int turns = 0; turns < kTurnCap; handset_.Tick()) {
      if (narrator_) narrator_->Watch();
      if (referee_.Watch()) ++turns;
      if (handset_.AwaitsTap() || handset_.scene().EndMenu.shown()) return;
    }
  }

  Handset& handset_;
  Referee referee_;
  std::optional<Narrator> narrator_;
};

}  // namespace

int RunScript(const SimOptions& options) {
  PosixFiles files(options.data_dir);
  // Declared after the files it points to, so that it is destroyed first.
  Handset handset(std::nullopt, options.seed, {.files = &files});
  handset.audits_accounts = false;
  handset.menu().LanguageEnter.English.Tap();
  if (!handset.OpenLocal(PlayMode::kContinueAutosave)) {
    for (const std::string& line : handset.log.lines) std::cerr << line << '\n';
    return kExitRefused;
  }
  try {
    // Inside the try block because the constructor already plays the game.
    Script script(handset, options.log);
    for (std::string line; std::getline(std::cin, line);) {
      if (!script.Obey(line)) std::cerr << "Not understood: " << line << '\n';
    }
  } catch (const std::logic_error& failure) {
    std::cerr << "Failed: " << failure.what() << '\n';
    return kExitFailure;
  }
  return 0;
}

}  // namespace corvanta
