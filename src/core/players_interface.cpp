/*
 * Draws the players' plates, property panels and board marks from the state, and binds the taps on
 * the panels. Redraw repaints all of it each time instead of tracking changes, so code that alters
 * ownership, pledges or equipment changes the state first and then calls it. The cells carry their
 * Field as a number, which PaintCard writes and the tap handler reads back.
 */
#include "core/players_interface.h"

#include "core/managers.h"
#include "model/holdings.h"
#include "model/rules.h"

namespace corvanta {
namespace {

/// The columns from this one on are reached by sliding the panel.
constexpr int kFirstFarColumn = 12;

}  // namespace

PlayersInterface::PlayersInterface(const Stage& stage, Managers& managers)
    : CoreComponent(stage, managers) {
  for (PropertyPanel& panel : scene_.Interface) BindPanel(panel);
}

void PlayersInterface::BindPanel(PropertyPanel& panel) {
  for (Toggle* toggle : {&panel.PlayerButton, &panel.SlidingButton}) {
    toggle->OnTap([this, toggle] {
      audio_.Play(Sound::kButton);
      toggle->SetOn(!toggle->on());
    });
  }
  for (auto& row : panel.Slots) {
    for (Button& cell : row) {
      // The number is read at the tap, not at binding, so the cell opens the Field last painted
      // into it. Capturing cell by reference is sound because it refers to the button in the
      // panel, not to a loop copy.
      cell.OnTap([this, &cell] { managers_.Card.ManagmentOpen(cell.number()); });
    }
  }
}

void PlayersInterface::Redraw() {
  for (const Seat seat : kSeats) {
    RedrawPlate(seat);
    RedrawPanel(seat);
  }
  RedrawBoard();
}

void PlayersInterface::RedrawPlate(Seat seat) {
  PlayerPlate& plate = scene_.PlayerInfo[seat];
  plate.PlayerName.SetText(state_.players.PlayerName[seat]);
  plate.SetTint(state_.players.color[seat]);
  plate.SetNumber(state_.players.team[seat]);
  plate.SetSprite(state_.match.ai[seat] || state_.play.unmanned[seat] ? "Computer" : "Human");
  plate.SetShown(IsPlaying(state_, seat));
}

void PlayersInterface::RedrawPanel(Seat seat) {
  PropertyPanel& panel = scene_.Interface[seat];
  panel.SetTint(state_.players.color[seat]);
  bool reaches_far = false;
  for (int column = 0; column < kPanelColumns; ++column) {
    // Group 0 marks an empty column. A seat that is not playing gets it throughout, which clears
    // its panel.
    const Group group = IsPlaying(state_, seat) ? state_.players.rows[seat][column] : 0;
    const FilledRows rows = group == 0 ? FilledRows() : RowsOfCode(state_.fields.Firm[group][seat]);
    for (int row = 1; row <= kPanelRows; ++row) {
      Button& cell = panel.Slots[row][column];
      // Panel rows count from 1 and the filled flags from 0, so row 1 reads rows[0]. Coordinate is
      // read only for a filled cell.
      if (rows[row - 1]) PaintCard(cell, state_.slots.Coordinate[seat][row][column]);
      cell.SetShown(rows[row - 1]);
    }
    Button& indicator = panel.FirmIndicators[column];
    indicator.SetTint(group);
    indicator.SetSprite(state_.firms.union_[group] == seat ? "Founded" : "Open");
    indicator.SetShown(CanOrganize(state_, group, seat));
    reaches_far |= group != 0 && column >= kFirstFarColumn;
  }
  panel.SlidingButton.SetShown(reaches_far);
  // Once the button is hidden the player can't tap it, so a panel left slid over is switched back
  // here.
  if (!reaches_far) panel.SlidingButton.SetOn(false);
}

void PlayersInterface::RedrawBoard() {
  // An unowned marker is only hidden; kNobody is not used to look up a colour.
  const auto mark = [this](Image& marker, Seat seat) {
    if (seat != kNobody) marker.SetTint(state_.players.color[seat]);
    marker.SetShown(seat != kNobody);
  };
  for (const Field field : FirmFields()) {
    BoardField& place = scene_.Fields[field];
    place.Own.SetSprite(IsPledged(state_, field) ? "Pledged" : "Held");
    mark(place.Own, state_.fields.owned[field]);
    for (int level = 1; level <= kRobotLevel; ++level) {
      // Levels add up: a Field at level 2 shows markers 1 and 2 and hides the higher ones.
      place.MachineMaket[level].SetShown(EquipmentLevel(state_, field) >= level);
    }
  }
  for (Group group = 1; group <= kLastFirmGroup; ++group) {
    mark(scene_.Firm1[group], state_.firms.union_[group]);
  }
}

void PlayersInterface::ShowPanel(Seat seat) {
  for (const Seat other : kSeats) scene_.Interface[other].SetShown(other == seat);
  turn_.ShowBalance(seat);
}

// The Field must have an owner, whose panel is used. Despite its name, fields.rows holds the
// column here, and fields.slots the row.
Button& PlayersInterface::CellOf(Field field) {
  const Fields& fields = state_.fields;
  return scene_.Interface[fields.owned[field]].Slots[fields.slots[field]][fields.rows[field]];
}

void PlayersInterface::PaintCard(Image& card, Field field) {
  card.SetNumber(field);
  // A pledged Field takes tint 0 in place of its group's colour.
  card.SetTint(IsPledged(state_, field) ? 0 : GroupOf(field));
}

}  // namespace corvanta
