/*
 * Mirrors one scene node into a snapshot that QML can bind to, and carries a player's input back
 * to the node. Update fills now_ from the node, and Announce compares it with announced_ and emits
 * a signal for each difference; the two are separate so that many objects can be read before a
 * binding runs. Input reaches the node first, then the view is flushed.
 */
#include "engine/qt/scene_object.h"

#include <utility>

#include "engine/qt/scene_view.h"

namespace corvanta {

SceneObject::SceneObject(SceneView& view, QString path)
    : QObject(&view), view_(view), path_(std::move(path)) {}

// The casts are tested independently rather than as alternatives, so a node fills the fields of
// each type it matches. Where two branches set the same field, as with text or value, the later
// one wins.
SceneObject::Snapshot SceneObject::Read(const Node& node) {
  Snapshot read{.shown = node.shown(), .visible = node.Visible()};
  if (const auto* label = dynamic_cast<const Label*>(&node)) {
    read.text = QString::fromStdString(label->text());
  }
  if (const auto* image = dynamic_cast<const Image*>(&node)) {
    read.sprite = QString::fromStdString(image->sprite());
    read.tint = image->tint();
    read.number = image->number();
  }
  if (const auto* body = dynamic_cast<const Body*>(&node)) {
    const auto& [at, turn] = body->pose();
    read.position = {at.x, at.y, at.z};
    // QQuaternion takes its scalar part first.
    read.rotation = {turn.w, turn.x, turn.y, turn.z};
  }
  if (const auto* control = dynamic_cast<const Control*>(&node)) {
    read.interactable = control->interactable();
    read.in_reach = control->InReach();
  }
  if (const auto* bar = dynamic_cast<const Scrollbar*>(&node)) {
    read.steps = bar->steps();
    read.value = bar->value();
  }
  if (const auto* input = dynamic_cast<const InputField*>(&node)) {
    read.text = QString::fromStdString(input->text());
  }
  if (const auto* gauge = dynamic_cast<const Gauge*>(&node)) read.value = gauge->value();
  if (const auto* toggle = dynamic_cast<const Toggle*>(&node)) read.on = toggle->on();
  return read;
}

void SceneObject::Update() {
  if (node_) now_ = Read(*node_);
}

void SceneObject::Announce() {
  // announced_ is brought up to date before the first signal, so a slot that leads back here does
  // not announce the same differences again. A value that went from 3 to 5 and back to 3 between
  // two calls emits nothing.
  const Snapshot was = std::exchange(announced_, now_);
  if (was.text != now_.text) Q_EMIT textChanged();
  if (was.sprite != now_.sprite) Q_EMIT spriteChanged();
  if (was.tint != now_.tint) Q_EMIT tintChanged();
  if (was.number != now_.number) Q_EMIT numberChanged();
  if (was.steps != now_.steps) Q_EMIT stepsChanged();
  if (was.value != now_.value) Q_EMIT valueChanged();
  if (was.position != now_.position) Q_EMIT positionChanged();
  if (was.rotation != now_.rotation) Q_EMIT rotationChanged();
  if (was.on != now_.on) Q_EMIT onChanged();
  if (was.interactable != now_.interactable) Q_EMIT interactableChanged();
  if (was.shown != now_.shown) Q_EMIT shownChanged();
  if (was.visible != now_.visible) Q_EMIT visibleChanged();
  if (was.in_reach != now_.in_reach) Q_EMIT inReachChanged();
}

SceneObject* SceneObject::child(const QString& name) const {
  // What hangs from a missing object is missing too, and has been reported with it.
  return node_ ? view_.node(path_ + '.' + name) : view_.ObjectAt(path_ + '.' + name);
}

template <class Object, class Input>
void SceneObject::Give(Input input) {
  // Casting a null node_ gives null, so a missing object ends in the same warning as one of the
  // wrong type.
  auto* object = dynamic_cast<Object*>(node_);
  if (!object) {
    qWarning("The scene object \"%s\" does not take this input", qUtf8Printable(path_));
    return;
  }
  input(*object);
  view_.Flush();
}

void SceneObject::tap() {
  Give<Button>([](Button& button) { button.Tap(); });
}

void SceneObject::drag(float value) {
  Give<Scrollbar>([value](Scrollbar& bar) { bar.Drag(value); });
}

void SceneObject::type(const QString& text) {
  Give<InputField>([&text](InputField& input) { input.Type(text.toStdString()); });
}

}  // namespace corvanta
