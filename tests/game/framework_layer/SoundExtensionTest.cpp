/*
 * Plays sounds through SoundExtension against the game's own data tables and asks the sound
 * component what is really playing. Each test loads the table it needs first, because the play
 * functions look their rows up there. The last test needs no table and works on the groups' stored
 * settings.
 */
#include "game/framework_layer/SoundExtension.h"

#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/Run.h"
#include "engine/platform/Preferences.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/sound/SoundComponent.h"
#include "game/shell/AssetUtility.h"
#include "game/shell/rows/AssetRows.h"
#include "support/RunTest.h"

namespace Tarvok {
namespace {

using namespace SoundExtension;

class SoundExtensionTest : public RunTest {
protected:
    // Reads the binary table from the assets. The component shares ownership of the table, which
    // keeps the returned reference valid after the local pointer is gone.
    template <class Row>
    const DataTable<Row>& Load(const char* name) {
        const auto table = std::make_shared<DataTable<Row>>();
        Run::Get<DataTableComponent>().AddDataTable(
            {.Table = table}, Assets::ReadBytes(AssetUtility::GetDataTableAsset(name, LoadType::Bytes)));
        return *table;
    }

    // Gives a sound two steps to start or stop before asking. An empty id counts as silent.
    bool Sounds(std::optional<int> serialId) {
        Step(2);
        return serialId && Run::Get<SoundComponent>().IsPlaying(*serialId);
    }
};

TEST_F(SoundExtensionTest, EveryInterfaceSoundPlays) {
    Load<DRUISound>("UISound");
    // Jumps from 2 to 7, since the ids 3 to 6 are not in use as interface sounds here.
    for (int id = 1; id <= 26; id = id == 2 ? 7 : id + 1) EXPECT_TRUE(Sounds(PlayUISound(UISoundId{id}))) << id;
    for (int cell = 1; cell <= 12; ++cell) EXPECT_TRUE(Sounds(PlayUISound(CellSound(cell)))) << cell;
}

TEST_F(SoundExtensionTest, EveryBallSlotPlays) {
    for (const DRBallSound* row : Load<DRBallSound>("BallSound").GetAllDataRows())
        for (int slot = 0; slot < 15; ++slot)
            EXPECT_TRUE(Sounds(PlayBallSound(row->Id, BallSoundSlot{slot}))) << row->Id << " " << slot;
}

TEST_F(SoundExtensionTest, MusicIsOneTrackAtATime) {
    Load<DRMusic>("Music");
    const auto home = PlayMusic(MusicId::Home);
    EXPECT_TRUE(Sounds(home));
    // Starting the stage music has to end the home track, which is checked by the id kept from the
    // first call.
    const auto stage = PlayMusic(MusicId::Stage);
    EXPECT_TRUE(Sounds(stage));
    EXPECT_FALSE(Sounds(home));
    EXPECT_FALSE(PlayMusic(MusicId{99}));
    // The unknown id yields no track but still stops the one that was playing.
    EXPECT_FALSE(Sounds(stage));
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre("Can not load music '99' from data table."));
}

TEST_F(SoundExtensionTest, ALoopPlaysUntilItsIdIsHandedBack) {
    Load<DRUISound>("UISound");
    const auto loop = PlayUILoopSound(UISoundId::Fuse);
    const auto once = PlayUISound(UISoundId::Fuse);
    // Long enough for a single playing of the same sound to end, so that only the loop is left.
    Step(300);
    EXPECT_TRUE(Sounds(loop));
    EXPECT_FALSE(Sounds(once));

    std::optional<int> held = loop;
    // StopSound empties the variable it is given, so a second call finds nothing to stop. The
    // separate copy in loop still allows asking about the old id.
    EXPECT_TRUE(StopSound(held));
    EXPECT_FALSE(held || Sounds(loop) || StopSound(held));
}

TEST_F(SoundExtensionTest, BallSlotsFallBackWhenTheBallOrTheSlotIsUnknown) {
    Load<DRBallSound>("BallSound");
    EXPECT_EQ(GetSoundAssets(0, BallSoundSlot::Merge), "ballcommon_merge");
    EXPECT_EQ(GetSoundAssets(40, BallSoundSlot::Sendpurpleegg), "ballspace_capsule");
    // 15 and -1 lie just outside the slots 0 to 14.
    EXPECT_EQ(GetSoundAssets(0, BallSoundSlot{15}), "");
    EXPECT_EQ(GetSoundAssets(0, BallSoundSlot{-1}), "");
    // The slot is out of range here as well, but an unknown ball is settled first and gets the
    // common newopen sound.
    EXPECT_EQ(GetSoundAssets(777, BallSoundSlot{15}), "ballcommon_newopen");
}

TEST_F(SoundExtensionTest, GroupsKeepTheirOwnMuteAndVolume) {
    Mute("UISound", true);
    SetVolume("Music", 0.7f);
    EXPECT_TRUE(IsMuted("UISound"));
    EXPECT_FALSE(IsMuted("Music"));
    EXPECT_EQ(GetVolume("Music"), 0.7f);
    // The settings are stored under the group's name, with the mute flag as an integer.
    EXPECT_EQ(StoredSettings().GetInt("Setting.UISoundMuted"), 1);
    EXPECT_EQ(StoredSettings().GetFloat("Setting.MusicVolume"), 0.7f);

    for (const char* unknown : {"", "Voices"}) {
        Mute(unknown, false);
        // Unmuting an unknown group has no effect: it goes on reporting itself as muted, with
        // volume 0.
        EXPECT_TRUE(IsMuted(unknown));
        EXPECT_EQ(GetVolume(unknown), 0);
    }
    EXPECT_THAT(TakeWarnings(), testing::IsSupersetOf({"Sound group is invalid.", "Sound group 'Voices' is invalid."}));
}

}  // namespace
}  // namespace Tarvok
