#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <span>
#include <string>
#include <vector>

namespace corvanta {
namespace {

using namespace std::string_literals;

constexpr int kRate = 44100;

/// The samples, from -1 to 1, less the silence at the end; none unless the file is mono 16-bit PCM
/// at `kRate`.
std::vector<double> ReadClip(const std::filesystem::path& path) {
  const std::string format = "WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data"s;
  std::ifstream file(path, std::ios::binary);
  std::string header(44, '\0');
  file.read(header.data(), std::ssize(header));
  std::vector<double> samples;
  if (header.substr(8, format.size()) != format) return samples;
  for (char low, high; file.get(low).get(high);) {
    samples.push_back((static_cast<int8_t>(high) * 256 + static_cast<uint8_t>(low)) / 32768.0);
  }
  while (!samples.empty() && samples.back() == 0) samples.pop_back();
  return samples;
}

double Peak(std::span<const double> samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  return std::max(-lowest, highest);
}

/// The level of the loudest tenth of a second, in decibels below full scale.
double Loudness(std::span<const double> samples) {
  constexpr size_t kWindow = kRate / 10;
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= kWindow) energy -= samples[i - kWindow] * samples[i - kWindow];
    most = std::max(most, energy);
  }
  return 10 * std::log10(most / kWindow);
}

TEST(Sounds, AreShortCleanAndLevelWithEachOther) {
  int clips = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SOUNDS_DIR)) {
    const std::string name = entry.path().stem();
    SCOPED_TRACE(name);
    const std::vector<double> samples = ReadClip(entry.path());
    ASSERT_GT(samples.size(), kRate / 20);
    EXPECT_LT(samples.size(), 2 * kRate);
    EXPECT_LT(Peak(samples), 0.9);
    EXPECT_LT(Peak(std::span(samples).first(16)), 0.005);
    EXPECT_LT(Peak(std::span(samples).last(200)), 0.005);
    EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / samples.size(), 0, 0.001);
    // Bright clips measure up to 4 dB below dull ones that sound as loud.
    const bool repeats_fast = name == "step" || name == "scroll";
    EXPECT_NEAR(Loudness(samples), repeats_fast ? -23 : -18, 2.2);
    ++clips;
  }
  EXPECT_EQ(clips, 41);
}

}  // namespace
}  // namespace corvanta
