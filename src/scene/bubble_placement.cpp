#include "scene/bubble_placement.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace corvanta {
namespace {

constexpr double kReach = 13;      ///< From the box to the bubble, where there is room.
constexpr double kFarthest = 170;  ///< From the box to the bubble, where there is not.
constexpr double kMargin = 4;      ///< From the bubble to the screen's edge.
constexpr double kCorner = 20;     ///< From the bubble's corner to its pointer, at the least.
constexpr double kSpacing = 16;    ///< Between the places tried further afield.
constexpr double kBaseHalf = 9;    ///< Half the pointer's base, as the bubble draws it.
constexpr int kRefined = 6;        ///< The coarse places looked at more closely.
constexpr double kShortest = 8;    ///< From the box to the bubble, for a pointer to be seen.

double Overlap(const Box& a, const Box& b) {
  const double width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const double height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return std::max(0.0, width) * std::max(0.0, height);
}

double Covered(const Box& place, const std::vector<Box>& boxes) {
  double sum = 0;
  for (const Box& box : boxes) sum += Overlap(place, box);
  return sum;
}

bool Meets(const Box& place, const std::vector<Box>& boxes) {
  return std::ranges::any_of(boxes, [&](const Box& box) {
    return place.x < box.x + box.width && box.x < place.x + place.width &&
           place.y < box.y + box.height && box.y < place.y + place.height;
  });
}

struct Ray {
  double base_x, base_y, tip_x, tip_y;
};

/// The pointer from the bubble's middle, or with `toward` -1 or 1 to the near or the far end of
/// the target's side. It runs across the gap between them: sideways where they stand side by side,
/// upright where one stands over the other, and across the wider gap where they stand corner to
/// corner. Its tip stops a little short of the target, so as not to hide its edge. None fits where
/// they touch or overlap, or where the gap is too narrow for a pointer to be seen.
std::optional<Ray> PointerOf(const Box& place, const Box& target, int toward = 0) {
  const double gap_x =
      std::max({0.0, target.x - place.x - place.width, place.x - target.x - target.width});
  const double gap_y =
      std::max({0.0, target.y - place.y - place.height, place.y - target.y - target.height});
  const bool level = place.y < target.y + target.height && target.y < place.y + place.height;
  const bool aligned = place.x < target.x + target.width && target.x < place.x + place.width;
  const bool across_x = level || (!aligned && gap_x >= gap_y);
  const double gap = across_x ? gap_x : gap_y;
  if (gap < kShortest) return std::nullopt;
  const double centre_x = place.x + place.width / 2;
  const double centre_y = place.y + place.height / 2;
  // Along the target's side the tip keeps off its corners.
  const double inset_x = across_x ? 0 : std::min(8.0, target.width / 2);
  const double inset_y = across_x ? std::min(8.0, target.height / 2) : 0;
  const auto along = [&](double centre, double low, double high) {
    if (toward == 0) return std::clamp(centre, low, high);
    return (centre < (low + high) / 2) == (toward < 0) ? low : high;
  };
  const double low_x = target.x + inset_x;
  const double high_x = target.x + target.width - inset_x;
  const double low_y = target.y + inset_y;
  const double high_y = target.y + target.height - inset_y;
  Ray ray{};
  ray.tip_x = across_x ? std::clamp(centre_x, low_x, high_x) : along(centre_x, low_x, high_x);
  ray.tip_y = across_x ? along(centre_y, low_y, high_y) : std::clamp(centre_y, low_y, high_y);
  ray.base_x = std::clamp(ray.tip_x, place.x + kCorner, place.x + place.width - kCorner);
  ray.base_y = std::clamp(ray.tip_y, place.y + kCorner, place.y + place.height - kCorner);
  if (across_x) {
    ray.base_x = ray.tip_x < place.x ? place.x : place.x + place.width;
  } else {
    ray.base_y = ray.tip_y < place.y ? place.y : place.y + place.height;
  }
  const double length = std::hypot(ray.tip_x - ray.base_x, ray.tip_y - ray.base_y);
  const double shorter = std::min(3.0, length / 2) / length;
  ray.tip_x -= shorter * (ray.tip_x - ray.base_x);
  ray.tip_y -= shorter * (ray.tip_y - ray.base_y);
  return ray;
}

/// The pointer as a row of squares that cover it, wide at its base and narrow at its tip: a
/// bubble hides what lies under them as much as what lies under itself. Squares 6 apart and at
/// least 6 wide leave no gap.
std::vector<Box> PathOf(const Ray& ray) {
  const double length = std::hypot(ray.tip_x - ray.base_x, ray.tip_y - ray.base_y);
  std::vector<Box> squares;
  if (length == 0) return squares;
  for (double along = 0; along < length + 3; along += 6) {
    const double share = std::min(along, length) / length;
    const double x = ray.base_x + (ray.tip_x - ray.base_x) * share;
    const double y = ray.base_y + (ray.tip_y - ray.base_y) * share;
    const double half = std::max(3.0, 1 + kBaseHalf * (1 - along / length));
    squares.push_back({x - half, y - half, 2 * half, 2 * half});
  }
  return squares;
}

/// What the pointer covers of the boxes. Only those near its way are looked at.
double Crossed(const Ray& ray, const std::vector<Box>& boxes) {
  const double x = std::min(ray.base_x, ray.tip_x) - kBaseHalf - 1;
  const double y = std::min(ray.base_y, ray.tip_y) - kBaseHalf - 1;
  const Box way{x, y, std::max(ray.base_x, ray.tip_x) + kBaseHalf + 1 - x,
                std::max(ray.base_y, ray.tip_y) + kBaseHalf + 1 - y};
  std::vector<Box> near;
  for (const Box& box : boxes) {
    if (Overlap(way, box) > 0) near.push_back(box);
  }
  if (near.empty()) return 0;
  double sum = 0;
  for (const Box& square : PathOf(ray)) sum += Covered(square, near);
  return sum;
}

struct Choice {
  BubblePlace place;
  double cost = std::numeric_limits<double>::infinity();
  bool hides = true;
};

struct Candidate {
  double x, y;
  const BubbleSize* size;
  double cost;
};

/// The boxes that lie within the reach of a bubble round the target, out of all of them.
std::vector<Box> Within(const Box& reach, const std::vector<Box>& boxes) {
  std::vector<Box> near;
  std::ranges::copy_if(boxes, std::back_inserter(near),
                       [&](const Box& box) { return Overlap(reach, box) > 0; });
  return near;
}

/// The search for one bubble's place: the place that covers nothing kept if it can, then least
/// of what is avoided, and then stands nearest its target. Only where there is no room beside the
/// target does it look further afield, coarsely and then finely round the few best so far.
class Search {
 public:
  Search(const BubbleWish& wish, Box screen, const std::vector<Box>& forbidden,
         const std::vector<Box>& avoided)
      : wish_(wish), target_(wish.target), screen_(screen) {
    double widest = 0;
    for (const BubbleSize& size : wish.sizes) widest = std::max({widest, size.width, size.height});
    // Only what lies within reach of the target matters.
    const double around = kFarthest + widest;
    const Box reach{target_.x - around, target_.y - around, target_.width + 2 * around,
                    target_.height + 2 * around};
    kept_ = Within(reach, forbidden);
    const std::vector<Box> own = Within(reach, wish.kept);
    kept_.insert(kept_.end(), own.begin(), own.end());
    avoided_ = Within(reach, avoided);
  }

