#include "engine/bullet/bullet_dice.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cassert>
#include <deque>
#include <optional>

namespace corvanta {
namespace {

constexpr float kStepSeconds = 1.0f / 120;
constexpr int kMaxStepsAtOnce = 60;
constexpr float kGravity = 30;
constexpr float kMass = 12;
/// Twice that of a solid cube, which makes a die tumble on instead of skidding.
constexpr float kInertia = 2 * kMass / 6;
constexpr float kMaxSpin = 12;  ///< Radians a second. Any faster and the pips are a blur.
/// Bullet multiplies the values of the two bodies that touch. Dice grip the cloth, but slip on each
/// other and on the walls, so that none stays leaning.
constexpr float kDieFriction = 0.1f;
constexpr float kClothFriction = 6.4f;
constexpr float kBounce = 0.62f;
constexpr float kDrag = 0.8f;  ///< The share of its speed that a die loses in a second.
/// Bullet's own thresholds would freeze a die that is slowly tipping over an edge.
constexpr float kRestSpeed = 0.05f;
constexpr float kRestSeconds = 0.15f;

btVector3 ToBullet(glm::vec3 v) { return {v.x, v.y, v.z}; }

btTransform ToBullet(const Pose& pose) {
  const glm::quat& q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

/// The default pools are sized for thousands of bodies.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 16;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 16;
  return info;
}

}  // namespace

/// A floor and four walls, each a block as large as the space that they enclose.
class BulletDice::Tray {
 public:
  explicit Tray(float half_side) : block_({half_side, half_side, half_side}) {
    world_.setGravity({0, -kGravity, 0});
    world_.setForceUpdateAllAabbs(false);
    AddBlock({0, -half_side, 0}, kClothFriction);
    for (const float side : {-2 * half_side, 2 * half_side}) {
      AddBlock({side, 0, 0}, 0);
      AddBlock({0, 0, side}, 0);
    }
  }

  btRigidBody& AddDie(int die, const Pose& pose) {
    btRigidBody::btRigidBodyConstructionInfo info(kMass, nullptr, &cube_,
                                                  {kInertia, kInertia, kInertia});
    info.m_startWorldTransform = ToBullet(pose);
    info.m_friction = kDieFriction;
    info.m_restitution = kBounce;
    info.m_linearDamping = kDrag;
    info.m_linearSleepingThreshold = kRestSpeed;
    info.m_angularSleepingThreshold = kRestSpeed;
    assert(!dice_.at(die - 1));
    btRigidBody& body = dice_.at(die - 1).emplace(info);
    world_.addRigidBody(&body);
    return body;
  }

  btRigidBody& Die(int die) { return dice_.at(die - 1).value(); }

  void Advance(float seconds) {
    world_.stepSimulation(seconds, kMaxStepsAtOnce, kStepSeconds);
    // Bullet lets a still body sleep only after two seconds, and that wait is a global.
    for (auto& die : dice_) {
      if (die && die->getDeactivationTime() > kRestSeconds) {
        die->setDeactivationTime(gDeactivationTime + kRestSeconds);
      }
    }
  }

 private:
  void AddBlock(glm::vec3 centre, float friction) {
    btCollisionObject& block = blocks_.emplace_back();
    block.setCollisionShape(&block_);
    block.setWorldTransform(ToBullet(Pose{centre}));
    block.setFriction(friction);
    block.setRestitution(kBounce);
    block.setActivationState(ISLAND_SLEEPING);
    world_.addCollisionObject(&block, btBroadphaseProxy::StaticFilter,
                              btBroadphaseProxy::DefaultFilter);
  }

  // The world comes last, because it touches all the rest as it is destroyed.
  btBoxShape cube_{{0.5f, 0.5f, 0.5f}};
  btBoxShape block_;
  std::deque<btCollisionObject> blocks_;
  std::array<std::optional<btRigidBody>, 2> dice_;
  btDefaultCollisionConfiguration configuration_{SmallPools()};
  btCollisionDispatcher dispatcher_{&configuration_};
  btSimpleBroadphase broadphase_{8};
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

BulletDice::BulletDice() = default;
BulletDice::~BulletDice() = default;

void BulletDice::Reset(float half_side) { tray_ = std::make_unique<Tray>(half_side); }

void BulletDice::Launch(int die, const Pose& pose, glm::vec3 impulse, glm::vec3 torque_impulse) {
  btRigidBody& body = tray_->AddDie(die, pose);
  body.applyCentralImpulse(ToBullet(impulse));
  body.applyTorqueImpulse(ToBullet(torque_impulse));
  const btVector3 spin = body.getAngularVelocity();
  if (spin.length() > kMaxSpin) body.setAngularVelocity(spin.normalized() * kMaxSpin);
}

void BulletDice::FreezeRotation(int die) {
  tray_->Die(die).setAngularFactor(0);
  tray_->Die(die).setAngularVelocity({0, 0, 0});
}

void BulletDice::Advance(float seconds) { tray_->Advance(seconds); }

Pose BulletDice::PoseOf(int die) const {
  const btTransform& transform = tray_->Die(die).getWorldTransform();
  const btVector3& p = transform.getOrigin();
  const btQuaternion q = transform.getRotation();
  return {{p.x(), p.y(), p.z()}, {q.w(), q.x(), q.y(), q.z()}};
}

}  // namespace corvanta
