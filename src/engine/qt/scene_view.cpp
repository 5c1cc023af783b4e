#include "engine/qt/scene_view.h"

namespace corvanta {
namespace {

/// All are read before any binding runs, so no binding sees old and new values together.
void Refresh(const QList<SceneObject*>& objects) {
  for (SceneObject* object : objects) object->Update();
  for (SceneObject* object : objects) object->Announce();
}

}  // namespace

SceneView::~SceneView() {
  if (scene_) scene_->Watch(nullptr);
}

void SceneView::Show(Scene& scene) {
  changed_.clear();
  triggers_.clear();
  by_node_.clear();
  scene_ = &scene;
  scene.Watch(this);
  for (SceneObject* object : std::as_const(by_path_)) Point(*object);

  // A screen of another name is unloaded before it can see anything of the new scene.
  const QString name = QString::fromStdString(scene.name());
  if (name != name_) SetName({});
  Refresh(by_node_.values());
  SetName(name);
  Q_EMIT replaced();
  Q_EMIT flushed();
}

void SceneView::SetTimeScale(float time_scale) {
  if (time_scale == time_scale_) return;
  time_scale_ = time_scale;
  if (time_scale > 0) pace_ = time_scale;
  Q_EMIT timeScaleChanged();
}

void SceneView::Flush() {
  if (changed_.empty() && triggers_.empty()) return;
  QList<SceneObject*> stale;
  for (const Node* node : std::exchange(changed_, {})) {
    SceneObject* object = by_node_.value(node);
    // Showing or hiding one object can change what is visible or in reach anywhere.
    if (!object || object->shown() != node->shown()) {
      stale = by_node_.values();
      break;
    }
    stale.push_back(object);
  }
  Refresh(stale);
  for (const auto& [object, name] : std::exchange(triggers_, {})) Q_EMIT object->triggered(name);
  Q_EMIT flushed();
}

SceneObject* SceneView::ObjectAt(const QString& path) {
  if (SceneObject* known = by_path_.value(path)) return known;
  auto* object = new SceneObject(*this, path);
  by_path_.insert(path, object);
  Point(*object);
  Refresh({object});
  return object;
}

SceneObject* SceneView::node(const QString& path) {
  SceneObject* object = ObjectAt(path);
  if (!object->node()) qWarning("Unknown scene object \"%s\"", qUtf8Printable(path));
  return object;
}

QVariantList SceneView::family(const QString& path, int first, int last) {
  QVariantList members;
  for (int index = first; index <= last; ++index) {
    members.append(QVariant::fromValue(node(QString("%1[%2]").arg(path).arg(index))));
  }
  return members;
}

QQuickItem* SceneView::itemFor(const QString& path, QQuickItem* root) const {
  if (!root || !root->isVisible()) return nullptr;
  if (root->objectName() == path) return root;
  for (QList<QQuickItem*> children = root->childItems(); !children.isEmpty();) {
    if (QQuickItem* found = itemFor(path, children.takeLast())) return found;
  }
  return nullptr;
}

void SceneView::Changed(Node& node) {
  FlushSoon();
  changed_.insert(&node);
}

void SceneView::Triggered(Node& node, std::string_view animation) {
  FlushSoon();
  // The item that wants the trigger may come into being only with the changes before it.
  SceneObject* object = ObjectAt(QString::fromStdString(node.Path()));
  triggers_.emplace_back(object, QString::fromStdString(std::string(animation)));
}

void SceneView::FlushSoon() {
  ++revision_;
  const bool already_due = !changed_.empty() || !triggers_.empty();
  if (!already_due) QMetaObject::invokeMethod(this, &SceneView::Flush, Qt::QueuedConnection);
}

void SceneView::Point(SceneObject& object) {
  Node* node = scene_ ? scene_->Find(object.path().toStdString()) : nullptr;
  object.PointAt(node);
  if (node) by_node_.insert(node, &object);
}

void SceneView::SetName(const QString& name) {
  if (std::exchange(name_, name) != name) Q_EMIT nameChanged();
}

}  // namespace corvanta
