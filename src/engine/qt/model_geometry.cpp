/*
 * Turns a named model into vertex and index buffers for Quick 3D. `setName` builds the mesh,
 * measures its bounds, replaces the old buffers and layout, and only then stores the name and
 * signals the change.
 */
#include "engine/qt/model_geometry.h"

#include <QVector3D>
#include <cstddef>

#include "engine/qt/models.h"

namespace corvanta {
namespace {

template <class Element>
QByteArray BytesOf(const std::vector<Element>& elements) {
  // This constructor copies the bytes, so the buffers outlive the local mesh.
  return {reinterpret_cast<const char*>(elements.data()),
          static_cast<qsizetype>(elements.size() * sizeof(Element))};
}

}  // namespace

void ModelGeometry::setName(const QString& name) {
  if (name == name_) return;
  const std::optional<Mesh> mesh = BuildModel(name.toStdString());
  if (!mesh) {
    qWarning("There is no model \"%s\"", qPrintable(name));
    // Leaving here keeps the former geometry and name, and sends no signal.
    return;
  }

  // Starting from a real vertex keeps the origin out of the bounds of a model that lies away from
  // it. The mesh must not be empty.
  glm::vec3 low = mesh->vertices.front().position;
  glm::vec3 high = low;
  for (const Mesh::Vertex& vertex : mesh->vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }

  // Attributes are appended, so those of the former model have to go first.
  clear();
  setVertexData(BytesOf(mesh->vertices));
  setIndexData(BytesOf(mesh->indices));
  setStride(sizeof(Mesh::Vertex));
  setBounds({low.x, low.y, low.z}, {high.x, high.y, high.z});
  addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
  // Offsets come from the struct itself, and must go on matching the component types given here if
  // `Vertex` changes.
  addAttribute(Attribute::PositionSemantic, offsetof(Mesh::Vertex, position), Attribute::F32Type);
  addAttribute(Attribute::NormalSemantic, offsetof(Mesh::Vertex, normal), Attribute::F32Type);
  addAttribute(Attribute::TexCoordSemantic, offsetof(Mesh::Vertex, uv), Attribute::F32Type);
  addAttribute(Attribute::ColorSemantic, offsetof(Mesh::Vertex, color), Attribute::F32Type);
  update();

  name_ = name;
  Q_EMIT nameChanged();
}

}  // namespace corvanta
