/*
 * Turns table ids and asset names into sounds. A play function looks up its row, makes
 * PlaySoundParams from the columns and hands them to the sound component under one of three
 * groups. The component is reached through SoundLayer, whose constructor adds those groups, so
 * they exist before the first sound or volume change. Only the serial id of the music is kept
 * here; callers who want to stop another sound must keep the id they are given. Mute and volume
 * apply to a whole group and are also written to the settings.
 */
#include "game/framework_layer/SoundExtension.h"

#include <iterator>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/scene/Component.h"
#include "framework/SettingComponent.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/sound/SoundComponent.h"
#include "game/shell/AssetUtility.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/AssetRows.h"

namespace Tarvok::SoundExtension {
namespace {

constexpr float FadeVolumeDuration = 1;
constexpr int kMusicPriority = 64;
constexpr const char* kSoundOfUnknownBall = "ballcommon_newopen";

// In the order of BallSoundSlot.
constexpr std::string DRBallSound::*kSlotColumns[] = {
    &DRBallSound::BallBrick,     &DRBallSound::FireStart,     &DRBallSound::FireLoop,   &DRBallSound::Jump,
    &DRBallSound::GameOver,      &DRBallSound::Pass,          &DRBallSound::BreakWall,  &DRBallSound::NearMiss,
    &DRBallSound::Merge,         &DRBallSound::Buy,           &DRBallSound::Rubbish,    &DRBallSound::Goaldiamond,
    &DRBallSound::Unlocknewball, &DRBallSound::Sendpurpleegg, &DRBallSound::Newopenball};

// The sound component with the game's groups, and the music that is playing.
struct SoundLayer {
    SoundComponent& sounds = GameEntry::Sound();
    std::optional<int> s_MusicSerialId;

