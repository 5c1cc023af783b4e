/*
 * Tests the program as a whole: how it fails to start, how its window opens on screens of
 * different sizes, and how the window follows the game through saving, loading, leaving and exit.
 * The first test runs the built executable as a separate process, while the others open windows
 * inside the test. The opening test needs a platform that offers screens of exactly 1920x1200 and
 * 800x360.
 */
#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <algorithm>

#include "support/table.h"
#include "window/driver/window_driver.h"

namespace corvanta {
namespace {

TEST(Program, SaysInOneLineWhyItCannotStart) {
  const struct {
    const char* variable;
    const char* value;
    const char* reason;
  } machines[] = {{"DISPLAY", "", "no display"}, {"QT_XCB_GL_INTEGRATION", "none", "no OpenGL"}};
  for (const auto& [variable, value, reason] : machines) {
    // The child gets a copy of this process's environment with one variable replaced, so each run
    // lacks one thing alone.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(variable, value);
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QCoreApplication::applicationDirPath() + "/corvanta", {});
    ASSERT_TRUE(game.waitForFinished());
    EXPECT_EQ(game.exitCode(), 1);
    const QByteArray said = game.readAllStandardError();
    EXPECT_THAT(said.toStdString(), testing::HasSubstr(reason));
    // The reason has to stand on a single line that ends in a newline, so extra output from a
    // library would fail the test too.
    EXPECT_EQ(said.count('\n'), 1);
  }
}

/// Opens the window on the screen of that size, and expects it there at that size.
void ExpectOpening(QSize screen_size, QSize window_size) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  const auto screen = std::ranges::find(screens, screen_size, &QScreen::size);
  // Without a screen of that size there is nothing to dereference below, so the check has to stop
  // the function.
  ASSERT_NE(screen, screens.end());
  GameWindow game;
  game.window().setScreen(*screen);
  game.Open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&game.window()));
  EXPECT_EQ(game.window().screen(), *screen);
  EXPECT_EQ(game.window().size(), window_size);
  // The frame includes the title bar and borders, which have to fit beside any system panels as
  // well.
  EXPECT_TRUE((*screen)->availableGeometry().contains(game.window().frameGeometry()));
}

TEST(Program, OpensAtItsOwnSizeWhereTheScreenHasRoomAndOtherwiseFillsTheRoom) {
  {
    // The inner block ends this trace before the phone's begins, so that a failure names one
    // screen.
    SCOPED_TRACE("a desktop");
    ExpectOpening({1920, 1200}, {1280, 720});
  }
  SCOPED_TRACE("a phone");
  ExpectOpening({800, 360}, {800, 360});
}

TEST(Program, FollowsTheDeviceThroughALoadAndBackToTheFirstScreen) {
  Table table{Humans(2)};
  WindowDriver driver{table};
  // 1234 is the balance that goes into the save; the later change to 5 makes sure that only a real
  // load can bring it back.
  table.SetCheques(1, 1234).SkipTurn();
  driver.Press(Qt::Key_Escape);
  ASSERT_TRUE(table.scene().Menu.SaveButton.Tap());
  // Saving may leave the menu open or close it, and Escape is pressed only in the first case,
  // since it would otherwise open the menu again.
  if (table.scene().Menu.shown()) driver.Press(Qt::Key_Escape);
  table.SetCheques(1, 5);

  driver.Click(table.scene().MainMenuButton);
  ASSERT_TRUE(table.scene().Menu.LoadButton.Tap());
  driver.Run(2);
  EXPECT_EQ(driver.TextOf(table.scene().PlayerInfo[1].CountText), "1234");

  driver.Click(table.scene().MainMenuButton);
  ASSERT_TRUE(table.scene().Menu.Leave.Tap());
  driver.Run(2).Picture();
  // The menu and the scene are asked for anew at each step, so no reference is carried across the
  // load or the return to the first screen.
  ASSERT_TRUE(table.menu().Title.Exit.Tap());
  EXPECT_FALSE(driver.Run(2).window().isVisible());
}

}  // namespace
}  // namespace corvanta
