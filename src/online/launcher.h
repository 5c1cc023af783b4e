#pragma once

#include <functional>
#include <map>
#include <string>

#include "online/remote_calls.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/rooms.h"
#include "ui/first_screen.h"

namespace corvanta {

/// The lobby: from the names that a player types to a full room whose master starts the game.
class Launcher final : RoomListener {
 public:
  /// Opens the board in the mode that this device would play as the master.
  using OpenBoard = std::function<void(PlayMode)>;

  /// Leaves whatever room the last game was played in.
  Launcher(const MenuStage& stage, FirstScreenManager& first_screen, RoomClient& rooms,
           Preferences& preferences, Random& random, OpenBoard open_board);
  Launcher(const Launcher&) = delete;
  Launcher& operator=(const Launcher&) = delete;
  /// Stores the names that were typed since the last pause.
  ~Launcher() override;

 private:
  enum class Request { kJoin, kCreate, kRating };

  void Remember(InputField& field, std::string key);
  /// Stores what has been typed: at a pause in the typing, not at every key.
  void StoreNames();
  void Bind(Button& button, Sound sound, std::function<void()> action);
  void ChangeMatchType(PlayMode mode);
  void ChangePlayersCount(int players);

  void Connect(Request request);
  void CreateRatingRoom();
  void StartGame();
  void Back();
  /// Brings the controls back, with the reason if it was not the player's wish.
  void LeaveRoom(std::string_view reason = {});
  /// Makes the page show the room as it stands, or that there is none.
  void ShowRoom();

  void SendStatistics(std::string call);
  bool StatisticToMaster(RoomSender sender, int rating, int turns, int capital,
                         const std::string& percent);
  bool StatisticToClient(RoomSender sender, int rating, int turns, int capital,
                         const std::string& percent);
  void ShowStatistics(int column, int rating, int turns, int capital, std::string_view percent);
  void ClearStatistics(int column);

  void OnConnected() override;
  void OnFailed(RoomFailure failure) override;
  void OnJoinedRoom() override;
  void OnLeftRoom(LeaveReason reason) override;
  void OnPlayerEntered(const RoomPlayer&) override { ShowRoom(); }
  void OnPlayerLeft(const RoomPlayer&) override;
  void OnTokenCreated(const RoomToken&) override { ShowRoom(); }
  void OnCall(const RemoteCall& call, RoomSender sender) override { calls_.Dispatch(call, sender); }
  void OnLoadScene(std::string_view scene) override;

  const Texts& texts() const { return first_screen_.texts(); }
  std::string MatchName() const;

  LobbyPage& page_;
  LobbyControls& controls_ = page_.controlPanel;
  AudioManager& audio_;
  Clock& clock_;
  Log& log_;
  FirstScreenManager& first_screen_;
  RoomClient& rooms_;
  Preferences& preferences_;
  Random& random_;
  OpenBoard open_board_;
  RemoteCalls calls_{log_};

  PlayMode mode_ = PlayMode::kOnlineGame;
  int players_count_ = 2;
  Request request_ = Request::kJoin;
  int names_drawn_ = 0;
  /// The fields typed in since their names were last stored, by key.
  std::map<std::string, const InputField*> unstored_;
  int edits_ = 0;
  /// The board has been asked for, and there is no way back once it has been announced.
  enum class Loading { kNo, kAsked, kAnnounced } loading_ = Loading::kNo;
};

}  // namespace corvanta
