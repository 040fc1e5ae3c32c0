/*
 * Keeps the open home screen up to date. Notifications are told apart by their key and lead to a
 * counter, the skill banner or the mail check; flying coins, experience and diamonds go to the
 * currency view; hint events work the dots out again. The dots depend on the server's time, so
 * OnOpen has them refreshed once more when that becomes known.
 */
#include "engine/ui/Button.h"
#include "game/common/GMNotification.h"
#include "game/framework_layer/UIData.h"
#include "game/merge/CurrencyView.h"
#include "game/merge/FlyEvents.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/home/HomeLayer.h"
#include "game/online/TimeUtils.h"
#include "game/player/FestivalEventData.h"
#include "game/player/GashaponData.h"
#include "game/player/HintEvents.h"
#include "game/player/PieceData.h"
#include "game/player/PlayerService.h"
#include "game/player/SkinRetroData.h"
#include "game/player/TaskData.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

bool HasTaskReward() {
    TaskData& tasks = TaskData::Instance();
    // A day not yet signed counts as a reward by itself, so the refresh and the searches below are
    // left out.
    if (!tasks.IsSignedToday()) return true;

    tasks.RefreshDay();
    return tasks.HasClaimableDaily() || tasks.HasClaimableAchieve();
}

bool CanSignInToFestival() {
    FestivalEventData& festival = FestivalEventData::Instance();
    if (!festival.IsRunning()) return false;
    const FestivalEventData::Daily* today = festival.GetDaily(festival.DayIndex);
    // A day for which GetDaily gives null counts as having nothing to sign in for.
    return today && !today->SingIn;
}

bool CanTurnSkinLottery() {
    return SkinRetroData::Instance().IsRunning() &&
           PieceData::Instance().LotteryPieces() >= SkinRetroData::kPiecesPerSpin;
}

}  // namespace

void HomeLayer::SubscribeNotification() {
    // Clearing first lets this be called on a screen that is still subscribed, without a hint or
    // fly event being handled twice.
    UnsubscribeNotification();
    GMNotification::Instance().AddNotification(Constant::Notification::EventId_Home, this,
                                               &HomeLayer::OnListeningotification);
    EventComponent& events = GameEntry::Event();
    events.Subscribe<TaskHintChangeEventArgs>(this, [this](TaskHintChangeEventArgs) { TaskHintChange(); });
    events.Subscribe<GashaponHintChangeEventArgs>(this, [this](GashaponHintChangeEventArgs) { GashaponHintChange(); });
    events.Subscribe<EventHintEventArgs>(this, [this](EventHintEventArgs) { EventHintChange(); });
    // The generic lambda fits the three fly events; the type of the argument picks the HandleEvent
    // overload.
    const auto fly = [this](const auto& args) { HandleEvent(args); };
    events.Subscribe<FlyCoinEventArgs>(this, fly);
    events.Subscribe<FlyExpEventArgs>(this, fly);
    events.Subscribe<FlyDiamondEventArgs>(this, fly);
}

void HomeLayer::UnsubscribeNotification() {
    GameEntry::Event().UnsubscribeAll(this);
}

void HomeLayer::OnListeningotification(const GMEventArgs& args) {
    namespace Key = Constant::Notification;
    const std::string& key = args.EventType;
    if (key == Key::UpdateGold) return UpdateGold();
    if (key == Key::UpdateDiamond) return UpdateDiamond();
    if (key == Key::UpdateExperience) return UpdateExperience();
    if (key == Key::UpdateAttributes) return UpdateAttributes();
    if (key == Key::UpdateQuickPurchase) return UpdateQuickPurchase();
    // The cast throws std::bad_any_cast unless the notification carries a UIData itself, not a
    // pointer or another type.
    if (key == Key::SKillEffect) return PlaySKillEffect(std::any_cast<const UIData&>(args.UserData));
    if (key == Key::CheckMail) return CheckMail();
    // Other keys end here. The rest runs for UpDataAllData, when the ball in use may have changed
    // along with the counters.
    if (key != Key::UpDataAllData) return;

    UpdateAll();
    SynthesisHelper::Instance().SetUserBall(PlayerService::Instance().GetCurrentBallId(), true);
    CheckMail();
}

void HomeLayer::HandleEvent(const FlyCoinEventArgs& fly) {
    // One coin for an event, as with experience below, while diamonds bring their own Count.
    mCurrencyView->AddCoin(1, fly.mWorldPos);
}

void HomeLayer::HandleEvent(const FlyExpEventArgs& fly) {
    mCurrencyView->AddExp(1, fly.mWorldPos);
}

void HomeLayer::HandleEvent(const FlyDiamondEventArgs& fly) {
    mCurrencyView->AddDiamond(fly.Count, fly.mWorldPos);
}

void HomeLayer::TaskHintChange() {
    // Before the time is known this dot stays as it is, unlike the festival and lottery dots,
    // which are hidden.
    if (TimeUtils::IsNetTime()) m_taskHint->SetActive(HasTaskReward());
}

void HomeLayer::GashaponHintChange() {
    if (!TimeUtils::IsNetTime()) return;
    const bool hasFreeTurn = GashaponData::Instance().HasFreeDraw();
    m_gashaponHint->SetActive(hasFreeTurn);
}

void HomeLayer::EventHintChange() {
    const bool hasTime = TimeUtils::IsNetTime();
    m_eventHint->SetActive(hasTime && CanSignInToFestival());
    m_skinRetroHint->SetActive(hasTime && CanTurnSkinLottery());
}

}  // namespace Tarvok
