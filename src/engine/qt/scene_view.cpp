#include "engine/qt/scene_view.h"

#include <algorithm>

namespace corvanta {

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
  RefreshAll();
  SetName(name);
  Q_EMIT replaced();
}

void SceneView::SetTimeScale(float time_scale) {
  if (time_scale == time_scale_) return;
  time_scale_ = time_scale;
  if (time_scale > 0) pace_ = time_scale;
  Q_EMIT timeScaleChanged();
}

void SceneView::Flush() {
  const QSet<const Node*> changed = std::exchange(changed_, {});
  // Showing or hiding one object can change what is visible or in reach anywhere.
  const bool may_affect_others = std::ranges::any_of(changed, [this](const Node* node) {
    const SceneObject* object = by_node_.value(node);
    return !object || object->shown() != node->shown();
  });
  if (may_affect_others) {
    RefreshAll();
  } else {
    for (const Node* node : changed) by_node_.value(node)->Refresh();
  }
  for (const auto& [object, name] : std::exchange(triggers_, {})) Q_EMIT object->triggered(name);
}

SceneObject* SceneView::ObjectAt(const QString& path) {
  if (SceneObject* known = by_path_.value(path)) return known;
  auto* object = new SceneObject(*this, path);
  by_path_.insert(path, object);
  Point(*object);
  object->Refresh();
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
  const QList<QQuickItem*> children = root->childItems();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (QQuickItem* found = itemFor(path, *child)) return found;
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
  const bool already_due = !changed_.empty() || !triggers_.empty();
  if (!already_due) QMetaObject::invokeMethod(this, &SceneView::Flush, Qt::QueuedConnection);
}

void SceneView::Point(SceneObject& object) {
  Node* node = scene_ ? scene_->Find(object.path().toStdString()) : nullptr;
  object.PointAt(node);
  if (node) by_node_.insert(node, &object);
}

void SceneView::RefreshAll() {
  // A copy, because a binding that runs now may ask for new objects.
  for (SceneObject* object : by_path_.values()) object->Refresh();
}

void SceneView::SetName(const QString& name) {
  if (std::exchange(name_, name) != name) Q_EMIT nameChanged();
}

}  // namespace corvanta