  Choice Run() {
    Beside();
    if (best_.hides) {
      Afield();
      Refine();
    }
    return best_;
  }

 private:
  /// Right beside the target, sliding from -1 to 1 along each side.
  void Beside() {
    const double centre_x = target_.x + target_.width / 2;
    const double centre_y = target_.y + target_.height / 2;
    for (const BubbleSize& size : wish_.sizes) {
      for (const double slide : {0.0, -0.5, 0.5, -1.0, 1.0}) {
        const double along_x = centre_x - size.width / 2 + slide * (size.width / 2 - kCorner);
        const double along_y = centre_y - size.height / 2 + slide * (size.height / 2 - kCorner);
        Consider(size, along_x, target_.y - kReach - size.height, false);
        Consider(size, along_x, target_.y + target_.height + kReach, false);
        Consider(size, target_.x - kReach - size.width, along_y, false);
        Consider(size, target_.x + target_.width + kReach, along_y, false);
      }
    }
  }

  /// Every place within reach, a step apart, whose bubble is clear.
  void Afield() {
    for (const BubbleSize& size : wish_.sizes) {
      const double from_x = std::max(kMargin, target_.x - kFarthest - size.width);
      const double to_x =
          std::min(screen_.width - kMargin - size.width, target_.x + target_.width + kFarthest);
      const double from_y = std::max(kMargin, target_.y - kFarthest - size.height);
      const double to_y =
          std::min(screen_.height - kMargin - size.height, target_.y + target_.height + kFarthest);
      for (double x = from_x; x < to_x + kSpacing; x += kSpacing) {
        for (double y = from_y; y < to_y + kSpacing; y += kSpacing) {
          Consider(size, std::min(x, to_x), std::min(y, to_y), true);
        }
      }
    }
  }

