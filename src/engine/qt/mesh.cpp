/*
 * Builds triangle meshes out of simple solids. Each shape method sends its vertices through `Add`,
 * which applies the current paint and place, and then lists triangles, either itself as a fan or
 * through `Stitch`, which joins the vertices added last. So a sheet goes in row by row, with
 * nothing added between it and its `Stitch`. Triangles run anticlockwise seen from the front,
 * which depends on outlines being anticlockwise and profiles rising on the outside before they
 * turn inwards.
 */
#include "engine/qt/mesh.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

namespace corvanta {
namespace {

constexpr glm::vec3 kUp{0, 1, 0};
constexpr glm::vec3 kFront{0, 0, 1};

float Turns(int part, int whole) {
  return glm::two_pi<float>() * static_cast<float>(part) / static_cast<float>(whole);
}

/// To the right of the way from one point to another; zero if they are the same.
glm::vec2 Outward(glm::vec2 from, glm::vec2 to) {
  // Normalizing a zero vector would give NaN, so equal points are caught first. From (1, 0) to (1,
  // 2) the result is (1, 0), away from the axis of a rising profile.
  return from == to ? glm::vec2(0) : glm::normalize(glm::vec2(to.y - from.y, from.x - to.x));
}

// Sums the unit normals of the two stretches that meet at the point, so shading runs smoothly
// across it. At either end the clamped index gives the point itself, `Outward` gives zero, and the
// other stretch decides alone. The copies of a doubled point work the same way, each seeing just
// its own side. Three equal points in a row would leave nothing to normalize.
glm::vec2 ProfileNormal(const Outline& profile, int i) {
  const int last = static_cast<int>(profile.size()) - 1;
  return glm::normalize(Outward(profile[std::max(i - 1, 0)], profile[i]) +
                        Outward(profile[i], profile[std::min(i + 1, last)]));
}

}  // namespace

Mesh& Mesh::Paint(glm::vec4 color) {
  color_ = color;
  return *this;
}

// Replaces the previous place instead of adding to it, and leaves vertices already added where
// they are.
Mesh& Mesh::At(glm::vec3 position, glm::quat rotation) {
  place_ = {position, rotation};
  return *this;
}

Mesh& Mesh::Polygon(const Outline& outline, float z) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (const glm::vec2& point : outline) Add({point, z}, kFront, point);
  // A fan from the first corner: four corners give 0, 1, 2 and 0, 2, 3. Fewer than three give no
  // triangle.
  for (std::uint32_t i = first + 2; i < vertices.size(); ++i) {
    indices.insert(indices.end(), {first, i - 1, i});
  }
  return *this;
}

Mesh& Mesh::Prism(const Outline& outline, float depth) {
  const int count = static_cast<int>(outline.size());
  for (int i = 0; i < count; ++i) {
    const glm::vec2 from = outline[i];
    const glm::vec2 to = outline[(i + 1) % count];
    // Each edge has four vertices of its own, because neighbouring sides need different normals at
    // the corner that they share.
    for (const float z : {-depth / 2, depth / 2}) {
      for (const glm::vec2& point : {from, to}) Add({point, z}, {Outward(from, to), 0});
    }
    Stitch(2, 2);
  }
  for (const int side : {1, -1}) {
    const glm::vec3 normal = kFront * static_cast<float>(side);
    // The caps are fans around the outline's origin, which is why every corner must be in sight of
    // it. The back takes the corners in reverse, 3, 2, 1, 0 for a square, to face away from the
    // front.
    const auto centre = static_cast<std::uint32_t>(vertices.size());
    Add(normal * depth / 2.0f, normal);
    for (int i = 0; i < count; ++i) {
      Add({outline[side > 0 ? i : count - 1 - i], normal.z * depth / 2}, normal);
      indices.insert(indices.end(), {centre, centre + 1 + i, centre + 1 + (i + 1) % count});
    }
  }
  return *this;
}

Mesh& Mesh::Cushion(const Outline& outline, float height) {
  constexpr std::array kLatitudes{0.0f, 0.7f, 1.15f, glm::half_pi<float>()};
  const int count = static_cast<int>(outline.size());
  // Each latitude is an angle up a dome: its cosine shrinks the outline towards the origin and its
  // sine lifts it. The last ring shrinks to the tip. The first corner is repeated at the end of
  // each ring to close the sheet.
  for (const float latitude : kLatitudes) {
    for (int i = 0; i <= count; ++i) {
      const glm::vec2 point = outline[i % count];
      const glm::vec2 out = Outward(outline[(i + count - 1) % count], outline[(i + 1) % count]);
      Add({point * std::cos(latitude), height * std::sin(latitude)},
          {out * std::cos(latitude), std::sin(latitude)});
    }
  }
  Stitch(kLatitudes.size(), count + 1);
  return *this;
}

