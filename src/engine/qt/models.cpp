/*
 * Holds the recipes for the models and looks them up by name. Each recipe chains `Mesh` calls, in
 * which a paint or place holds until the next one, so the order of calls decides what gets which
 * colour and position. Heights are shared between recipes: the face lies at y = 0, the frame's top
 * at `kFrameTop`, the table at `kTableTop` and the floor at -7. Light and shadow are baked into
 * vertex colours once the positions are final. `BuildModel` runs just the recipe asked for and
 * returns a fresh mesh.
 */
#include "engine/qt/models.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <span>

#include "scene/geometry.h"

namespace corvanta {
namespace {

// The fourth component is 1 in the two tints and 0 in the other paints, so each vertex carries
// which kind it has. A new paint has to pick one of the two.
constexpr glm::vec4 kTint{1, 1, 1, 1};
constexpr glm::vec4 kDarkTint{0.62f, 0.62f, 0.62f, 1};
constexpr glm::vec4 kBrass{0.88f, 0.7f, 0.32f, 0};
constexpr glm::vec4 kBronze{0.76f, 0.52f, 0.14f, 0};
constexpr glm::vec4 kIvory{0.98f, 0.96f, 0.9f, 0};
constexpr glm::vec4 kSteel{0.76f, 0.81f, 0.86f, 0};
constexpr glm::vec4 kIron{0.2f, 0.24f, 0.28f, 0};
constexpr glm::vec4 kInk{0.07f, 0.07f, 0.08f, 0};
constexpr glm::vec4 kRuby{0.78f, 0.13f, 0.12f, 0};
constexpr glm::vec4 kGlow{0.3f, 1, 1, 0};

constexpr float kFrameOuter = kOuterHalfSide + 1.1f;
constexpr float kFrameTop = 0.14f;
constexpr float kTableTop = -0.75f;
constexpr float kTableRadius = 26;

/// Lays what faces +z on its back, with its top towards -z.
glm::quat Lying() { return glm::angleAxis(-glm::half_pi<float>(), glm::vec3(1, 0, 0)); }

Outline Rectangle(float width, float height) {
  const float x = width / 2;
  const float y = height / 2;
  return {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
}

/// A rectangle with its corners cut off.
Outline Tablet(float width, float height, float cut) {
  const float x = width / 2;
  const float y = height / 2;
  return {{cut - x, -y}, {x - cut, -y}, {x, cut - y},  {x, y - cut},
          {x - cut, y},  {cut - x, y},  {-x, y - cut}, {-x, cut - y}};
}

/// Completes the right half of an outline, given from the bottom to the top of its axis.
Outline Mirrored(Outline half) {
  // The first and last points lie on the axis and are skipped, or they would appear twice. The
  // heart's 8 points so become 14. Going back from the top to the bottom on the left keeps the
  // outline anticlockwise. The half needs at least two points, since the index is unsigned.
  for (auto i = half.size() - 2; i > 0; --i) half.push_back(half[i] * glm::vec2(-1, 1));
  return half;
}

/// Half the side of the square around the board's centre on which a vertex lies.
float Reach(const Mesh::Vertex& vertex) {
  return std::max(std::abs(vertex.position.x), std::abs(vertex.position.z));
}

/// Bakes the lamp over the table into a surface, by the distance from the middle of the room.
template <class Brightness>
Mesh Lit(Mesh mesh, Brightness brightness) {
  for (Mesh::Vertex& vertex : mesh.vertices) {
    // Scales all four components, so alpha fades along with the colour.
    vertex.color *= brightness(std::hypot(vertex.position.x, vertex.position.z));
  }
  return mesh;
}

// The room. The table and the floor are rings, so that nothing is drawn only to be covered.

Mesh Face() {
  return Mesh().At({}, Lying()).Polygon(Rectangle(2 * kOuterHalfSide, 2 * kOuterHalfSide));
}

// The doubled points at -0.3 and -0.24 give the slanted step crisp edges, while the single points
// above them let the shoulder shade as a curve.
Mesh Frame() {
  constexpr float r = kFrameOuter;
  return Mesh().Moulding({{r + 0.06f, kTableTop},
                          {r + 0.06f, -0.3f},
                          {r + 0.06f, -0.3f},
                          {r, -0.24f},
                          {r, -0.24f},
                          {r, -0.06f},
                          {r - 0.05f, 0.08f},
                          {r - 0.17f, kFrameTop},
                          {r - 0.22f, kFrameTop},
                          {kOuterHalfSide + 0.1f, kFrameTop}});
}

/// The bead between the frame and the face, and a stud on each corner.
Mesh Fittings() {
  constexpr float r = kOuterHalfSide;
  Mesh mesh;
  // The bead starts 0.03 outside the frame's inner edge and ends just below the face and inside
  // its border, so it covers both joints.
  mesh.Paint(kBrass).Moulding(
      {{r + 0.13f, kFrameTop}, {r + 0.09f, 0.17f}, {r + 0.02f, 0.14f}, {r - 0.02f, -0.01f}});
  // Half of 1.04 puts the studs 0.52 out from the face's edge. With a radius of 0.36 they span
  // 0.16 to 0.88, within the frame's flat top, which runs from 0.1 to 0.88.
  for (const glm::vec2& corner : Rectangle(2 * r + 1.04f, 2 * r + 1.04f)) {
    mesh.At({corner.x, kFrameTop, corner.y}, Lying()).Cushion(Rosette({0.36f, 0.25f}, 8), 0.13f);
  }
  return mesh;
}

Mesh BackPanel() {
  constexpr float r = kFrameOuter + 1.1f;
  constexpr float top = kTableTop + 0.25f;
  // The inner edge stops at `kFrameOuter`, 0.06 inside the frame's lowest flank, so no gap shows
  // between them.
  return Mesh().Moulding(
      {{r, kTableTop}, {r, top - 0.1f}, {r - 0.1f, top}, {r - 0.2f, top}, {kFrameOuter, top}});
}

Mesh Table() {
  constexpr float r = kTableRadius;
  constexpr int kSides = 64;
  Mesh mesh;
  mesh.At({0, kTableTop, 0});
  mesh.Lathe({{r, -1}, {r, -0.3f}, {r - 0.35f, 0}, {r - 0.7f, 0}, {kOuterHalfSide, 0}}, kSides);
  // The last row added is the inner circle. Scaling each of its vertices until its reach is
  // `kFrameOuter` makes the hole a square that ends under the frame. As 64 is a multiple of 8,
  // vertices fall at 45 degrees and the square keeps its corners. The texture coordinates are x
  // and -z, so they scale alike and the pattern isn't stretched.
  for (Mesh::Vertex& vertex : std::span(mesh.vertices).last(kSides + 1)) {
    const float square = kFrameOuter / Reach(vertex);
    vertex.position *= glm::vec3(square, 1, square);
    vertex.uv *= square;
  }
  // Comes after the hole is reshaped, since it goes by the final positions. Brightness falls from
  // the middle to about 0.68 at the rim, 26 units out.
  return Lit(mesh, [](float radius) { return 1.38f - 0.027f * radius; });
}

Mesh Floor() {
  Outline profile;
  // Light is set per vertex, so the rings lie closer together near the table, where it changes
  // fastest. Going inwards makes the sheet face up. It is black at 22, below the table, peaks near
  // 0.59 at the ring of 36, and is black again at 110.
  for (const float radius : {110, 80, 60, 46, 36, 28, 22}) profile.emplace_back(radius, -7);
  return Lit(Mesh().Lathe(profile, 24), [](float radius) {
    return 0.6f * glm::smoothstep(22.0f, 36.0f, radius) *
           (1 - glm::smoothstep(30.0f, 105.0f, radius));
  });
}

// Shadows

/// A soft edge around a square, on the plane `y`.
void AddSquareShadow(Mesh& mesh, float half_side, float y, float width) {
  // The mesh may already hold another shadow, whose alpha must stay as it is, so only vertices
  // from here on are changed.
  const std::size_t first = mesh.vertices.size();
  mesh.Moulding({{half_side + width, y}, {half_side + 0.35f * width, y}, {half_side, y}});
  for (Mesh::Vertex& vertex : std::span(mesh.vertices).subspan(first)) {
    // Falls with the square of the distance: 0.6 at the inner edge, about 0.25 at the middle row
    // and 0 at the outer one. The middle row is there to bend the fade, which would otherwise be a
    // straight slope.
    vertex.color.a = 0.6f * std::pow(1 - (Reach(vertex) - half_side) / width, 2.0f);
  }
}

Mesh FrameShadow() {
  Mesh mesh;
  AddSquareShadow(mesh, kFrameOuter, kTableTop + 0.03f, 1.1f);
  return mesh;
}

Mesh BackPanelShadow() {
  Mesh mesh;
  // The frame's shadow on the panel, 0.03 above the panel's top. The next one is the panel's own,
  // 0.03 above the table.
  AddSquareShadow(mesh, kFrameOuter, kTableTop + 0.28f, 0.6f);
  AddSquareShadow(mesh, kFrameOuter + 1.1f, kTableTop + 0.03f, 0.7f);
  return mesh;
}

/// Of radius 1.
Mesh Blob() {
  // The strength is 0.6 in the middle, about 0.53 at 0.45, 0.12 at 0.8, and nothing at the rim.
  return Lit(Mesh().Lathe({{1, 0}, {0.8f, 0}, {0.45f, 0}, {0, 0}}, 14),
             [](float radius) { return 0.6f * (1 - glm::smoothstep(0.3f, 1.0f, radius)); });
}

/// Greys and hatches a pledged Field.
Mesh Hatching() {
  Mesh mesh;
  mesh.At({0, 0.01f, 0}, Lying()).Paint({0, 0, 0, 0.3f});
  // The second paint comes after the sheet and so applies to the stripes alone.
  mesh.Polygon(Rectangle(kFieldWidth, kFieldDepth)).Paint({0, 0, 0, 0.22f});
  constexpr float x = kFieldWidth / 2;
  // Each stripe rises by 0.72 across the Field and is 0.13 thick. Stopping 0.8 short of the far
  // edge keeps its highest corner, at y + 0.85, from passing that edge by more than 0.05.
  for (float y = -kFieldDepth / 2; y < kFieldDepth / 2 - 0.8f; y += 0.34f) {
    mesh.Polygon({{-x, y}, {x, y + 0.72f}, {x, y + 0.85f}, {-x, y + 0.13f}});
  }
  return mesh;
}

// The chips. An emblem on top, the symbol of the player's colour, brings them to `kChipHeight`.

Mesh Pawn() {
  // The parts overlap a little in height, so no gaps show: the body starts at 0.06 inside the
  // foot, which ends at 0.07, and reaches 0.77 inside the collar, which starts at 0.76. The foot's
  // profile begins on the axis, which gives it an underside.
  constexpr int kSides = 28;
  return Mesh()
      .Paint(kBrass)
      .Lathe({{0, 0}, {0.35f, 0}, {0.35f, 0}, {0.355f, 0.04f}, {0.33f, 0.07f}}, kSides)
      .Lathe({{0.1f, 0.76f}, {0.17f, 0.79f}, {0.18f, 0.82f}, {0.14f, 0.85f}, {0, 0.87f}}, kSides)
      .Paint(kTint)
      .Lathe({{0.32f, 0.06f},
              {0.335f, 0.12f},
              {0.31f, 0.18f},
              {0.25f, 0.215f},
              {0.25f, 0.215f},
              {0.245f, 0.26f},
              {0.185f, 0.35f},
              {0.13f, 0.54f},
              {0.1f, 0.77f}},
             kSides)
      .Lathe({{0.08f, 0.86f}, {0.055f, 0.93f}, {0.045f, 1.15f}}, 8);
}

/// Emblems fit a circle of radius 1.
Mesh Emblem(const Outline& outline) { return Mesh().Cushion(outline, 0.4f); }

Mesh Ball() { return Emblem(Circle(0.7f, 16)); }

Mesh Heart() {
  return Emblem(Mirrored({{0, -0.88f},
                          {0.5f, -0.42f},
                          {0.84f, -0.02f},
                          {0.95f, 0.32f},
                          {0.86f, 0.64f},
                          {0.6f, 0.82f},
                          {0.28f, 0.78f},
                          {0, 0.5f}}));
}

Mesh Drop() {
  return Emblem(Mirrored({{0, -0.9f},
                          {0.34f, -0.82f},
                          {0.6f, -0.6f},
                          {0.72f, -0.26f},
                          {0.62f, 0.14f},
                          {0.34f, 0.58f},
                          {0, 1}}));
}

Mesh Star() { return Emblem(Rosette({1.08f, 0.5f}, 5)); }

Mesh Tree() {
  return Emblem(Mirrored({{0, -0.95f},
                          {0.18f, -0.95f},
                          {0.18f, -0.6f},
                          {0.88f, -0.6f},
                          {0.4f, 0.06f},
                          {0.64f, 0.12f},
                          {0, 1.05f}}));
}

Mesh Bolt() {
  // Written out whole because it has no mirror axis. The last three corners are the first three
  // negated, so a change to one needs the same change to its opposite.
  return Emblem({{-0.36f, -1.08f},
                 {0.74f, 0.26f},
                 {0.2f, 0.26f},
                 {0.36f, 1.08f},
                 {-0.74f, -0.26f},
                 {-0.2f, -0.26f}});
}

/// Points down at its origin.
Mesh Pointer() {
  // The notch at 0.1 stays above the arrow's own origin, so the origin lies inside the outline
  // that `Cushion` shrinks towards it.
  const auto arrow = [](float size) {
    return Outline{{0, -0.3f * size},
                   {0.28f * size, 0.2f * size},
                   {0, 0.1f * size},
                   {-0.28f * size, 0.2f * size}};
  };
  // The dark arrow is larger but flatter, so it shows as a border around the light one. Its tip
  // lies at 0.4 - 0.39 = 0.01, just above the origin.
  return Mesh()
      .At({0, 0.4f, 0})
      .Paint(kInk)
      .Cushion(arrow(1.3f), 0.02f)
      .Paint(kIvory)
      .Cushion(arrow(1), 0.12f);
}

Mesh Halo() {
  constexpr float y = 0.03f;
  // Both radii decrease, which makes the rings face up. They share the radius 0.56, so the light
  // rim meets the tinted band without a gap.
  return Mesh()
      .Paint(kIvory)
      .Lathe({{0.6f, y}, {0.56f, y}}, 32)
      .Paint(kTint)
      .Lathe({{0.56f, y}, {0.46f, y}}, 32);
}

Mesh Die() {
  constexpr float d = 0.235f;
  Mesh mesh;
  mesh.Paint(kIvory).RoundedCube(1, 0.14f);
  for (int face = 1; face <= 6; ++face) {
    Outline pips;
    // The conditions add up to the face's number: 5 is odd and gets the centre, then one diagonal
    // pair and the other, 1 + 2 + 2. Only 6 adds the middle pair.
    if (face % 2 == 1) pips.emplace_back(0, 0);
    if (face >= 2) pips.insert(pips.end(), {{-d, -d}, {d, d}});
    if (face >= 4) pips.insert(pips.end(), {{-d, d}, {d, -d}});
    if (face == 6) pips.insert(pips.end(), {{-d, 0}, {d, 0}});
    const glm::quat facing({0, 0, 1}, FaceNormal(face));
    for (const glm::vec2& pip : pips) {
      // 0.504 lifts the pips just off the cube's face at 0.5, so the two don't fight over depth.
      // The farthest pip reaches 0.235 + 0.095 = 0.33, still on the flat part, which ends at 0.36.
      mesh.At(facing * glm::vec3(pip, 0.504f), facing).Paint(face == 1 ? kRuby : kInk);
      mesh.Polygon(Circle(face == 1 ? 0.15f : 0.095f, 16));
    }
  }
  return mesh;
}

// Property. Each faces +z, the outside of the board.

/// Lies on the frame, and is placed at the height of the face.
Mesh Plaque() {
  // The tinted plate is 0.08 smaller each way and 0.015 higher, which leaves a brass rim 0.04
  // wide.
  return Mesh()
      .At({0, kFrameTop + 0.01f, 0}, Lying())
      .Paint(kBrass)
      .Polygon(Tablet(1.24f, 0.68f, 0.14f))
      .Paint(kTint)
      .Polygon(Tablet(1.16f, 0.6f, 0.12f), 0.015f);
}

Mesh Machine() {
  Mesh mesh;
  mesh.Paint(kIron).Box({0.42f, 0.09f, 0.38f});
  mesh.Paint(kSteel).At({0, 0.09f, -0.04f}).Box({0.3f, 0.2f, 0.24f});
  const glm::quat leaning = glm::angleAxis(-0.85f, glm::vec3(1, 0, 0));
  mesh.At({0, 0.33f, 0.06f}, leaning).Paint(kBronze);
  // Two far and two near radii, repeated 7 times, make a gear of seven blunt teeth. Its front is
  // at 0.04, so the hub at 0.05 stands clear of it.
  mesh.Prism(Rosette({0.235f, 0.235f, 0.16f, 0.16f}, 7), 0.08f);
  return mesh.Paint(kIron).Polygon(Circle(0.075f, 8), 0.05f);
}

Mesh Robot() {
  Mesh mesh;
  for (const float side : {-1.0f, 1.0f}) {
    mesh.Paint(kIron).At({0.08f * side, 0, 0.02f}).Box({0.12f, 0.2f, 0.2f});
    mesh.Paint(kRuby).At({0.2f * side, 0.24f, 0.02f}).Box({0.08f, 0.28f, 0.11f});
  }
  mesh.Paint(kSteel).At({0, 0.2f, 0}).Box({0.31f, 0.34f, 0.22f});
  mesh.Paint(kRuby).At({0, 0.35f, 0.115f}).Polygon(Circle(0.06f, 6));

  // It looks up, so that its face shows from above.
  const glm::quat nod = glm::angleAxis(-0.65f, glm::vec3(1, 0, 0));
  const auto on_head = [&](float x, float y, float z) -> Mesh& {
    // Takes a point in the head's own frame, turns it with the nod and moves it to the neck.
    // Whatever is placed through here stays attached to the head if the nod changes.
    return mesh.At(glm::vec3(0, 0.57f, 0.02f) + nod * glm::vec3(x, y, z), nod);
  };
  on_head(0, 0, 0).Paint(kIvory).Box({0.38f, 0.28f, 0.24f});
  // The head's front is at 0.12, so the visor at 0.125 and the eyes at 0.135 lie in front of it in
  // that order.
  on_head(0, 0.15f, 0.125f).Paint(kInk).Polygon(Tablet(0.32f, 0.16f, 0.04f));
  for (const float x : {-0.075f, 0.075f}) {
    on_head(x, 0.15f, 0.135f).Paint(kGlow).Polygon(Circle(0.048f, 6));
  }
  on_head(0, 0.28f, 0)
      .Paint(kRuby)
      .Lathe({{0.012f, 0}, {0.012f, 0.08f}, {0.05f, 0.13f}, {0, 0.18f}}, 5);
  return mesh;
}

Mesh Factory() {
  Mesh mesh;
  mesh.Paint(kBrass).Box({1.8f, 0.05f, 0.72f});
  mesh.Paint(kIvory).At({0, 0.05f, 0}).Box({1.64f, 0.42f, 0.58f});
  for (const float x : {-0.6f, -0.18f, 0.24f}) {
    mesh.Paint(kTint).At({x - 0.07f, 0.56f, 0});
    // The triangle is drawn around a point inside it, as `Prism` requires, and the place makes up
    // for the shift. Its base comes to 0.56 - 0.09 = 0.47, the top of the walls, and its depth of
    // 0.64 overhangs them by 0.03 at front and back.
    mesh.Prism({{-0.17f, -0.09f}, {0.28f, -0.09f}, {-0.17f, 0.2f}}, 0.64f);
    mesh.Paint(kIron).At({x, 0.28f, 0.295f}).Polygon(Rectangle(0.26f, 0.2f));
  }
  mesh.Paint(kDarkTint).At({0.62f, 0.21f, 0.295f}).Polygon(Rectangle(0.22f, 0.32f));
  // The place set here serves all three lathes of the chimney, so their heights count from the top
  // of the walls. The last one is a dark disc that closes the opening.
  mesh.Paint(kTint).At({0.63f, 0.47f, 0}).Lathe({{0.17f, 0}, {0.125f, 0.58f}}, 10);
  mesh.Paint(kIvory).Lathe({{0.14f, 0.58f}, {0.135f, 0.72f}, {0.135f, 0.72f}, {0.09f, 0.72f}}, 10);
  return mesh.Paint(kInk).Lathe({{0.09f, 0.72f}, {0, 0.72f}}, 10);
}

}  // namespace

std::optional<Mesh> BuildModel(std::string_view name) {
  const std::map<std::string_view, Mesh (*)()> models{
      {"Face", Face},
      {"Frame", Frame},
      {"Fittings", Fittings},
      {"BackPanel", BackPanel},
      {"Table", Table},
      {"Floor", Floor},
      {"FrameShadow", FrameShadow},
      {"BackPanelShadow", BackPanelShadow},
      {"Blob", Blob},
      {"Hatching", Hatching},
      {"Pawn", Pawn},
      {"Ball", Ball},
      {"Heart", Heart},
      {"Drop", Drop},
      {"Star", Star},
      {"Tree", Tree},
      {"Bolt", Bolt},
      {"Pointer", Pointer},
      {"Halo", Halo},
      {"Die", Die},
      {"Plaque", Plaque},
      {"Machine", Machine},
      {"Robot", Robot},
      {"Factory", Factory},
  };
  const auto found = models.find(name);
  // An unknown name gives an empty optional. Matching is exact, including case, so a new recipe
  // can be reached only once it is in the table.
  return found == models.end() ? std::nullopt : std::optional(found->second());
}

}  // namespace corvanta
