/*
 * Runs the queue that shows pop-ups one after another. The SetPop methods put functions into
 * PopUIForm, and a single routine takes them out in order whenever the screen is idle, so a form
 * that is loading or open holds the next entry back. Conditions such as the network or the
 * tutorial's progress are checked at the entry's turn, not when it is queued. Entries queued
 * without a start wait for the next StertPopUIForm.
 */
#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIComponent.h"
#include "game/common/GMDebug.h"
#include "game/common/UiManager.h"
#include "game/features/OwedPrizes.h"
#include "game/features/Prizes.h"
#include "game/features/mail/ServerClaims.h"
#include "game/features/settings/SetMenuView.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/FlyEvents.h"
#include "game/merge/GuideForm.h"
#include "game/merge/OfflineIncome.h"
#include "game/merge/PrizeInfo.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/home/HomeLayer.h"
#include "game/online/CommandHandler.h"
#include "game/online/Commands.h"
#include "game/player/FestivalEventData.h"
#include "game/player/PlayerService.h"
#include "game/player/SkinRetroData.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

constexpr float kQueueStartSeconds = 0.5f;

bool IsIdle() {
    const SynthesisHelper& board = SynthesisHelper::Instance();
    return !Input::AnyKey() && board.IsInitBallDataFnished() && board.IsHomeLayer() &&
           GameEntry::UI().GetAllLoadingUIFormSerialIds().empty() && UIExtension::GetIUIGroup() == 0;
}

// What earlier runs left owed comes with the time away that has ended since.
void OfferOfflineIncome() {
    // Measuring comes first so that Owed takes in the latest time away.
    OfflineIncome::Measure();
    if (OfflineIncome::Owed() > 0) UIExtension::OpenUIForm(UIFormId::OfflineForm);
}

// A step is skipped when the player has got past it while it waited. The merge step begins at the centre.
std::function<void()> GuideEntry(int step, Ref<Component> control) {
    return [step, control] {
        // Progress below kQuickBuy counts as kQuickBuy, so the first step still matches for a new
        // player.
        if (std::max(GuideForm::Progress(), GuideStep::kQuickBuy) != step) return;
        Node* target = control ? control->GetNode() : nullptr;
        // The position is read at the entry's turn, so a control that has moved since is still
        // found. Without a control the guide starts from kFlyOrigin, as the merge step does.
        const Vec3 place = target && step != GuideStep::kMerge ? target->Position() : kFlyOrigin;
        UIExtension::OpenUIForm(UIFormId::GuideForm, GuideViewData{step, false, place, target});
    };
}

std::vector<std::string> StillOffered(const NetArray<NoticeData>& notices) {
    std::vector<std::string> ids;
    for (const NoticeData& notice : notices.value)
        if (notice.isReceive == 0) ids.push_back(notice.id);
    return ids;
}

}  // namespace

void HomeLayer::QueueStartUp() {
    SetPopGuide(false);
    SetPopOfflineIncome(false);
    SetPopOwedPrizes();
    if (PlayerService::Instance().IsCanUpData()) {
        // The preset place keeps the notices between the owed prizes and the festival, although
        // the answer comes later.
        CheckNotice(true, false);
        ServerClaims::Instance().SettleLeftOver();
    }
    FestivalEventData::Instance().RefreshDay();
    SkinRetroData::Instance().RefreshDay();
    if (!FestivalEventData::Instance().FirstShow) SetPopEvent(false);
}

void HomeLayer::Enqueue(std::function<void()> entry, bool StertPop) {
    PopUIForm.push_back(std::move(entry));
    if (StertPop) StertPopUIForm();
}

void HomeLayer::StertPopUIForm() {
    // One routine at a time works on the queue. While the screen is inactive nothing starts, and
    // the entries stay for a later call.
    if (!IsPopUIForm && GetNode()->IsActive()) StartRoutine(PopUIFormListen());
}

Routine HomeLayer::PopUIFormListen() {
    // Set before the first wait, so further starts during the half second find it taken; what they
    // queued is shown by this same run.
    IsPopUIForm = true;
    co_await Seconds(kQueueStartSeconds);
    while (!PopUIForm.empty()) {
        co_await Until(IsIdle);
        co_await NextFrame();
        // Idleness has to last into the next frame: a key pressed or a form begun in between sends
        // the loop back to waiting, with the entry still queued.
        if (!IsIdle()) continue;
        const std::function<void()> entry = std::move(PopUIForm.front());
        // The entry leaves the queue before it runs, so it can queue others and is not run a
        // second time.
        PopUIForm.pop_front();
        Guarded(entry);
    }
    IsPopUIForm = false;
}

