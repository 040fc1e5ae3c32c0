/*
 * Measures the engine's sound as numbers by rendering its mix into memory through a loopback. The
 * fixture renders a sixtieth of a second, then steps the game by one frame, so sound and game time
 * advance together and lengths can be counted in steps. Tests compare loudness, single samples or
 * whether a voice still plays.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/core/Assets.h"
#include "support/RunTest.h"

namespace Tarvok {
namespace {

constexpr int kFramesPerStep = Audio::kLoopbackRate / 60;

std::shared_ptr<AudioClip> Clip(const char* name) {
    return Assets::Get<AudioClip>(Assets::PathOf("GResources", name, ".mp3"));
}

// The root mean square, so halving a sound's volume halves its level: 0.3 and -0.4 give the root
// of 0.125, about 0.35. No samples would give NaN, which fails the comparisons.
double Level(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += sample * sample;
    return std::sqrt(sum / samples.size());
}

std::vector<float> Decode(const AudioClip& clip) {
    AudioDecoder decoder(clip.File());
    return decoder.Read(decoder.Frames());
}

class AudioTest : public RunTest {
protected:
    // The left channel of so many sixtieths of a second.
    std::vector<float> Listen(int steps) {
        std::vector<float> left;
        for (int step = 0; step < steps; ++step) {
            const std::vector<float> both = audio.RenderLoopback(kFramesPerStep);
            // The two channels are interleaved, so the even places hold the left one.
            for (size_t i = 0; i < both.size(); i += 2) left.push_back(both[i]);
            Step();
        }
        return left;
    }

    Audio& audio = Audio::Instance();
};

TEST_F(AudioTest, AVoiceLastsAsLongWithOrWithoutADevice) {
    // Silence comes first because the loopback, once opened, stays open for the second round. At
    // double pitch a clip of one second lasts half a second, or 30 steps.
    for (const bool audible : {false, true}) {
        if (audible) audio.OpenLoopback();
        for (const char* name : {"UI/UISounds/gold", "UI/UISounds/fireworks"}) {
            const VoiceId voice = audio.Play(Clip(name), {.pitch = 2});
            int steps = 0;
            for (; audio.IsPlaying(voice) && steps < 1000; ++steps) audible ? void(Listen(1)) : Step();
            EXPECT_NEAR(steps, Clip(name)->Seconds() * 30, 1.5) << name << audible;
        }
    }
}

TEST_F(AudioTest, LoopsRepeatSampleForSampleStreamedOrNot) {
    audio.OpenLoopback();
    for (const char* name : {"UI/UISounds/fuse", "UI/UISounds/fireworks"}) {
        const std::vector<float> clip = Decode(*Clip(name));
        const VoiceId voice = audio.Play(Clip(name), {.volume = 0.5f, .loop = true});
        // The division rounds down, so one more step makes sure that two whole passes are heard
        // and heard[i + clip.size()] stays in range.
        const std::vector<float> heard = Listen(2 * clip.size() / kFramesPerStep + 1);
        audio.Stop(voice);
        Listen(10);

        float difference = 0;
        for (size_t i = 1000; i < clip.size(); ++i)
            difference = std::max(difference, std::abs(heard[i] - heard[i + clip.size()]));
        EXPECT_LT(difference, 1e-3f) << name;
        EXPECT_NEAR(Level(heard) / Level(clip), 0.5, 0.1) << name;
    }
}

TEST_F(AudioTest, FadesRiseAndFall) {
    audio.OpenLoopback();
    const VoiceId voice = audio.Play(Clip("UI/UISounds/ballcommon_fireloop"), {.loop = true, .fadeInSeconds = 1});
    // A linear rise reaches a quarter in 15 steps, with a level of about 0.25 / √3 = 0.14 of full.
    // The fall mirrors it: after 45 steps a quarter is left, the next 14 average about 0.15, and
    // the last 3 pass the 60-step end.
    const double rising = Level(Listen(15));
    Listen(45);
    const double full = Level(Listen(15));
    audio.Stop(voice, 1);
    Listen(45);
    EXPECT_LT(rising, full / 3);
    EXPECT_NEAR(Level(Listen(14)) / full, 0.15, 0.1);
    Listen(3);
    EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST_F(AudioTest, StoppingInMidWaveDoesNotClick) {
    audio.OpenLoopback();
    const VoiceId voice = audio.Play(Clip("UI/UISounds/cell_01"), {.pitch = 0.25f});
    std::vector<float> heard = Listen(10);
    const size_t cut = heard.size();
    audio.Stop(voice);
    for (const float sample : Listen(3)) heard.push_back(sample);

    // Starting at cut compares the first sample after Stop with the last one before it, where a
    // click would show. The low pitch keeps the wave's own steps small.
    for (size_t i = cut; i < heard.size(); ++i) ASSERT_NEAR(heard[i], heard[i - 1], 0.015f);
    EXPECT_LT(Level(Listen(1)), 1e-5);
}

TEST_F(AudioTest, MusicHoldsItsPlaceInTheBackgroundAndOutlastsAStall) {
    audio.OpenLoopback();
    const VoiceId once = audio.Play(Clip("Music/home"));
    const std::vector<float> unbroken = Listen(120);
    audio.Stop(once);
    Listen(10);

    audio.Play(Clip("Music/home"), {.loop = true});
    Listen(60);
    audio.SetPaused(true);
    // Muted, so that any sound heard during the pause can only be music wrongly woken by a new
    // voice.
    audio.Play(Clip("UI/UISounds/click"), {.volume = 0});
    Listen(1);
    EXPECT_LT(Level(Listen(60)), 1e-5);
    audio.SetPaused(false);
    Listen(30);
    // 60 steps before the pause and 60 after it end at the same place as the 120 unbroken ones.
    EXPECT_NEAR(Listen(30).back(), unbroken.back(), 1e-4);

    // Five seconds are drawn without a Step, as if the game hung while the device played on.
    audio.RenderLoopback(5 * Audio::kLoopbackRate);
    Listen(1);
    EXPECT_GT(Level(Listen(60)), 0.01);
}

TEST_F(AudioTest, AFileThatIsNoSoundIsRefused) {
    EXPECT_THROW(AudioClip("These bytes are no sound."), std::runtime_error);
    EXPECT_THROW(Clip("Music/missing"), std::runtime_error);
}

}  // namespace
}  // namespace Tarvok
