/*
 * Takes a draw from the press of a button to the prize. A free or diamond press pays at once, and
 * an advertisement counts when its callback arrives; both then enter Machine, which records the
 * debt and shakes the machine. Egg follows after one step of the timer and Reward after another.
 * The steps share mMachineTimer, and its running also tells the rest of the class that a draw is
 * under way.
 */
#include "game/features/gashapon/GashaponView.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "framework/EventComponent.h"
#include "game/common/UiManager.h"
#include "game/features/gashapon/GashaponForm.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/framework_layer/UIExtension.h"
#include "game/online/SDKComponent.h"
#include "game/online/TimeUtils.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/GashaponData.h"
#include "game/player/HintEvents.h"
#include "game/player/PlayerService.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

constexpr int kPrice = 10;
// The wait before the egg and again before the prize, so a draw takes about 4 seconds.
constexpr float kStepSeconds = 2;

// Both lists are indexed by mCurIndex and must keep the same length and order: index 2 idles with
// wait_3_1 and shakes with wait_3_2.
constexpr std::array mNormalAnims{"wait_1_1", "wait_2_1", "wait_3_1", "wait_4_1", "wait_5_1"};
constexpr std::array mShakeAnims{"wait_1_2", "wait_2_2", "wait_3_2", "wait_4_2", "wait_5_2"};
constexpr const char* kEggClip = "wait_1";
// Set in the frame that charges a draw and cleared in the frame that grants it, so that a game killed in between
// still owes the prize.
constexpr const char* kOwedDrawKey = "GashaponOwed";

bool HasFreeTurn() {
    return GashaponData::Instance().HasFreeDraw();
}

// A missing entry means that nothing is owed.
bool IsDrawOwed() {
    const GMDictionary* owed = GMDictionaryData::Instance().GetDictionary(kOwedDrawKey);
    return owed && owed->Value != "0";
}

void Refuse(const char* reason) {
    SoundExtension::PlayUISound(UISoundId::Refuse);
    UiManager::Instance().ShowMsgForm(reason);
}

}  // namespace

GashaponView::GashaponView(GashapoEntity* entity) : mEntity(entity) {
    entity->GashaponBack->onClick.Connect(this, [this] { GashaponBack(); });
    entity->RewardGet->onClick.Connect(this, [this] { RewardGet(); });
    entity->ad->onClick.Connect(this, [this] { Ad(); });
    entity->diamond->onClick.Connect(this, [this] { Daimond(); });
    entity->diamondFree->onClick.Connect(this, [this] { Daimond(); });
    // A draw that has been paid for is not lost with the window.
    Application::OnQuit(this, [this] {
        // The timer runs during either wait, so quitting in the shake or in the egg goes straight
        // to the prize.
        if (mMachineTimer.IsRunning()) Reward();
    });
}

void GashaponView::Refresh() {
    mEntity->GashaponRoot->SetActive(true);
    mEntity->GashaponBack->SetActive(true);
    mEntity->ad->SetActive(true);
    mEntity->diamondFree->SetActive(HasFreeTurn());
    mEntity->diamond->SetActive(!HasFreeTurn());

    mEntity->RewardRoot->SetActive(false);
    mEntity->Black->SetActive(false);
    mEntity->GashaponMask->SetActive(false);
    mEntity->EggAnimation->SetActive(false);

    mCurrent = nullptr;
    // Starting from -1, the first call gives 0, and after 4 it wraps back to 0.
    mCurIndex = (mCurIndex + 1) % static_cast<int>(mNormalAnims.size());
    mEntity->GashaponAnimation->Play(mNormalAnims[mCurIndex]);
}

void GashaponView::Daimond() {
    // Read once before paying, because UseFreeDraw may change the answer and the event at the end
    // must name the turn that was used.
    const bool isFree = HasFreeTurn();
    if (!isFree && !PlayerService::Instance().isMoreDiamond(kPrice, false)) return Refuse("钻石不足");

    SoundExtension::PlayUISound(UISoundId::Click);
    if (isFree) {
        GashaponData::Instance().UseFreeDraw(TimeUtils::CurrentNetTimeLong());
    } else {
        PlayerService::Instance().AddDiamond(-kPrice);
    }
    Machine();
    GameEntry::SDK().OnEvent(isFree ? AnalyticsEvent::GashaponFreeTurn : AnalyticsEvent::GashaponDiamondTurn);
}

void GashaponView::Ad() {
    if (!GashaponData::Instance().HasAdDraw()) return Refuse("今日已达上限");
    if (!GameEntry::SDK().GetADStatus()) return Refuse("广告无法加载，稍后在试");

    SoundExtension::PlayUISound(UISoundId::Click);
    GameEntry::SDK().ShowAD(this, AdPlace::Gashapon, [this] { AdSuccess(); });
    GameEntry::SDK().OnEvent(AnalyticsEvent::GashaponAdButton);
}

// The turn is counted here rather than on the press, so an advertisement that never gets this far
// uses up none.
void GashaponView::AdSuccess() {
    GashaponData::Instance().CountAdDraw();
    Machine();
}

void GashaponView::GashaponBack() {
    UIExtension::CloseUIForm(mEntity->GetComponent<GashaponForm>());
    GameEntry::Event().Fire(this, GashaponHintChangeEventArgs{});
}

void GashaponView::GrantOwedDraw() {
    // A running timer means the debt belongs to a draw that will still reach Reward by itself.
    // Granting it here too would give two prizes.
    if (mMachineTimer.IsRunning() || !IsDrawOwed()) return;
    // Egg normally turns this on, but an owed draw skips both animations.
    mEntity->Black->SetActive(true);
    Reward();
}

void GashaponView::OweDraw(bool isOwed) {
    GMDictionaryData::Instance().SetValue(kOwedDrawKey, isOwed ? 1 : 0);
}

void GashaponView::Machine() {
    OweDraw(true);
    SoundExtension::PlayUISound(UISoundId::CapsuleMachine);
    // The mask stays up through the egg and the prize until Refresh takes it down.
    mEntity->GashaponMask->SetActive(true);
    mEntity->GashaponAnimation->Play(mShakeAnims[mCurIndex]);
    Schedule(&GashaponView::Egg);
}

void GashaponView::Egg() {
    mEntity->Black->SetActive(true);
    mEntity->EggAnimation->SetActive(true);
    mEntity->EggAnimation->Play(kEggClip);
    Schedule(&GashaponView::Reward);
}

void GashaponView::Schedule(void (GashaponView::*step)()) {
    // At most one step may wait. Without the cancel, an earlier step could still fire and lead to
    // a second Reward.
    mMachineTimer.Cancel();
    mMachineTimer = Timer::After(this, kStepSeconds, [this, step] { (this->*step)(); });
}

}  // namespace Tarvok