    // Music has a single voice, while interface sounds and other sounds have 32 and 8.
    SoundLayer() {
        sounds.AddSoundGroup({.Name = SoundGroupName::Music, .VoiceCount = 1});
        sounds.AddSoundGroup({.Name = SoundGroupName::UISound, .VoiceCount = 32});
        sounds.AddSoundGroup({.Name = SoundGroupName::Sound, .VoiceCount = 8});
    }
};

SoundComponent& Sounds() {
    return Run::Get<SoundLayer>().sounds;
}

// Silent when the row is missing, for callers that have a fallback, such as GetSoundAssets.
template <class Row>
const Row* FindRow(int id) {
    return GameEntry::DataTable().GetDataRow<Row>(id);
}

template <class Row>
const Row* FindRowOrWarn(int id, std::string_view kind) {
    const Row* row = FindRow<Row>(id);
    if (!row) Log::Warning("Can not load {} '{}' from data table.", kind, id);
    return row;
}

// Gives null for an empty or unknown name, after a warning, so each caller has to check the
// result.
SoundGroup* FindGroupOrWarn(std::string_view name) {
    if (name.empty()) {
        Log::Warning("Sound group is invalid.");
        return nullptr;
    }
    SoundGroup* group = Sounds().GetSoundGroup(name);
    if (!group) Log::Warning("Sound group '{}' is invalid.", name);
    return group;
}

int PlayUIAsset(std::string_view assetName, const PlaySoundParams& params, std::any userData) {
    return Sounds().PlaySound(AssetUtility::GetUISoundAsset(assetName), SoundGroupName::UISound,
                              Constant::AssetPriority::UISoundAsset, params, std::move(userData));
}

// Priority and volume come from the row; only looping is the caller's choice.
std::optional<int> PlayUIRow(UISoundId id, bool loop, std::any userData) {
    const auto* row = FindRowOrWarn<DRUISound>(static_cast<int>(id), "UI sound");
    if (!row) return std::nullopt;
    return PlayUIAsset(row->AssetName, {.Priority = row->Priority, .Loop = loop, .VolumeInSoundGroup = row->Volume},
                       std::move(userData));
}

}  // namespace

std::optional<int> PlayMusic(MusicId musicId, std::any userData) {
    // There is no check for the same track, so asking for the one that is playing starts it again
    // from a fade-in.
    StopMusic();
    const auto* row = FindRowOrWarn<DRMusic>(static_cast<int>(musicId), "music");
    if (!row) return std::nullopt;
    const PlaySoundParams params{.Priority = kMusicPriority, .Loop = true, .FadeInSeconds = FadeVolumeDuration};
    const int serialId = Sounds().PlaySound(AssetUtility::GetMusicAsset(row->AssetName), SoundGroupName::Music,
                                            Constant::AssetPriority::MusicAsset, params, std::move(userData));
    // StopMusic finds the track by this id. When the row is missing, the id stays empty, as
    // StopMusic has just left it.
    Run::Get<SoundLayer>().s_MusicSerialId = serialId;
    return serialId;
}

void StopMusic() {
    // StopSound empties the stored id through the reference, so a second call does nothing.
    StopSound(Run::Get<SoundLayer>().s_MusicSerialId);
}

std::optional<int> PlayUISound(UISoundId uiSoundId, std::any userData) {
    return PlayUIRow(uiSoundId, false, std::move(userData));
}

std::optional<int> PlayUILoopSound(UISoundId uiSoundId, std::any userData) {
    return PlayUIRow(uiSoundId, true, std::move(userData));
}

std::optional<int> PlaySpecialSound(std::string_view assetName, float pitch, float volume, bool isLoop) {
    // No row is read here, so the priority stays at the default of PlaySoundParams, and a missing
    // asset name is not reported at this point.
    return PlayUIAsset(assetName, {.Loop = isLoop, .VolumeInSoundGroup = volume, .Pitch = pitch}, {});
}

// A ball without a row gets the common sound. For a known ball the slot's number picks the column:
// Jump is 3, the fourth entry. A number outside the list gives an empty name; a negative one turns
// into a huge size_t and fails the same check.
std::string GetSoundAssets(int ballID, BallSoundSlot soundIndex) {
    const auto* row = FindRow<DRBallSound>(ballID);
    if (!row) return kSoundOfUnknownBall;
    const auto column = static_cast<size_t>(soundIndex);
    return column < std::size(kSlotColumns) ? row->*kSlotColumns[column] : "";
}

// Goes through PlaySpecialSound and so plays in the UISound group: muting "Sound" does not silence
// it.
std::optional<int> PlayBallSound(int ballID, BallSoundSlot slot, float pitch, float volume, bool isLoop) {
    return PlaySpecialSound(GetSoundAssets(ballID, slot), pitch, volume, isLoop);
}

std::optional<int> PlaySound(int soundId, const Component* bindingEntity, std::any userData) {
    return PlaySound(soundId, 1, bindingEntity, std::move(userData));
}

std::optional<int> PlaySound(int soundId, float pitch, const Component* bindingEntity, std::any userData) {
    const auto* row = FindRowOrWarn<DRSound>(soundId, "sound");
    if (!row) return std::nullopt;
    // The row decides everything but the pitch and the node. Without a binding entity the node is
    // null.
    const PlaySoundParams params{.Priority = row->Priority,
                                 .Loop = row->Loop,
                                 .VolumeInSoundGroup = row->Volume,
                                 .Pitch = pitch,
                                 .SpatialBlend = row->SpatialBlend,
                                 .BindingNode = bindingEntity ? bindingEntity->GetNode() : nullptr};
    return Sounds().PlaySound(AssetUtility::GetSoundAsset(row->AssetName), SoundGroupName::Sound,
                              Constant::AssetPriority::SoundAsset, params, std::move(userData));
}

bool StopSound(std::optional<int>& serialId) {
    // An empty id never reaches the component. Otherwise the id is cleared before the stop is
    // tried, so it is gone even when the result is false.
    return serialId && Sounds().StopSound(*std::exchange(serialId, std::nullopt));
}

bool IsMuted(std::string_view soundGroupName) {
    const SoundGroup* group = FindGroupOrWarn(soundGroupName);
    return !group || group->Mute();
}

void Mute(std::string_view soundGroupName, bool mute) {
    SoundGroup* group = FindGroupOrWarn(soundGroupName);
    // Returning here keeps a misspelt group name out of the settings.
    if (!group) return;
    group->SetMute(mute);
    GameEntry::Setting().SetBool(fmt::format(Constant::Setting::SoundGroupMuted, soundGroupName), mute);
}

float GetVolume(std::string_view soundGroupName) {
    const SoundGroup* group = FindGroupOrWarn(soundGroupName);
    return group ? group->Volume() : 0;
}

void SetVolume(std::string_view soundGroupName, float volume) {
    SoundGroup* group = FindGroupOrWarn(soundGroupName);
    if (!group) return;
    group->SetVolume(volume);
    // The key contains the group's name, so each group has its own saved volume. The value is
    // stored as given, with no clamping here.
    GameEntry::Setting().SetFloat(fmt::format(Constant::Setting::SoundGroupVolume, soundGroupName), volume);
}

}  // namespace Tarvok::SoundExtension
