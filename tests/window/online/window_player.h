#pragma once

#include <functional>
#include <memory>
#include <string>

#include "support/handset.h"
#include "window/driver/window_driver.h"

namespace corvanta {

/// Someone at a real window with a real connection, who has typed his names into the lobby.
class WindowPlayer {
 public:
  WindowPlayer(const std::string& url, const std::string& name, std::uint64_t seed);

  /// Each says whether the condition came true within a few minutes.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& done);
  /// Whenever he is asked, he clicks the first control that leads on.
  [[nodiscard]] bool PlayUntil(const std::function<bool()>& done);

  LobbyPage& lobby() { return handset.menu().LobbyEnter; }

  RecordedLog network_log;
  std::unique_ptr<RoomClient> rooms;
  Handset handset;
  WindowDriver driver{handset, kPhone};
};

}  // namespace corvanta
