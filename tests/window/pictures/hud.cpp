#include "support/bare_stage.h"
#include "ui/camera_follow.h"
#include "ui/text_manager.h"
#include "window/pictures/pictures.h"

namespace corvanta {
namespace {

void Hold(PropertyPanel& panel, int column, Group group, int count) {
  for (int row = 1; row <= count; ++row) {
    Button& cell = panel.Slots[row][column];
    cell.SetNumber(FieldsOf(group)[row - 1]);
    cell.SetTint(group % 5 == 0 && row == 2 ? 0 : group);
    cell.Show();
  }
  panel.FirmIndicators[column].SetTint(group);
  panel.FirmIndicators[column].SetSprite(group % 2 == 0 ? "Founded" : "Open");
  panel.FirmIndicators[column].SetShown(IsFirmGroup(group) && count == 3 && group % 5 != 0);
}

TEST(Hud, Turn) {
  BareStage bare{PictureLanguage()};
  BoardScene& scene = bare.scene;
  TextManager text{bare.stage};
  CameraFollow camera{bare.stage};
  camera.SetView(CameraView::kStaticView);
  const std::array names{"", "Anna", "Ally", "Константин Петрович", "Rival", "Opponent"};
  for (const Seat seat : kSeats) {
    PlayerPlate& plate = scene.PlayerInfo[seat];
    plate.Show();
    plate.SetTint(seat % 5);
    plate.SetNumber(seat < 3 ? 1 : 2);
    plate.SetSprite(seat % 2 == 0 ? "Computer" : "Human");
    plate.PlayerName.SetText(names[seat]);
  }
  text.Balance1(1, kStartingCheques);
  scene.Actor.SetNumber(1);
  scene.Actor.SetTint(1);
  scene.Actor.label.SetText("Anna");
  scene.GameInterface.Show();
  scene.Turn.Show();
  scene.TradeButton.Show();
  PropertyPanel& panel = scene.Interface[1];
  panel.Show();
  panel.SetTint(1);
  for (int column = 0; column < 6; ++column) Hold(panel, column, 2 * column + 2, 3 - column % 3);
  panel.ChanceCard[1].Show();
  panel.ChanceCard[1].SetSprite("Holidays");
  panel.ChanceCard[1].label.SetText(bare.stage.texts.holi);
  WindowDriver driver{scene, bare.stage.texts};
  Shoot(driver.Run(1), "hud-1");

  panel.PlayerButton.SetOn(true);
  scene.dicesText.SetText("4 + 4 = 8" + bare.stage.texts.doubles);
  for (Notice* stop : {&scene.Stopturn, &scene.PlayerInfo[1].PlayerStop}) {
    stop->Show();
    stop->SetSprite("Holidays");
    stop->label.SetText("2");
  }
  scene.HollidaysPay.Show();
  Shoot(driver.Run(1), "hud-2");

  for (Group group = 1; group <= kLastGroup; ++group) {
    Hold(panel, group - 1, group, static_cast<int>(FieldsOf(group).size()));
  }
  panel.SlidingButton.Show();
  for (TextButton& card : panel.ChanceCard) {
    card.Show();
    card.SetSprite("Ambulance");
  }
  scene.Debt.Show();
  scene.Debt.SetNumber(350);
  bare.state.bank.count[1] = -350;
  bare.state.bank.valut[1] = 125;
  text.Balance1(1, 0);
  Shoot(driver.Run(3), "hud-3");

  panel.PlayerButton.SetOn(false);
  scene.Debt.Hide();
  scene.Stopturn.Hide();
  scene.GlobalText.Show();
  bare.state.bank.count[3] += 400;
  text.Balance1(3, kStartingCheques);
  scene.ChangeTurn.SetTint(2);
  scene.ChangeTurn.label.SetText("Ally");
  scene.ChangeTurn.Trigger("ChangePlayer");
  Shoot(driver.Run(0.6f), "hud-4");
}

}  // namespace
}  // namespace corvanta
