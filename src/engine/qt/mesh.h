#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/pose.h"

namespace corvanta {

/// A list of points in a plane. One that is given twice in a row makes a sharp edge in a profile.
using Outline = std::vector<glm::vec2>;

/// Triangles, put together from simple solids. Each takes the paint and the place set before it.
class Mesh {
 public:
  struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;  ///< In world units.
    glm::vec4 color;
  };

  Mesh& Paint(glm::vec4 color);
  Mesh& At(glm::vec3 position, glm::quat rotation = Pose().rotation);

  /// A flat convex shape that faces +z, with its corners anticlockwise.
  Mesh& Polygon(const Outline& outline, float z = 0);
  /// An anticlockwise outline, all of it in sight of its origin, made solid along z.
  Mesh& Prism(const Outline& outline, float depth);
  /// The same, but domed on its +z side like a cushion, and open at the back.
  Mesh& Cushion(const Outline& outline, float height);
  /// Stands on its place.
  Mesh& Box(glm::vec3 size);
  Mesh& RoundedCube(float edge, float radius);
  /// A profile of (radius, height) turned about y. It runs up the outside and then inwards.
  Mesh& Lathe(const Outline& profile, int sides);
  /// The same kind of profile run round a square with mitred corners, its grain along each side.
  Mesh& Moulding(const Outline& profile);

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

 private:
  void Add(glm::vec3 position, glm::vec3 normal, glm::vec2 uv = {});
  /// Joins the vertices added last, row by row, into a sheet. Seen from its front, columns run to
  /// the right and rows upwards.
  void Stitch(int rows, int columns);

  glm::vec4 color_{1};
  Pose place_;
};

/// A regular polygon around the origin.
Outline Circle(float radius, int corners);
/// A gear or a star: the corners take their distances from `radii`, over and over, from the top.
Outline Rosette(const std::vector<float>& radii, int repeats);

}  // namespace corvanta
