/*
 * Turns the notices of a room client into one line of text, so that a test can compare what
 * happened, and in what order, with a single string. The client calls the private overrides
 * through RoomListener, each of them adds a phrase, and Take hands the text over and starts
 * afresh. Calls are noted by name and sender only; their arguments are kept in last_call.
 */
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/rooms.h"

namespace corvanta {

/// A listener that writes each notice down in a few words. A star marks a sender who was master.
class Diary : public RoomListener {
 public:
  /// The lines written since the last time, joined by commas.
  std::string Take() { return std::exchange(text_, {}); }
  bool empty() const { return text_.empty(); }

  // Holds the latest call in full and is not cleared by Take. An earlier call is overwritten.
  RemoteCall last_call;

 private:
  void OnConnected() override { Add("connected"); }
  void OnFailed(RoomFailure failure) override {
    // The words are indexed by the number of the failure, so their order must follow RoomFailure,
    // and a new value there needs a word here.
    constexpr std::array kWords{"unreachable", "server full", "not found",
                                "name taken",  "room full",   "no random room"};
    Add(kWords[static_cast<int>(failure)]);
  }
  void OnJoinedRoom() override { Add("joined"); }
  void OnLeftRoom(LeaveReason reason) override {
    // Indexed like the failures: the three words must stay in the order of LeaveReason.
    Add(std::array{"disconnected", "closed out", "lost"}[static_cast<int>(reason)]);
  }
  void OnPlayerEntered(const RoomPlayer& player) override { Add(player.nickname + " entered"); }
  void OnPlayerLeft(const RoomPlayer& player) override { Add(player.nickname + " left"); }
  void OnTokenCreated(const RoomToken& token) override { Add("+" + token.name); }
  void OnTokenDestroyed(const RoomToken& token) override { Add("-" + token.name); }
  void OnPropertiesChanged(const RoomProperties& changes, RoomSender sender) override {
    std::string keys;
    for (const auto& [key, value] : changes) keys += " " + key;
    Add("set" + keys + By(sender));
  }
  void OnCall(const RemoteCall& call, RoomSender sender) override {
    last_call = call;
    Add(call.name + By(sender));
  }
  void OnLoadScene(std::string_view scene) override { Add("load " + std::string(scene)); }

  // Actor 1 as master gives " by 1*", actor 2 as an ordinary player " by 2". The leading space
  // lets the result follow a name directly.
  static std::string By(RoomSender sender) {
    return " by " + std::to_string(sender.actor) + (sender.master ? "*" : "");
  }
  void Add(const std::string& line) { text_ += (text_.empty() ? "" : ", ") + line; }

  std::string text_;
};

}  // namespace corvanta
