/*
 * Drives one online player by polling: run the window, let Qt handle its events, test the
 * condition again. Playing is built on waiting, with a click between waits.
 */
#include "window/online/window_player.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTest>

#include "engine/qt_rooms/network_rooms.h"
#include "support/random_tapper.h"

namespace corvanta {

WindowPlayer::WindowPlayer(const std::string& url, const std::string& name, std::uint64_t seed)
    : rooms(MakeNetworkRoomClient({QUrl(QString::fromStdString(url))}, network_log)),
      handset(RegularsSettings(), seed, {.rooms = rooms.get()}) {
  driver.Click(handset.menu().Title.MultiGame).Run(3);
  driver.Type(lobby().controlPanel.PlayerName, name).Type(lobby().controlPanel.MatchName, "Friday");
}

bool WindowPlayer::WaitUntil(const std::function<bool()>& done) {
  for (const QDeadlineTimer deadline(std::chrono::minutes(4)); !done(); driver.Run(0.5f)) {
    if (deadline.hasExpired()) return false;
    QTest::qWait(10);
  }
  return true;
}

bool WindowPlayer::PlayUntil(const std::function<bool()>& done) {
  // The wait ends for either reason, so the condition is tested again before a click. The four
  // minutes start afresh after each click, so a whole game may last longer.
  while (WaitUntil([&] { return done() || handset.AwaitsTap(); })) {
    if (done()) return true;
    driver.Click(*WaysOn(handset).at(0));
    if (testing::Test::HasFailure()) break;
  }
  return false;
}

}  // namespace corvanta
