#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <span>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Assets.h"
#include "support/RunTest.h"

namespace Tarvok {
namespace {

constexpr size_t kRate = 44100;
constexpr const char* kSounds = "GResources/UI/UISounds";
constexpr const char* kMusic = "GResources/Music";

// The first channel of a baked file.
std::vector<float> Decode(const char* folder, const std::string& name) {
    const std::string file = Assets::ReadBytes(Assets::PathOf(folder, name, ".mp3"));
    AudioDecoder decoder(file);
    const std::vector<float> all = decoder.Read(decoder.Frames());
    std::vector<float> first;
    for (size_t i = 0; i < all.size(); i += decoder.Channels()) first.push_back(all[i]);
    return first;
}

float Peak(std::span<const float> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

double Decibels(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += sample * sample;
    return 10 * std::log10(sum / samples.size());
}

double LoudestTenthOfASecond(std::span<const float> samples) {
    double loudest = -100;
    for (size_t at = 0; at + kRate / 10 <= samples.size(); at += kRate / 20)
        loudest = std::max(loudest, Decibels(samples.subspan(at, kRate / 10)));
    return loudest;
}

double Strength(std::span<const float> samples, double hertz) {
    double sine = 0, cosine = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sine += samples[i] * std::sin(2 * std::numbers::pi * hertz * i / kRate);
        cosine += samples[i] * std::cos(2 * std::numbers::pi * hertz * i / kRate);
    }
    return std::hypot(sine, cosine);
}

using BakedSoundTest = RunTest;

TEST_F(BakedSoundTest, NothingClipsOrClicksAndAllAreAboutAsLoud) {
    for (const char* folder : {kSounds, kMusic}) {
        for (const auto& entry : std::filesystem::directory_iterator(Assets::Locate(Assets::PathOf(folder, "", "")))) {
            SCOPED_TRACE(entry.path().filename());
            const std::vector<float> samples = Decode(folder, entry.path().stem());
            EXPECT_LT(Peak(samples), 0.85f);
            EXPECT_NEAR(LoudestTenthOfASecond(samples), -18, 7);
            EXPECT_LT(Peak(std::span(samples).first(3)), 0.01f);
            EXPECT_LT(Peak(std::span(samples).last(3)), 0.01f);
        }
    }
}

TEST_F(BakedSoundTest, LoopsKeepTheirLengthAndHaveNoGapAtTheSeam) {
    const struct {
        const char* folder;
        const char* name;
        double seconds;
    } loops[] = {{kMusic, "home", 192 * 0.2885},
                 {kMusic, "stage", 256 * 0.2206},
                 {kSounds, "fuse", 2.4},
                 {kSounds, "fireworks", 4.8},
                 {kSounds, "ballcommon_fireloop", 1.76}};
    for (const auto& loop : loops) {
        SCOPED_TRACE(loop.name);
        const std::vector<float> samples = Decode(loop.folder, loop.name);
        EXPECT_NEAR(samples.size(), loop.seconds * kRate, 1);
        EXPECT_NEAR(samples.front(), samples.back(), 0.005);
        EXPECT_GT(Decibels(std::span(samples).first(kRate / 100)), Decibels(samples) - 12);
        EXPECT_GT(Decibels(std::span(samples).last(kRate / 100)), Decibels(samples) - 20);
    }
}

TEST_F(BakedSoundTest, TheCellsPlayAMajorScale) {
    const auto hertz = [](int aboveC5) { return 440 * std::exp2((aboveC5 + 3) / 12.0); };
    int cell = 0;
    for (const int note : {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19}) {
        const std::vector<float> samples = Decode(kSounds, fmt::format("cell_{:02}", ++cell));
        const auto start = std::span(samples).first(kRate / 4);
        for (const int neighbour : {note - 1, note + 1})
            EXPECT_GT(Strength(start, hertz(note)), 4 * Strength(start, hertz(neighbour))) << "cell " << cell;
    }
}

}  // namespace
}  // namespace Tarvok
