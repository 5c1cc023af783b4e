/*
 * Translates between QML and ArrangeBubbles, which does the placing. arrange unpacks the variant
 * lists and maps into boxes and wishes, passes them on with the screen as a box from the origin,
 * and packs each result into a map again.
 */
#include "engine/qt/bubble_placement_qml.h"

#include "scene/bubble_placement.h"

namespace corvanta {
namespace {

// A missing key reads as 0, because an invalid QVariant converts to 0.
Box BoxOf(const QVariant& value) {
  const QVariantMap box = value.toMap();
  return {box["x"].toDouble(), box["y"].toDouble(), box["width"].toDouble(),
          box["height"].toDouble()};
}

std::vector<Box> BoxesOf(const QVariantList& values) {
  std::vector<Box> boxes;
  boxes.reserve(values.size());
  for (const QVariant& value : values) boxes.push_back(BoxOf(value));
  return boxes;
}

}  // namespace

QVariantList BubblePlacement::arrange(const QVariantList& wishes, int settled,
                                      const QVariantMap& screen, const QVariantList& kept,
                                      const QVariantList& avoided) const {
  std::vector<BubbleWish> asked;
  for (const QVariant& value : wishes) {
    const QVariantMap wish = value.toMap();
    // The reference holds for this round only, since the next emplace_back may move the elements.
    BubbleWish& bubble = asked.emplace_back();
    bubble.target = BoxOf(wish["target"]);
    bubble.kept = BoxesOf(wish["kept"].toList());
    for (const QVariant& size : wish["sizes"].toList()) {
      const QVariantMap shape = size.toMap();
      bubble.sizes.push_back(
          {shape["shape"].toInt(), shape["width"].toDouble(), shape["height"].toDouble()});
    }
  }
  QVariantList places;
  for (const std::optional<BubblePlace>& place : ArrangeBubbles(
           asked, settled, {0, 0, screen["width"].toDouble(), screen["height"].toDouble()},
           BoxesOf(kept), BoxesOf(avoided))) {
    if (!place) {
      // A bubble without a place still takes an entry, so that the indexes match those of the
      // results. QML sees it as undefined.
      places.push_back(QVariant());
      continue;
    }
    const Box& box = place->box;
    // The box is in screen coordinates, but the points count from its corner: a base_x of 130 on a
    // box at x 100 gives a pointX of 30.
    places.push_back(QVariantMap{{"x", box.x},
                                 {"y", box.y},
                                 {"width", box.width},
                                 {"height", box.height},
                                 {"shape", place->shape},
                                 {"turn", place->turn},
                                 {"pointX", place->base_x - box.x},
                                 {"pointY", place->base_y - box.y},
                                 {"tipX", place->tip_x - box.x},
                                 {"tipY", place->tip_y - box.y}});
  }
  return places;
}

}  // namespace corvanta
