/*
 * Ties the settings to the names under which the scene and the settings file give them. Override
 * hands the object to the binder, and Bind lists the fields, so a new setting needs a place in
 * Bind as well as in the class.
 */
#include "game/shell/ConfigComponent.h"

#include "engine/platform/Device.h"
#include "engine/scene/Binder.h"

namespace Tarvok {

TARVOK_COMPONENT(ConfigComponent)

std::string ConfigComponent::DeviceUniqueIdentifier() const {
    return Device::UniqueIdentifier();
}

void ConfigComponent::Override(const JsonValue& settings) {
    Binder::Fill(*this, {settings, true, GetNode()});
}

void ConfigComponent::Bind(Binder& binder) {
    TARVOK_BIND(binder, ServerUrl, TestServerUrl, IsDebugTestUrl, TimeUrl, CrashReporterId, NetConfigs);
    TARVOK_BIND(binder, EndlessLevelLimit, HardModeLimit, EndlessCount, EndlessTime, EndlessTimePropAppear,
                EndlessTimeAdd, EndlessGetPrizeScore, EndlessReviveTimes, BallCount, CloudMoveTime, CloudMoveX,
                SkinRetroPercent, SkinRetroBoost);
    TARVOK_BIND(binder, IsNoSynthesis, IsNewSelectBallForm, IsHaveLoginView, IsFootagePack);
    TARVOK_BIND(binder, IsDebugNoObstacle, IsDebugShowCellTag, IsInEventTest, TestEventDayIndex,
                IsInSkinRetroEventTest);
    TARVOK_BIND(binder, m_AbTestDic);
    // Binds the same dictionary once more under a name without the member prefix, so that data
    // using this name fills it too.
    binder.Field("AbTestDic", m_AbTestDic);
}

}  // namespace Tarvok
