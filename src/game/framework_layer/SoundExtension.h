#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "game/framework_layer/SoundIds.h"

namespace Tarvok {
class Component;
}

// All music and sound of the game. What plays something gives its serial id, or nothing when the table has no such row.
namespace Tarvok::SoundExtension {

// One track at a time: the current one stops even when the new one has no row.
std::optional<int> PlayMusic(MusicId musicId, std::any userData = {});
void StopMusic();

std::optional<int> PlayUISound(UISoundId uiSoundId, std::any userData = {});
std::optional<int> PlayUILoopSound(UISoundId uiSoundId, std::any userData = {});
// An interface sound by the name of its asset.
std::optional<int> PlaySpecialSound(std::string_view assetName, float pitch = 1, float volume = 1, bool isLoop = false);

// The name of the asset in one slot of a ball's sounds.
std::string GetSoundAssets(int ballID, BallSoundSlot soundIndex);
// PlaySpecialSound of that asset.
std::optional<int> PlayBallSound(int ballID, BallSoundSlot slot, float pitch = 1, float volume = 1,
                                 bool isLoop = false);

// A row of the Sound table, which has to be loaded first.
std::optional<int> PlaySound(int soundId, const Component* bindingEntity = nullptr, std::any userData = {});
std::optional<int> PlaySound(int soundId, float pitch, const Component* bindingEntity = nullptr,
                             std::any userData = {});

// Empties the caller's id. False when it was empty or the sound had ended.
bool StopSound(std::optional<int>& serialId);

// The setters save the choice in the settings. A group that does not exist is muted and has no volume.
bool IsMuted(std::string_view soundGroupName);
void Mute(std::string_view soundGroupName, bool mute);
float GetVolume(std::string_view soundGroupName);
void SetVolume(std::string_view soundGroupName, float volume);

}  // namespace Tarvok::SoundExtension
