#pragma once

#include <cassert>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pose.h"

/// The plain objects that a scene is made of. The game changes them and the view draws them.
///
/// Objects nest as struct members, and an object's path is the C++ expression that reaches it from
/// its scene: `scene.Interface[2].Slots[1][0]` is found as "Interface[2].Slots[1][0]".
namespace corvanta {

class Cover;
class Scene;

/// How an object begins its life.
struct Placement {
  static constexpr int kParentsLayer = -1;

  bool shown = true;
  int layer = kParentsLayer;
};

inline constexpr Placement kHidden{.shown = false};
constexpr Placement On(int layer) { return {.layer = layer}; }
constexpr Placement HiddenOn(int layer) { return {.shown = false, .layer = layer}; }

/// Something that can be shown, hidden and animated.
class Node {
 public:
  Node(Node& parent, std::string name, Placement placement = {});
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  std::string Path() const;
  Node* parent() const { return parent_; }
  int layer() const { return layer_; }
  bool IsInside(const Node& ancestor) const;

  /// The object's own switch, whatever its parents say.
  bool shown() const { return shown_; }
  /// Whether the object and all its parents are shown.
  bool Visible() const;
  void SetShown(bool shown) { Assign(shown_, shown); }
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  /// Shows the object with the trigger "Appear", so that its entrance plays again.
  void Reappear();

  /// Starts the animation that the view keeps under this name.
  void Trigger(std::string_view animation);

 protected:
  explicit Node(Scene& root) : scene_(root) {}

  Scene& scene() const { return scene_; }

  /// Sets a member, and tells the scene's observer if that changed it.
  template <class Member, class Value>
  void Assign(Member& member, const Value& value) {
    if (member == value) return;
    member = value;
    NotifyChanged();
  }

 private:
  void NotifyChanged();

  Scene& scene_;
  Node* parent_ = nullptr;
  std::string name_;
  int layer_ = 0;
  bool shown_ = true;
};

/// Plain text, never markup.
class Label : public Node {
 public:
  using Node::Node;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text) { Assign(text_, text); }
  void SetNumber(int number) { SetText(std::to_string(number)); }

 private:
  std::string text_;
};

/// A picture. The view owns the artwork and the palettes; the game only says which one applies.
class Image : public Node {
 public:
  using Node::Node;

  /// The name of the picture.
  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string_view sprite) { Assign(sprite_, sprite); }
  /// An index into the object's palette.
  int tint() const { return tint_; }
  void SetTint(int tint) { Assign(tint_, tint); }
  /// Which of a numbered set is pictured.
  int number() const { return number_; }
  void SetNumber(int number) { Assign(number_, number); }

 private:
  std::string sprite_;
  int tint_ = 0;
  int number_ = 0;
};

/// Something that moves about in the 3D world.
class Body : public Image {
 public:
  using Image::Image;

  const Pose& pose() const { return pose_; }
  void SetPose(const Pose& pose) { Assign(pose_, pose); }

 private:
  Pose pose_;
};

/// A continuous quantity of the view, such as the strength of a light.
class Gauge : public Node {
 public:
  using Node::Node;

  float value() const { return value_; }
  void SetValue(float value) { Assign(value_, value); }

 private:
  float value_ = 0;
};

/// Something that takes input, but only while it is visible, interactable and under no cover.
class Control : public Image {
 public:
  using Image::Image;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { Assign(interactable_, interactable); }
  /// The topmost visible cover that lies over this control, if any.
  Cover* CoverOver() const;
  bool InReach() const { return interactable_ && Visible() && !CoverOver(); }

 private:
  bool interactable_ = true;
};

class Button : public Control {
 public:
  using Control::Control;

  void OnTap(std::function<void()> handler) { handler_ = std::move(handler); }
  bool bound() const { return handler_ != nullptr; }
  /// The one door for a finger, a test and the simulator. A tap on a covered button lands on the
  /// cover. Returns whether the button itself was reached.
  bool Tap();

 private:
  std::function<void()> handler_;
};

/// While visible, takes the taps meant for every control of a lower layer inside its own parent.
class Cover : public Button {
 public:
  Cover(Node& parent, std::string name, Placement placement = {});
};

/// A switch. A tap only runs its handler, which decides the new position.
class Toggle : public Button {
 public:
  using Button::Button;

  bool on() const { return on_; }
  void SetOn(bool on) { Assign(on_, on); }

 private:
  bool on_ = false;
};

/// A handle on a track that runs from 0 to 1.
class Scrollbar : public Control {
 public:
  using Control::Control;

  /// The handle snaps to this many equal steps; with 0 it moves freely.
  int steps() const { return steps_; }
  void SetSteps(int steps) { Assign(steps_, steps > 0 ? steps : 0); }
  /// The step that the handle stands on, 0 to `steps()`.
  int step() const;
  float value() const;
  /// Moves the handle without running the handler.
  void SetValue(float value);

  void OnDrag(std::function<void()> handler) { handler_ = std::move(handler); }
  /// A player moves the handle. Returns whether the bar was in reach.
  bool Drag(float value);

 private:
  float position_ = 0;
  int steps_ = 0;
  std::function<void()> handler_;
};

/// The beginning of a UTF-8 text, cut between two characters.
std::string_view FirstCharacters(std::string_view text, int count);

/// One line of typed text.
class InputField : public Control {
 public:
  using Control::Control;

  static constexpr int kMaxCharacters = 24;

  const std::string& text() const { return text_; }
  /// Changes the text without running the handler.
  void SetText(std::string_view text) { Assign(text_, text); }

  void OnEdit(std::function<void()> handler) { handler_ = std::move(handler); }
  /// A player types UTF-8 text, which is cut to `kMaxCharacters`. Returns whether it was in reach.
  bool Type(std::string_view text);

 private:
  std::string text_;
  std::function<void()> handler_;
};

/// The objects "name[First]" to "name[Last]". A family of families is a grid.
template <class Object, int First, int Last>
class Family {
 public:
  Family(Node& parent, const std::string& name, Placement placement = {}) {
    for (int index = First; index <= Last; ++index) {
      objects_.emplace_back(parent, name + '[' + std::to_string(index) + ']', placement);
    }
  }

  Object& operator[](int index) { return objects_[Offset(index)]; }
  const Object& operator[](int index) const { return objects_[Offset(index)]; }
  auto begin() { return objects_.begin(); }
  auto end() { return objects_.end(); }
  auto begin() const { return objects_.begin(); }
  auto end() const { return objects_.end(); }

 private:
  static int Offset(int index) {
    assert(First <= index && index <= Last);
    return index - First;
  }

  std::deque<Object> objects_;
};

/// Hears what happens in a scene. The view is one.
class SceneObserver {
 public:
  virtual ~SceneObserver() = default;
  virtual void Changed(Node& node) = 0;
  virtual void Triggered(Node& node, std::string_view animation) = 0;
};

/// The root of a tree of objects.
class Scene : public Node {
 public:
  explicit Scene(std::string name) : Node(*this), name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  /// Every object below the root, parents first.
  const std::vector<Node*>& nodes() const { return nodes_; }
  /// The object with this path, or null.
  Node* Find(std::string_view path);
  /// The observer must outlive the scene, or be replaced by null first.
  void Watch(SceneObserver* observer) { observer_ = observer; }

 private:
  friend class Node;
  friend class Control;
  friend class Cover;

  std::string name_;
  std::vector<Node*> nodes_;
  std::vector<Cover*> covers_;
  std::map<std::string, Node*, std::less<>> by_path_;
  SceneObserver* observer_ = nullptr;
};

}  // namespace corvanta
