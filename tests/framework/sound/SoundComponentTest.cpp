/*
 * Follows a sound from request to mixed samples: a request gets a serial id, two steps let its
 * asset load, and the outcome is read back by that id or from the power of the rendered samples.
 * Unless a test names another group, requests share one with two voices, so two playing sounds
 * fill it.
 */
#include "framework/sound/SoundComponent.h"

#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/Run.h"
#include "engine/scene/Node.h"
#include "support/RunTest.h"

namespace Tarvok {
namespace {

class SoundComponentTest : public RunTest {
protected:
    SoundComponentTest() { sounds.AddSoundGroup({.Name = "Pair", .VoiceCount = 2}); }

    int Ask(const PlaySoundParams& params = {}, const char* name = "ballcommon_fireloop", const char* group = "Pair") {
        return sounds.PlaySound(Assets::PathOf("GResources/UI/UISounds", name, ".mp3"), group, 0, params);
    }

    int Play(const PlaySoundParams& params = {}, const char* name = "ballcommon_fireloop", const char* group = "Pair") {
        const int serialId = Ask(params, name, group);
        // The asset loads during these steps; a sound asked for without them is still pending.
        Step(2);
        return serialId;
    }

    // The power of the left and of the right channel, once a change has settled.
    Vec2 Listen() {
        Audio::Instance().RenderLoopback(2048);
        const std::vector<float> samples = Audio::Instance().RenderLoopback(4096);
        Vec2 power{0};
        // Samples alternate left and right, so even indexes add to x and odd ones to y. The sum is
        // not divided by the count, so it compares only with a render of the same length.
        for (size_t i = 0; i < samples.size(); ++i) power[i % 2] += samples[i] * samples[i];
        return power;
    }

    SoundComponent& sounds = Run::Get<SoundComponent>();
};

TEST_F(SoundComponentTest, AFullGroupGivesUpItsLeastImportantSound) {
    const int loop = Play({.Loop = true});
    const int older = Play();
    // The loop and the older sound hold both voices. The loop started first but stays, and the
    // older one-shot makes room.
    const int newer = Play();
    EXPECT_TRUE(sounds.IsPlaying(loop) && sounds.IsPlaying(newer));
    EXPECT_FALSE(sounds.IsPlaying(older));

    // Lower than both playing sounds, so the request itself is dropped.
    EXPECT_FALSE(sounds.IsPlaying(Play({.Priority = -1})));
    const int high = Play({.Priority = 5});
    const int higher = Play({.Priority = 6});
    EXPECT_TRUE(sounds.IsPlaying(high) && sounds.IsPlaying(higher));

    sounds.StopSound(higher);
    EXPECT_TRUE(sounds.IsPlaying(Play({.Priority = -1})));

    sounds.AddSoundGroup({.Name = "Patient", .AvoidBeingReplacedBySamePriority = true});
    Play({}, "gold", "Patient");
    EXPECT_FALSE(sounds.IsPlaying(Play({}, "gold", "Patient")));
}

TEST_F(SoundComponentTest, ASoundStoppedWhileLoadingNeverStarts) {
    const int serialId = Ask({.Loop = true});
    EXPECT_TRUE(sounds.StopSound(serialId));
    Play();
    EXPECT_FALSE(sounds.IsPlaying(serialId));
    EXPECT_FALSE(sounds.StopSound(serialId));
}

TEST_F(SoundComponentTest, AMissingAssetOrGroupIsReported) {
    std::vector<int> failed;
    sounds.PlaySoundFailure.Connect(&sounds, [&](const auto& request, auto&) { failed.push_back(request.SerialId); });
    // Braces evaluate from left to right, so the ids stand in the order in which the failures
    // arrive.
    const std::vector<int> asked{Play({}, "missing"), Play({}, "gold", "Missing")};
    EXPECT_EQ(failed, asked);
}

TEST_F(SoundComponentTest, MuteAndVolumeReachSoundsThatAlreadyPlay) {
    Audio::Instance().OpenLoopback();
    SoundGroup& group = *sounds.GetSoundGroup("Pair");
    group.SetMute(true);
    Play({.Loop = true});
    EXPECT_EQ(Listen().x, 0);
    group.SetMute(false);
    const float full = Listen().x;
    group.SetVolume(0.1f);
    // Power goes with the square of the amplitude: a volume of 0.1 leaves 0.1 * 0.1 = 0.01.
    EXPECT_NEAR(Listen().x / full, 0.01f, 0.008f);
}

TEST_F(SoundComponentTest, ABoundSoundFollowsItsNodeAndEndsWithIt) {
    Audio::Instance().OpenLoopback();
    Node* node = Node::Create("Bee");
    const int serialId = Play({.Loop = true, .SpatialBlend = 1, .BindingNode = node});
    node->SetPosition(kRight);
    Step();
    const Vec2 heard = Listen();
    EXPECT_GT(heard.y, 4 * heard.x);

    node->SetActive(false);
    Step();
    EXPECT_FALSE(sounds.IsPlaying(serialId));
}

}  // namespace
}  // namespace Tarvok
