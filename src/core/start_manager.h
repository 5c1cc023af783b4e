#pragma once

#include <string>

#include "core/core_component.h"

namespace corvanta {

/// The set-up menu, and the opening of a new or a saved game. The menu's rows are entries 1 to 5;
/// they become seats in an order that is drawn at the start.
class StartManager : CoreComponent {
 public:
  /// [seat] is the entry that takes that seat.
  using SeatOrder = PerSeat<int>;

  StartManager(const Stage& stage, Managers& managers);

  /// Opens the set-up menu for the play mode, with entry 1 in it. Online it is only for show, and
  /// the match fills it.
  void StartMode();
  /// Adds an entry in the first free colour.
  void AddPlayer();
  /// Each of these concerns the last entry.
  void ChangeColor(int color);
  void SetName(std::string_view name);
  void SetComputer();

  /// Any order of `entries` entries is equally likely; the seats beyond them keep their numbers.
  SeatOrder DrawSeatOrder(int entries);
  void StartGame(const SeatOrder& order);
  /// Opens the turn at which the state was saved.
  void ContinueGame();

 private:
  SetupEntry& last_entry() const { return scene_.StartMenu.Entry[num_]; }
  bool IsTaken(int color) const;
  void BindEntry(SetupEntry& entry);
  void DeletePlayer();
  void StartCampaign(int level);
  void ShowChoices();
  void LoadNames();
  void SaveNames();
  std::string NameOf(const SetupEntry& entry, Seat seat) const;
  void OpenGame();

  int num_ = 0;
  PerSeat<std::string> default_names_;
};

}  // namespace corvanta
