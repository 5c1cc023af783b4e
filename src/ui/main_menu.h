#pragma once

#include "ui/help_manager.h"
#include "ui/stage.h"

namespace corvanta {

/// What the in-game menu needs from above. The scene stays alive during these calls.
class MainMenuHost {
 public:
  virtual ~MainMenuHost() = default;

  /// Back to the first screen, and out of the room if there is one.
  virtual void Leave() = 0;
  virtual void Quit() = 0;
  /// The player has confirmed it, and the menu has closed.
  virtual void Surrender() = 0;
  /// Only on the master of an online game that is no rating match.
  virtual void SendSpeed(float speed, bool turbo) = 0;
  virtual void SendPhrase(int phrase) = 0;
};

/// The in-game menu, the end menu's button and the chat. Save and Load are bound elsewhere.
class MainMenu : Component {
 public:
  /// Applies the settings: speed, volume, light, jump or step, and the first tooltips.
  MainMenu(const Stage& stage, HelpManager& help, MainMenuHost& host);

  /// Escape: closes the dialog over the menu, or else acts as the menu button.
  void Back();
  /// Closes the menu, keeps the settings and lets the game run at the chosen speed.
  void Resume();
  /// The other side has said this phrase, 0 to 9.
  void ReciveDialog(int phrase);

 private:
  /// A speech bubble, which hides some time after its latest phrase.
  struct Bubble {
    Label& label;
    int phrases_said = 0;
  };

  void ApplySettings();
  void BindSettings();
  void BindButtons();
  void BindSurrender();
  void BindChat();

  void StopGame();
  void OpenDialog(Cover& dialog);
  void CloseDialogs();
  void SetTurbo(bool turbo);
  void SetLight(float light);
  void SwitchTooltips();
  void Say(Bubble& bubble, int phrase);

  HelpManager& help_;
  MainMenuHost& host_;
  GameMenu& menu_ = scene_.Menu;
  Bubble own_bubble_{scene_.MyDialog};
  Bubble other_bubble_{scene_.EnemyDialog};
};

}  // namespace corvanta
