#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "game/shell/Pools.h"
#include "game/shell/rows/BallRows.h"

namespace Tarvok {

class JsonValue;

using ABTestDictionary = SerializableDictionary<std::string, std::string>;

// The game's settings: given by the scene, and overridden by the settings file.
class ConfigComponent : public Component {
public:
    // Base addresses end in "/".
    std::string ServerUrl;
    std::string TestServerUrl;
    bool IsDebugTestUrl = false;
    std::string TimeUrl;
    std::string CrashReporterId;
    SerializableDictionary<std::string, std::string> NetConfigs;

    // Endless and hard play unlock above these stages.
    int32_t EndlessLevelLimit = 30;
    int32_t HardModeLimit = 70;
    int32_t EndlessCount = 3;           // plays granted each day
    int32_t EndlessTime = 60;           // seconds on the countdown
    int32_t EndlessTimePropAppear = 5;  // seconds between time props
    int32_t EndlessTimeAdd = 2;         // seconds that one of them adds
    int32_t EndlessGetPrizeScore = 50;  // score between prize bursts
    int32_t EndlessReviveTimes = 1;
    int32_t BallCount = kMergeBallCount;  // the highest ball level
    float CloudMoveTime = 50;
    float CloudMoveX = 200;
    float SkinRetroPercent = 0.05f;  // chance of a lottery piece on a floor
    float SkinRetroBoost = 1.5f;     // factor on it in endless and hard play

    bool IsNoSynthesis = false;  // the game without its merge board
    bool IsNewSelectBallForm = false;
    bool IsHaveLoginView = false;
    bool IsFootagePack = false;  // hides the tower's backdrop

    // For testing.
    bool IsDebugNoObstacle = false;
    bool IsDebugShowCellTag = false;
    bool IsInEventTest = false;
    int32_t TestEventDayIndex = 7;
    bool IsInSkinRetroEventTest = false;

    ABTestDictionary& AbTestDic() { return m_AbTestDic; }
    std::string DeviceUniqueIdentifier() const;
    std::string DebugUserID() const { return {}; }

    // Takes an object of fields by name; A/B values are added to those there are.
    // Throws std::runtime_error, naming the key, when one is unknown or of the wrong type.
    void Override(const JsonValue& settings);
    void Bind(Binder& binder) override;

private:
    ABTestDictionary m_AbTestDic;
};

}  // namespace Tarvok