Mesh& Mesh::Box(glm::vec3 size) {
  for (const glm::vec3& normal : {kUp, kFront, -kFront, glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0)}) {
    const glm::quat facing(kFront, normal);
    for (const float y : {-1.0f, 1.0f}) {
      for (const float x : {-1.0f, 1.0f}) {
        // Adding `kUp` before scaling makes y run from 0 to `size.y`. There is no face underneath.
        Add((facing * glm::vec3(x, y, 1) + kUp) * size / 2.0f, normal);
      }
    }
    Stitch(2, 2);
  }
  return *this;
}

Mesh& Mesh::RoundedCube(float edge, float radius) {
  const float flat = edge / 2 - radius;
  const std::array lines{-edge / 2, -flat - 0.42f * radius, -flat,
                         flat,      flat + 0.42f * radius,  edge / 2};
  for (const glm::vec3& axis : {kUp, kFront, glm::vec3(1, 0, 0)}) {
    for (const glm::quat& facing : {glm::quat(kFront, axis), glm::quat(kFront, -axis)}) {
      for (const float y : lines) {
        for (const float x : lines) {
          const glm::vec3 point = facing * glm::vec3(x, y, edge / 2);
          // The nearest point of an inner cube with half side `flat`. Pushing out from it by
          // `radius` leaves the middle of a face flat and rounds the rest, and faces agree on
          // position and normal where they meet. The radius must be above zero, or point and core
          // would coincide.
          const glm::vec3 core = glm::clamp(point, -flat, flat);
          const glm::vec3 normal = glm::normalize(point - core);
          Add(core + radius * normal, normal);
        }
      }
      Stitch(lines.size(), lines.size());
    }
  }
  return *this;
}

Mesh& Mesh::Lathe(const Outline& profile, int sides) {
  const int rows = static_cast<int>(profile.size());
  for (int row = 0; row < rows; ++row) {
    const glm::vec2 normal = ProfileNormal(profile, row);
    for (int side = 0; side <= sides; ++side) {
      // The remainder puts the extra last column exactly on the first, so the seam has no crack.
      const glm::quat turn = glm::angleAxis(Turns(side % sides, sides), kUp);
      const glm::vec3 point = turn * glm::vec3(0, profile[row].y, profile[row].x);
      Add(point, turn * glm::vec3(0, normal.y, normal.x), {point.x, -point.z});
    }
  }
  Stitch(rows, sides + 1);
  return *this;
}

Mesh& Mesh::Moulding(const Outline& profile) {
  const int rows = static_cast<int>(profile.size());
  for (int side = 0; side < 4; ++side) {
    const glm::quat turn = glm::angleAxis(Turns(side, 4), kUp);
    for (int row = 0; row < rows; ++row) {
      const glm::vec2 point = profile[row];
      const glm::vec2 normal = ProfileNormal(profile, row);
      // The distance from the centre is also half the length, so each side ends on the diagonals,
      // where it meets its neighbours.
      for (const float along : {-point.x, point.x}) {
        Add(turn * glm::vec3(along, point.y, point.x), turn * glm::vec3(0, normal.y, normal.x),
            {along, point.y - point.x});
      }
    }
    Stitch(rows, 2);
  }
  return *this;
}

void Mesh::Add(glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
  vertices.push_back(
      {place_.position + place_.rotation * position, place_.rotation * normal, uv, color_});
}

void Mesh::Stitch(int rows, int columns) {
  // Counts back from the end of the list. A sheet of two by two that starts at vertex 0 gives 0,
  // 1, 3 and 0, 3, 2.
  const auto first = static_cast<std::uint32_t>(vertices.size()) - rows * columns;
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      const std::uint32_t low = first + row * columns + column;
      const std::uint32_t high = low + columns;
      indices.insert(indices.end(), {low, low + 1, high + 1, low, high + 1, high});
    }
  }
}

Outline Circle(float radius, int corners) { return Rosette({radius}, corners); }

Outline Rosette(const std::vector<float>& radii, int repeats) {
  const int count = static_cast<int>(radii.size()) * repeats;
  Outline outline;
  for (int i = 0; i < count; ++i) {
    const float angle = Turns(i, count);
    // Angle zero is the top, and the negative sine makes the corners run anticlockwise. Radii
    // {1.08, 0.5} repeated 5 times give ten corners, 36 degrees apart, alternately far and near.
    outline.push_back(radii[i % radii.size()] * glm::vec2(-std::sin(angle), std::cos(angle)));
  }
  return outline;
}

}  // namespace corvanta
