/*
 * Dresses the scene's Fields once, at construction, from the board's data, and maps a Field or its
 * kind to a sprite name.
 */
#include "scene/board_scene.h"

#include "scene/geometry.h"

namespace corvanta {

BoardScene::BoardScene() : Scene("game") {
  for (Field field = 0; field < kFieldCount; ++field) {
    Fields[field].SetSprite(SpriteOf(field));
    Fields[field].SetTint(GroupOf(field));
    Fields[field].SetNumber(Price(field));
    Fields[field].SetPose(FieldPose(field));
  }
  Style.SetSprite("default");
}

BoardScene::~BoardScene() = default;

std::string_view SpriteOf(Field field) {
  return field == kStartField ? "Start" : SpriteOf(KindOf(field));
}

std::string_view SpriteOf(FieldKind kind) {
  constexpr std::array kSprites{"Firm",  "Taxi",      "Parking", "Holidays",
                                "Crash", "Ambulance", "Penalty", "Chance"};
  // The kind's number is the index, so the names must follow the order of FieldKind's values.
  return kSprites[static_cast<int>(kind)];
}

}  // namespace corvanta
