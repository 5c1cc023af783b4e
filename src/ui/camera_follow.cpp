#include "ui/camera_follow.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "scene/geometry.h"

namespace corvanta {
namespace {

/// World units a game second. Without a least speed the glide would creep on for ever.
constexpr float kSlowestGlide = 0.25f;

struct ViewLook {
  std::string_view sprite;
  float field_of_view;  ///< On a screen at least twice as wide as it is high.
};

ViewLook LookOf(CameraView view) {
  switch (view) {
    case CameraView::kTopView:
      return {"Top", 60};
    case CameraView::kStaticView:
      return {"Static", 30};
    default:
      return {"Follow", 55};
  }
}

/// Corner 0 serves Fields 61 to 12, corner 1 the next sixteen, and so on.
int CornerOf(Field field) { return Advance(field, 3) / kFieldsPerSide; }

}  // namespace

CameraFollow::CameraFollow(const Stage& stage) : Component(stage) {
  const auto bind = [this](Button& button, CameraView view) {
    button.OnTap([this, view] { SetView(view); });
  };
  bind(scene_.ViewButton.MoveButton, CameraView::kFollowView);
  bind(scene_.ViewButton.UpButton, CameraView::kTopView);
  bind(scene_.ViewButton.StaticButton, CameraView::kStaticView);
  scene_.Camera.SetSprite(LookOf(CameraView::kFollowView).sprite);
  Aim();
}

void CameraFollow::SetView(CameraView view) {
  if (view != CameraView::kTopView && view != CameraView::kStaticView) {
    view = CameraView::kFollowView;
  }
  // From the overview, a glide to a game that is under way could swing right round the room.
  const bool resumed = !view_ && state_.chips.mode != kStartField;
  view_ = settings_.view = view;
  scene_.Camera.SetSprite(LookOf(view).sprite);
  scene_.ViewButton.UpButton.SetShown(view == CameraView::kFollowView);
  scene_.ViewButton.StaticButton.SetShown(view == CameraView::kTopView);
  scene_.ViewButton.MoveButton.SetShown(view == CameraView::kStaticView);
  look_ = state_.chips.mode;
  point_ = CornerOf(state_.chips.mode);
  escorted_ = kNobody;
  Aim();
  if (resumed && view == CameraView::kFollowView) CutTo(target_, LensOf(view));
}

void CameraFollow::MoveCamera(float temp) {
  temp_ = temp;
  look_ = state_.chips.mode;
  if (view_ == CameraView::kFollowView) Aim();
}

void CameraFollow::ChangePoint() {
  point_ = CornerOf(state_.chips.mode);
  if (view_ == CameraView::kStaticView) Aim();
}

void CameraFollow::SetScreenRatio(float ratio) {
  if (!(ratio > 0)) return;
  ratio_ = std::clamp(ratio, 0.4f, 4.0f);
  scene_.FieldOfView.SetValue(LensOf(view_.value_or(CameraView::kFollowView)).field_of_view);
  Aim();
}

void CameraFollow::Update() {
  if (view_ != CameraView::kFollowView) return;
  if (!settled_ || scene_.Die[1].shown()) Glide();
}

Lens CameraFollow::LensOf(CameraView view) const {
  return {LookOf(view).field_of_view + std::max(0.0f, 2 - ratio_) * 10.6f, ratio_};
}

void CameraFollow::CutTo(const Pose& pose, const Lens& lens) {
  scene_.Camera.SetPose(pose);
  scene_.FieldOfView.SetValue(lens.field_of_view);
}

void CameraFollow::Aim() {
  const Lens lens = LensOf(view_.value_or(CameraView::kFollowView));
  if (!view_) {
    CutTo(OverviewPose(), lens);
  } else if (view_ == CameraView::kTopView) {
    CutTo(TopPose(lens), lens);
  } else if (view_ == CameraView::kStaticView) {
    CutTo(CornerPose(point_, lens), lens);
  } else {
    target_ = FollowPose(look_, lens);
    settled_ = false;
  }
}

void CameraFollow::Glide() {
  // The longer the move, the slower the glide.
  const float pace = clock_.delta() * temp_ / static_cast<float>(std::max(state_.turn.result, 1));
  if (pace == 0) return;
  const auto share = [pace](float rate) { return std::min(rate * pace, 1.0f); };

  const float wide = LensOf(CameraView::kFollowView).field_of_view;
  const float field_of_view = scene_.FieldOfView.value();
  if (field_of_view < wide) {
    scene_.FieldOfView.SetValue(
        field_of_view < wide - 0.1f ? glm::mix(field_of_view, wide, share(4)) : wide);
  }

  const Pose& now = scene_.Camera.pose();
  const float stride = kSlowestGlide * clock_.delta();
  const float distance = glm::distance(now.position, target_.position);
  Pose next = target_;
  if (distance > stride) {
    const float least = stride / distance;
    next = {glm::mix(now.position, target_.position, std::max(share(4.5f), least)),
            glm::normalize(glm::slerp(now.rotation, target_.rotation, std::max(share(9), least)))};
  }
  scene_.Camera.SetPose(KeepingPiecesInSight(next));
  settled_ = scene_.Camera.pose() == target_ && field_of_view >= wide;
}

/// The glide runs ahead of a chip on a long move, and a die may roll far. The camera then backs
/// away just enough to keep them in the clearing.
Pose CameraFollow::KeepingPiecesInSight(Pose pose) {
  const Lens lens{scene_.FieldOfView.value(), ratio_};
  const glm::vec3 chip = scene_.Player[player()].pose().position + glm::vec3(0, kChipHeight / 2, 0);
  float retreat = Retreat(pose, lens, chip, 0.6f * kChipHeight);
  if (retreat == 0) escorted_ = player();
  if (escorted_ != player() || !scene_.Player[player()].shown()) {
    escorted_ = kNobody;
    return pose;
  }
  for (const Body& die : scene_.Die) {
    const glm::vec3 below{die.pose().position.x, 0.5f, die.pose().position.z};
    if (die.shown()) retreat = std::max(retreat, Retreat(pose, lens, below, 1));
  }
  pose.position += pose.rotation * glm::vec3(0, 0, retreat);
  return pose;
}

}  // namespace corvanta
