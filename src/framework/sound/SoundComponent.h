#pragma once

#include <any>
#include <deque>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "framework/sound/SoundGroup.h"

namespace Tarvok {

// Loads sounds and plays them in named groups.
class SoundComponent : public Object {
public:
    // What was asked for, and by whom.
    struct Request {
        int SerialId;
        std::string AssetName;
        std::string SoundGroupName;
        PlaySoundParams Params;
        std::any UserData;
    };

    Ref<Node> Listener;  // where bound sounds are heard from; the origin when empty
    Signal<const Request&> PlaySoundSuccess;
    Signal<const Request&, const std::string& /*reason*/> PlaySoundFailure;

    SoundComponent();

    // False when there already is a group of that name.
    bool AddSoundGroup(const SoundGroupSettings& settings);
    // Null when there is none.
    SoundGroup* GetSoundGroup(std::string_view name);

    // Gives the sound's serial id at once; the sound starts in a later frame, when its asset has loaded.
    int PlaySound(const std::string& assetName, const std::string& soundGroupName, int loadPriority,
                  const PlaySoundParams& params = {}, std::any userData = {});
    // A sound that is still loading never starts. False when it is neither loading nor playing.
    bool StopSound(int serialId, float fadeOutSeconds = 0);
    bool IsPlaying(int serialId) const;

private:
    void OnLoaded(const Request& request, std::shared_ptr<const AudioClip> clip);
    void OnLoadFailed(const Request& request, const std::string& reason);

    std::deque<SoundGroup> m_groups;
    std::set<int> m_loading;
    int m_lastSerialId = 0;
};

}  // namespace Tarvok
