/*
 * Runs the in-game menu: its settings, the rules and surrender dialogs, the ways out, and the chat
 * bubbles. The constructor first applies the stored settings to the clock, sound, light and bars,
 * then binds the controls. StopGame opens the menu and, offline, halts the clock; Resume closes
 * it, saves the settings and sets the clock going at the chosen speed. Leaving, quitting,
 * surrendering and sending go through the host.
 */
#include "ui/main_menu.h"

#include <cmath>

namespace corvanta {
namespace {

/// The bars move in steps, so that their sound ticks rather than buzzes.
constexpr int kBarSteps = 20;
// Counted on the game clock and not stretched as in HelpManager::Later, so a faster game shortens
// it: at speed 2 a bubble stays about six real seconds.
constexpr float kBubbleSeconds = 12;

/// Where the handle of a bar from `low` to `high` stands for this value.
float PositionOf(float value, float low, float high) { return (value - low) / (high - low); }

}  // namespace

MainMenu::MainMenu(const Stage& stage, HelpManager& help, MainMenuHost& host)
    : Component(stage), help_(help), host_(host) {
  ApplySettings();
  BindSettings();
  BindButtons();
  BindSurrender();
  BindChat();
}

// Closes one layer at a time: an open dialog first, otherwise the menu itself, which the button
// opens or closes.
void MainMenu::Back() {
  if (menu_.GameRules.shown() || menu_.SurrenderQuestion.shown()) {
    CloseDialogs();
  } else {
    scene_.MainMenuButton.Tap();
  }
}

void MainMenu::Resume() {
  CloseDialogs();
  menu_.Hide();
  SaveMenu();
  const Play& play = state_.play;
  if (play.online) {
    // Online only the master sets the pace, and in a rating match nobody does, so the clock is
    // left alone.
    if (!play.isMaster || play.mode == PlayMode::kRatingMatch) return;
    host_.SendSpeed(settings_.speed, play.turbo);
  }
  clock_.SetTimeScale(settings_.speed);
}

void MainMenu::ReciveDialog(int phrase) {
  if (!scene_.DialogInterface.DialogSwitch.on()) return;
  Say(other_bubble_, phrase);
  audio_.Play(Sound::kDialog);
}

void MainMenu::ApplySettings() {
  settings_.sp = settings_.vl = true;
  clock_.SetTimeScale(settings_.speed);
  audio_.SetVolume(settings_.volume);
  SetLight(settings_.light);
  SetTurbo(settings_.achivment[kTurboOn]);
  help_.toHelp();

  // PositionOf undoes the std::lerp in BindSettings. With bounds 1 and 3, a speed of 2 stands at
  // (2 - 1) / (3 - 1) = 0.5, and the lerp turns 0.5 back into 2.
  menu_.SpeedScroll.SetValue(PositionOf(settings_.speed, Settings::kMinSpeed, Settings::kMaxSpeed));
  menu_.Volume.SetValue(settings_.volume);
  menu_.Lamp.SetValue(PositionOf(settings_.light, Settings::kMinLight, Settings::kMaxLight));
  menu_.Tooltips.SetOn(!settings_.nh);
}

void MainMenu::BindSettings() {
  const auto bind_bar = [this](Scrollbar& bar, auto apply) {
    bar.SetSteps(kBarSteps);
    bar.OnDrag([this, &bar, apply] {
      // Applied before the sound, so that a drag of the volume bar is heard at its new volume.
      apply(bar.value());
      audio_.Play(Sound::kScroll);
    });
  };
  bind_bar(menu_.SpeedScroll, [this](float position) {
    // Only stored here. Setting the clock now would end the offline pause while the menu is open;
    // Resume does it.
    settings_.speed = std::lerp(Settings::kMinSpeed, Settings::kMaxSpeed, position);
  });
  bind_bar(menu_.Volume, [this](float position) {
    settings_.volume = position;
    audio_.SetVolume(position);
  });
  bind_bar(menu_.Lamp, [this](float position) {
    SetLight(std::lerp(Settings::kMinLight, Settings::kMaxLight, position));
  });
  menu_.TurboButton.OnTap([this] {
    audio_.Play(Sound::kToggle);
    SetTurbo(!state_.play.turbo);
  });
  menu_.Tooltips.OnTap([this] { SwitchTooltips(); });
}

void MainMenu::BindButtons() {
  // The menu is itself a button, and the cast gives the list a single pointer type. All three
  // toggle, since StopGame resumes when the menu is open.
  for (Button* button : {&scene_.MainMenuButton, &menu_.Resume, static_cast<Button*>(&menu_)}) {
    button->OnTap([this] { StopGame(); });
  }
  menu_.Rules.OnTap([this] { OpenDialog(menu_.GameRules); });
  menu_.GameRules.OnTap([this] { CloseDialogs(); });

  for (Button* button : {&menu_.Leave, &scene_.EndMenu.EndExit}) {
    button->OnTap([this] {
      audio_.Play(Sound::kButton);
      SaveMenu();
      host_.Leave();
    });
  }
  menu_.Exit.OnTap([this] {
    SaveMenu();
    host_.Quit();
  });
}

void MainMenu::BindSurrender() {
  MenuDialog& question = menu_.SurrenderQuestion;
  menu_.SurrenderButton.OnTap([this, &question] { OpenDialog(question); });
  question.OnTap([this] { CloseDialogs(); });
  question.No.OnTap([this] { CloseDialogs(); });
  question.Yes.OnTap([this] {
    // Online the game runs on behind the question, and the moment may have passed.
    const bool still_allowed = menu_.SurrenderButton.shown();
    // Closes the menu and restarts the clock before the host acts. The permission is read earlier,
    // while the menu is still up.
    Resume();
    still_allowed ? host_.Surrender() : audio_.Play(Sound::kAlert);
  });
}

void MainMenu::BindChat() {
  ChatPanel& chat = scene_.DialogInterface;
  scene_.DialogButton.OnTap([this, &chat] {
    audio_.Play(Sound::kButton);
    chat.SetShown(!chat.shown());
  });
  chat.DialogSwitch.SetOn(true);
  chat.DialogSwitch.OnTap([this, &chat] {
    audio_.Play(Sound::kToggle);
    chat.DialogSwitch.SetOn(!chat.DialogSwitch.on());
    chat.SetShown(chat.DialogSwitch.on());
  });
  // The position of a phrase is also what is sent, and the receiver looks it up in its own texts.
  // Both lists must therefore keep one order.
  for (int phrase = 0; phrase < std::ssize(texts_.dialog); ++phrase) {
    chat.Dialog[phrase].label.SetText(texts_.dialogButton[phrase]);
    chat.Dialog[phrase].OnTap([this, phrase] {
      audio_.Play(Sound::kNote);
      Say(own_bubble_, phrase);
      host_.SendPhrase(phrase);
    });
  }
}

/// Online the menu never pauses the game, and it always opens, since it is the only way out.
void MainMenu::StopGame() {
  const bool offline = !state_.play.online;
  // Blocks only the opening: a menu that is already up can still be closed.
  if (offline && state_.turn.deaht && !menu_.shown()) return;
  audio_.Play(Sound::kMenu);
  if (menu_.shown()) return Resume();

  const int counter = state_.match.Campaign;
  menu_.SaveButton.label.SetText(counter > 0 ? texts_.savesLeft[CampaignSavesLeft(counter)]
                                             : texts_.labels.at("Save"));
  menu_.Show();
  if (offline) clock_.SetTimeScale(0);
}

void MainMenu::OpenDialog(Cover& dialog) {
  audio_.Play(Sound::kNote);
  dialog.Show();
}

void MainMenu::CloseDialogs() {
  menu_.GameRules.Hide();
  menu_.SurrenderQuestion.Hide();
}

void MainMenu::SetTurbo(bool turbo) {
  // The turbo choice is stored among the achievements' flags, and play reads its own copy, so both
  // are set together.
  settings_.achivment[kTurboOn] = state_.play.turbo = turbo;
  menu_.TurboButton.label.SetText(turbo ? texts_.onTurbo : texts_.offTurbo);
}

void MainMenu::SetLight(float light) {
  settings_.light = light;
  // Maps the setting to the lamp's strength: 1 gives 0.4, and 0.2 gives 0.
  scene_.Sun.SetValue(light * 0.5f - 0.1f);
}

void MainMenu::SwitchTooltips() {
  audio_.Play(Sound::kToggle);
  settings_.nh = !settings_.nh;
  menu_.Tooltips.SetOn(!settings_.nh);
  // Harmless when switching off, as the delayed step checks the switch again. Switching on gives
  // an unseen welcome its chance.
  help_.toHelp();
}

void MainMenu::Say(Bubble& bubble, int phrase) {
  bubble.label.SetText(texts_.dialog.at(phrase));
  bubble.label.Reappear();
  // Each phrase takes a new number, so an older timer cannot hide a newer phrase. With phrases at
  // 0 and 5 seconds, the timer at 12 finds 1 against 2 and does nothing; the one at 17 hides the
  // bubble.
  clock_.After(kBubbleSeconds, [&bubble, said = ++bubble.phrases_said] {
    if (said == bubble.phrases_said) bubble.label.Hide();
  });
}

}  // namespace corvanta
