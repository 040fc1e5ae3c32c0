/*
 * Drives the game's regular tick and answers the application's life events. Start() sets up a
 * repeating timer for TimeRepeat(), which passes the tick on to SynthesisHelper and, when its
 * counter runs over, stamps the offline income and reports play time. Update() serves
 * SynthesisHelper every frame, and pausing or resuming hands over to the offline code.
 */
#include "game/shell/GameEntry.h"

#include "engine/core/Log.h"
#include "engine/core/Timer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "framework/sound/SoundComponent.h"
#include "game/common/UIUtils.h"
#include "game/framework_layer/DataNodeHelper.h"
#include "game/merge/OfflineIncome.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/online/SDKComponent.h"
#include "game/shell/Constant.h"

namespace Tarvok {
namespace {

constexpr int kFrameRate = 60;
constexpr float kTickSeconds = 1;

// The analytics event goes out on each call. The log event goes out once, as the LoginGame flag is
// set after it and ends later calls early.
void ReportMinutePlayed() {
    const bool isHome = SynthesisHelper::Instance().IsHomeLayer();
    GameEntry::SDK().OnEvent(AnalyticsEvent::MinutePlayed, isHome ? "Dovrin" : "Keslin");
    if (DataNodeHelper::Instance().GetValue(Constant::DataKey::LoginGame, false)) return;
    GameEntry::SDK().AppLogEvent("play_session");
    DataNodeHelper::Instance().SetValue(Constant::DataKey::LoginGame, true);
}

}  // namespace

TARVOK_COMPONENT(GameEntry)

void GameEntry::OnEnable() {
    Debugger();  // made now, so that its window has the log from the start
    SpriteAtlas::SetRequestHandler(this, UIUtils::UpdataAtlas);
    Sprite::SetMissingHandler(this,
                              [](const std::string& error) { Log::Error("{} A gap shows in its place.", error); });
}

void GameEntry::OnDisable() {
    SpriteAtlas::SetRequestHandler(this, {});
    Sprite::SetMissingHandler(this, {});
}

void GameEntry::Start() {
    if (const Camera* camera = MainCamera()) Sound().Listener = camera->GetNode();
    Timer::Every(this, kTickSeconds, [this] { TimeRepeat(); });
    OfflineIncome::Return();
    Screen::SetTargetFrameRate(kFrameRate);
    // Counts the first tick now, without waiting for the timer.
    TimeRepeat();
}

void GameEntry::Update() {
    SynthesisHelper::Instance().Update();
}

void GameEntry::TimeRepeat() {
    // The counter rises before the test, so the branch runs on tick maxOLTime + 1: with a limit of
    // 59, on the 60th.
    if (++currentOLTime > maxOLTime) {
        currentOLTime = 0;
        OfflineIncome::Stamp();
        ReportMinutePlayed();
    }
    SynthesisHelper::Instance().TimeRepeat();
}

void GameEntry::OnApplicationPause(bool paused) {
    if (paused)
        OfflineIncome::Leave();
    else
        SynthesisHelper::Instance().CheckOffline();
}

}  // namespace Tarvok