  /// Round the few best of the coarse places, which may lie a step from a clear one.
  void Refine() {
    const auto count = std::min<std::ptrdiff_t>(kRefined, std::ssize(candidates_));
    std::ranges::partial_sort(candidates_, candidates_.begin() + count, {}, &Candidate::cost);
    const std::vector<Candidate> coarse(candidates_.begin(), candidates_.begin() + count);
    for (const Candidate& near : coarse) {
      for (double dx = -kSpacing; dx <= kSpacing; dx += kSpacing / 4) {
        for (double dy = -kSpacing; dy <= kSpacing; dy += kSpacing / 4) {
          Consider(*near.size, near.x + dx, near.y + dy, true);
        }
      }
    }
  }

  /// Where the pointer from the middle crosses something, it may point along the side instead.
  std::pair<Ray, double> ClearestPointer(const Box& place) const {
    Ray ray = *PointerOf(place, target_);
    double crossing = Crossed(ray, kept_);
    for (const int toward : {-1, 1}) {
      if (crossing == 0) break;
      const Ray other = *PointerOf(place, target_, toward);
      const double other_crossing = Crossed(other, kept_);
      if (other_crossing < crossing) {
        ray = other;
        crossing = other_crossing;
      }
    }
    return {ray, crossing};
  }

  /// `only_clear` passes over a place whose bubble meets anything kept, and notes the others
  /// as candidates.
  void Consider(const BubbleSize& size, double spot_x, double spot_y, bool only_clear) {
    const double x = std::clamp(spot_x, kMargin, screen_.width - kMargin - size.width);
    const double y = std::clamp(spot_y, kMargin, screen_.height - kMargin - size.height);
    const Box place{x, y, size.width, size.height};
    const double gap_x = std::max({0.0, target_.x - x - size.width, x - target_.x - target_.width});
    const double gap_y =
        std::max({0.0, target_.y - y - size.height, y - target_.y - target_.height});
    const double distance = std::hypot(gap_x, gap_y);
    if (distance > kFarthest || !PointerOf(place, target_)) return;
    double cost = 4 * std::abs(distance - kReach) + (size.shape == 0 ? 0 : 20);
    if (only_clear ? Meets(place, kept_) : cost >= best_.cost) return;
    const double hidden = Covered(place, kept_);
    cost += 10000 * hidden + 10 * Covered(place, avoided_);
    if (cost >= best_.cost && !only_clear) return;
    const auto [ray, crossing] = ClearestPointer(place);
    cost += 1000 * crossing + Crossed(ray, avoided_);
    if (only_clear) candidates_.push_back({x, y, &size, cost});
    if (cost < best_.cost) {
      best_ = {{place, size.shape, 0, ray.base_x, ray.base_y, ray.tip_x, ray.tip_y},
               cost,
               hidden + crossing > 0};
    }
  }

  const BubbleWish& wish_;
  const Box& target_;
  Box screen_;
  std::vector<Box> kept_;
  std::vector<Box> avoided_;
  Choice best_;
  std::vector<Candidate> candidates_;
};

}  // namespace

std::vector<std::optional<BubblePlace>> ArrangeBubbles(const std::vector<BubbleWish>& wishes,
                                                       int settled, Box screen,
                                                       const std::vector<Box>& kept,
                                                       const std::vector<Box>& avoided) {
  const int total = static_cast<int>(wishes.size());
  const int newcomers = total - settled;
  struct Plan {
    std::vector<std::optional<BubblePlace>> places;
    double cost = 0;
    int waiting = 0;
  };
  std::optional<Plan> best;
  for (int first = 0; first < std::max(1, newcomers); ++first) {
    Plan plan{std::vector<std::optional<BubblePlace>>(wishes.size())};
    std::vector<Box> taken = kept;
    for (const BubbleWish& wish : wishes) taken.push_back(wish.target);
    for (int turn = 0; turn < total; ++turn) {
      const int index = turn < settled ? turn : settled + (turn - settled + first) % newcomers;
      const Choice choice = Search(wishes[index], screen, taken, avoided).Run();
      if (choice.hides) {
        ++plan.waiting;
        continue;
      }
      BubblePlace place = choice.place;
      place.turn = turn - plan.waiting;
      taken.push_back(place.box);
      const std::vector<Box> path = PathOf({place.base_x, place.base_y, place.tip_x, place.tip_y});
      taken.insert(taken.end(), path.begin(), path.end());
      plan.places[index] = place;
      plan.cost += choice.cost;
    }
    if (!best || plan.waiting < best->waiting ||
        (plan.waiting == best->waiting && plan.cost < best->cost)) {
      best = std::move(plan);
    }
  }
  return best ? best->places : std::vector<std::optional<BubblePlace>>{};
}

}  // namespace corvanta
