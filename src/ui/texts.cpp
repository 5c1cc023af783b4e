/*
 * Picks a language's texts, both built on the first call, and turns rating points into a rank.
 */
#include "ui/texts.h"

#include <algorithm>

#include "ui/wording.h"

namespace corvanta {

const Texts& TextsOf(Language language) {
  static const Texts russian = Russian();
  static const Texts english = English();
  return language == Language::kEn ? english : russian;
}

const std::string& RankName(const Texts& texts, int rating) {
  constexpr std::array kThresholds{2'000, 8'000, 32'000, 128'000, 512'000, 2'048'000};
  // A threshold itself earns the higher rank: 1999 gives rank[0], 2000 gives rank[1].
  return texts.rank[std::ranges::upper_bound(kThresholds, rating) - kThresholds.begin()];
}

}  // namespace corvanta
