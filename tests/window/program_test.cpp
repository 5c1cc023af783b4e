#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QProcess>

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
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(variable, value);
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QCoreApplication::applicationDirPath() + "/corvanta", {});
    ASSERT_TRUE(game.waitForFinished());
    EXPECT_EQ(game.exitCode(), 1);
    const QByteArray said = game.readAllStandardError();
    EXPECT_THAT(said.toStdString(), testing::HasSubstr(reason));
    EXPECT_EQ(said.count('\n'), 1);
  }
}

TEST(Program, FollowsTheDeviceThroughALoadAndBackToTheFirstScreen) {
  Table table{Humans(2)};
  WindowDriver driver{table};
  table.SetCheques(1, 1234).SkipTurn();
  driver.Press(Qt::Key_Escape);
  ASSERT_TRUE(table.scene().Menu.SaveButton.Tap());
  if (table.scene().Menu.shown()) driver.Press(Qt::Key_Escape);
  table.SetCheques(1, 5);

  driver.Click(table.scene().MainMenuButton);
  ASSERT_TRUE(table.scene().Menu.LoadButton.Tap());
  driver.Run(2);
  EXPECT_EQ(driver.TextOf(table.scene().PlayerInfo[1].CountText), "1234");

  driver.Click(table.scene().MainMenuButton);
  ASSERT_TRUE(table.scene().Menu.Leave.Tap());
  driver.Run(2).Picture();
  ASSERT_TRUE(table.menu().Title.Exit.Tap());
  EXPECT_FALSE(driver.Run(2).window().isVisible());
}

}  // namespace
}  // namespace corvanta