void HomeLayer::SetPopGuide(bool StertPop) {
    // Read once, before SetProgress changes it. A player at or below kQuickBuy gets five entries;
    // one past it but not past kPlay gets four, of which GuideEntry skips the steps already done;
    // one past kPlay gets none.
    const int progress = GuideForm::Progress();
    if (progress <= GuideStep::kQuickBuy) {
        GuideForm::SetProgress(GuideStep::kQuickBuy);
        Enqueue(GuideEntry(GuideStep::kQuickBuy, m_buyButton), false);
    }
    if (progress <= GuideStep::kPlay) {
        Enqueue(GuideEntry(GuideStep::kMerge, m_buyButton), false);
        Enqueue(GuideEntry(GuideStep::kRecycle, m_RecyclingImage), false);
        Enqueue(GuideEntry(GuideStep::kChooseBall, m_changeBallButton), false);
        Enqueue(GuideEntry(GuideStep::kPlay, m_playButton), false);
    }
    if (StertPop) StertPopUIForm();
}

void HomeLayer::SetPopOfflineIncome(bool StertPop) {
    Enqueue(OfferOfflineIncome, StertPop);
}

// What a game that ended during a spin or with a prize on screen still owes.
void HomeLayer::SetPopOwedPrizes() {
    // The id and prize are copied because the entry outlives the loop. The debt is settled in
    // Give's callback and not before, so a game that ends earlier still owes it.
    for (const auto& [id, prize] : OwedPrizes::LeftOver())
        Enqueue([id = id, prize = prize] { Prizes::Give(prize, [id] { OwedPrizes::Settle(id); }); }, false);
}

void HomeLayer::SetPopNoticeForm(bool StertPop) {
    const auto showNotices = [this] {
        const auto* notices = UserDataAs<NetArray<NoticeData>>(m_noticeData);
        // The exchange hands the notices over and leaves m_noticeData empty, so a second entry
        // opens nothing until another answer comes.
        if (notices && notices->Count() > 0)
            UIExtension::OpenUIForm(UIFormId::NoticeForm, std::exchange(m_noticeData, {}));
    };
    Enqueue(showNotices, StertPop);
}

void HomeLayer::SetPopEvent(bool StertPop) {
    const auto showFestival = [] {
        FestivalEventData::Instance().RefreshDay();
        if (Device::IsNetworkReachable() && IsInEvent()) UIExtension::OpenUIForm(UIFormId::EventForm);
    };
    Enqueue(showFestival, StertPop);
}

void HomeLayer::SetPopSkinRetro(bool StertPop) {
    const auto showLottery = [] {
        SkinRetroData::Instance().RefreshDay();
        if (Device::IsNetworkReachable() && IsInSkinRetro()) UIExtension::OpenUIForm(UIFormId::SkinRetroEventForm);
    };
    Enqueue(showLottery, StertPop);
}

void HomeLayer::SetPopSingleGet(const PrizeInfo& prize, bool StertPop) {
    // The entry keeps its own copy, because the caller's prize may be gone by the time its turn
    // comes.
    Enqueue([prize] { UIExtension::OpenUIForm(UIFormId::GetPrizeForm, prize); }, StertPop);
}

void HomeLayer::SetPopMultiGet(const std::vector<PrizeInfo>& PrizeList, bool StertPop) {
    Enqueue([PrizeList] { UIExtension::OpenUIForm(UIFormId::GetMultiPrizeForm, PrizeList); }, StertPop);
}

void HomeLayer::SetPopMsgForm(const std::string& msg, bool StertPop) {
    Enqueue([msg] { UiManager::Instance().ShowMsgForm(msg); }, StertPop);
}

void HomeLayer::CheckNotice(bool preset, bool StartPop) {
    // If the request fails, this entry still takes its turn but opens nothing, unless earlier
    // notices are waiting.
    if (preset) SetPopNoticeForm(StartPop);
    CommandHandler::Send(this, Commands::FindNotice, [this, preset, StartPop](const NetArray<NoticeData>* reply) {
        if (!reply) {
            GMDebug::LogWarning("请求公告失败");
            return;
        }
        m_noticeData = *reply;
        // Notices whose isReceive is not 0 are left out of the ids passed on.
        ServerClaims::Instance().Settle(Commands::ReceiveNotice, StillOffered(*reply));
        if (!preset) SetPopNoticeForm(StartPop);
    });
}

void HomeLayer::CheckMail() {
    CommandHandler::Send(this, Commands::CheckMail, [this](const NetIntValue* reply) {
        // The mark is set here but not cleared: a failed request or another value leaves it as it
        // was.
        if (reply && reply->value == 1) m_setMenuView->SetRedStatus(true);
    });
}

}  // namespace Tarvok
