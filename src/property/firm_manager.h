#pragma once

#include "core/core_component.h"

namespace corvanta {

/// The organization window: founding and equipment. What is spent in it is pending until it closes.
class FirmManager : CoreComponent {
 public:
  FirmManager(const Stage& stage, Managers& managers);

  /// `column` is a column of the current player's panel.
  bool MayOpen(int column) const;
  void FirmOpen(int column);
  void FirmOpenA(int column);
  void Union1();
  /// `place` is the Field's place in the group, 1 to 3.
  void AddEquipment(int place);
  void RemoveEquipment(int place);
  void FirmClose1();

 private:
  FirmWindowView& window() const { return scene_.FirmInterface; }
  Group group() const { return state_.window.firmNum; }
  Field FieldAt(int place) const { return FieldsOf(group())[place - 1]; }

  void BindNotes();
  void CountEquipment(Field field, int level, int change);
  void GrantFoundingAchievements();
  void EndStep();
  void Reload();
  void ReloadCard(int place);
  std::string RentText(Field field) const;
  bool AffordsNothing() const;
};

}  // namespace corvanta
