/*
 * Decides what is visible, which control an input reaches and what the observer hears. Nodes add
 * themselves to the scene's lists as they are constructed, a parent before its children. Tap, Drag
 * and Type check reach before they run a handler, while setters such as SetValue change the state
 * without it.
 */
#include "platform/scene.h"

#include <algorithm>
#include <cmath>

namespace corvanta {

std::string_view FirstCharacters(std::string_view text, int count) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool continues_character = (static_cast<unsigned char>(text[at]) & 0xC0U) == 0x80U;
    // Only the first byte of a character counts. With a count of 1, a two-byte letter and then "a"
    // is cut at byte 2, where the next character begins.
    if (!continues_character && count-- == 0) return text.substr(0, at);
  }
  return text;
}

Node::Node(Node& parent, std::string name, Placement placement)
    : scene_(parent.scene_),
      parent_(&parent),
      name_(std::move(name)),
      layer_(placement.layer == Placement::kParentsLayer ? parent.layer_ : placement.layer),
      shown_(placement.shown) {
  scene_.nodes_.push_back(this);
}

std::string Node::Path() const {
  return parent_ && parent_->parent_ ? parent_->Path() + '.' + name_ : name_;
}

bool Node::IsInside(const Node& ancestor) const {
  return parent_ && (parent_ == &ancestor || parent_->IsInside(ancestor));
}

bool Node::Visible() const { return shown_ && (!parent_ || parent_->Visible()); }

void Node::Reappear() {
  Show();
  Trigger("Appear");
}

void Node::Trigger(std::string_view animation) {
  if (scene_.observer_) scene_.observer_->Triggered(*this, animation);
}

void Node::NotifyChanged() {
  if (scene_.observer_) scene_.observer_->Changed(*this);
}

Cover* Control::CoverOver() const {
  Cover* topmost = nullptr;
  for (Cover* cover : scene().covers_) {
    const int below = topmost ? topmost->layer() : layer();
    // After the first match a cover must lie above the best so far, so of two on the same layer
    // the one constructed first wins.
    if (cover->layer() > below && cover->Visible() && IsInside(*cover->parent())) topmost = cover;
  }
  return topmost;
}

bool Button::Tap() {
  if (!interactable() || !Visible()) return false;
  if (Cover* cover = CoverOver()) {
    cover->Tap();
    return false;
  }
  if (handler_) handler_();
  return true;
}

Cover::Cover(Node& parent, std::string name, Placement placement)
    : Button(parent, std::move(name), placement) {
  scene().covers_.push_back(this);
}

int Scrollbar::step() const {
  return static_cast<int>(std::lround(static_cast<double>(position_) * steps_));
}

float Scrollbar::value() const {
  return steps_ == 0 ? position_ : static_cast<float>(step()) / static_cast<float>(steps_);
}

void Scrollbar::SetValue(float value) {
  // Clamping would let a NaN through, so it becomes 0.
  Assign(position_, std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f));
}

bool Scrollbar::Drag(float value) {
  if (!InReach()) return false;
  const float before = this->value();
  SetValue(value);
  // Compares snapped values: with 4 steps, a drag from 0 to 0.1 still stands on step 0, so the
  // handler does not run.
  if (handler_ && this->value() != before) handler_();
  return true;
}

bool InputField::Type(std::string_view text) {
  if (!InReach()) return false;
  SetText(FirstCharacters(text, kMaxCharacters));
  if (handler_) handler_();
  return true;
}

Node* Scene::Find(std::string_view path) {
  // The index is built once, by the first search, so the tree must be complete by then.
  if (by_path_.empty()) {
    for (Node* node : nodes_) by_path_.emplace(node->Path(), node);
  }
  const auto found = by_path_.find(path);
  return found == by_path_.end() ? nullptr : found->second;
}

}  // namespace corvanta
