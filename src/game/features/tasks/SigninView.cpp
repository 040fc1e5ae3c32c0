/*
 * Draws the seven days of the sign-in panel and pays the reward of the current day, once or
 * threefold. Each redraw works out the current day from the saved progress and keeps it, with the
 * signed state, for the cells and the advertisement button. Both ways to claim end in one method,
 * which checks the saved record again, signs, pays, and only then redraws the panel and the form's
 * dots.
 */
#include "game/features/tasks/SigninView.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/EventComponent.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/features/tasks/TaskForm.h"
#include "game/merge/FlyEvents.h"
#include "game/online/SDKComponent.h"
#include "game/online/StatisticsManager.h"
#include "game/online/TimeUtils.h"
#include "game/player/PlayerService.h"
#include "game/player/TaskData.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/TaskRows.h"

namespace Tarvok {
namespace {

constexpr int kDaysInCycle = 7;
// The value also tells the two claims apart when they are reported: 3 is the tripled one, anything
// else the single one.
constexpr int kAdMultiple = 3;

// Start-up has made sure of the seven days.
const DRSignin& RowOf(int day) {
    return *GameEntry::DataTable().GetDataRow<DRSignin>(day);
}

// Only diamonds are paid here. A count of 20 with a multiple of 3 adds 60 to the player, and the
// event then carries the same 60, rounded, for the flying diamonds.
void Pay(const Object* sender, const DRSignin& row, int multi) {
    if (row.RewardType != TaskRewardType::kDiamond) return;
    const double diamonds = row.RewardCount * multi;
    PlayerService::Instance().AddDiamond(diamonds);
    GameEntry::Event().Fire(sender, FlyDiamondEventArgs{RoundTo<int>(diamonds)});
}

}  // namespace

TARVOK_COMPONENT(SigninEntity)
TARVOK_COMPONENT(SigninItemEntity)

int CurrentSigninDay(int32_t signProgress, bool isSignedToday) {
    if (isSignedToday) return signProgress;
    // Progress 3 leads to day 4, while 7 starts the cycle again at day 1, as does a negative or
    // larger value.
    return signProgress >= 0 && signProgress < kDaysInCycle ? signProgress + 1 : 1;
}

void SigninEntity::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, root, get, ad, dayRoot);
    // `signed` is a C++ keyword, so the member has another name and is bound by hand.
    binder.Field("signed", signedMark);
}

void SigninItemEntity::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, Normal, Current, CountText, IndexText, Mask);
}

SigninView::SigninView(SigninEntity* entity) : mEntity(entity) {
    entity->get->onClick.Connect(this, [this] { Get(); });
    entity->ad->onClick.Connect(this, [this] { Ad(); });
}

void SigninView::Show() {
    mEntity->root->SetActive(true);
    Refresh();
}

void SigninView::Hide() {
    mEntity->root->SetActive(false);
}

void SigninView::Refresh() {
    const TaskData& tasks = TaskData::Instance();
    mIsSigned = tasks.IsSignedToday();
    mCurrentIndex = CurrentSigninDay(tasks.signProgress, mIsSigned);
    for (int day = 1; day <= kDaysInCycle; ++day) RefreshDay(day);

    mEntity->ad->SetActive(!mIsSigned && GameEntry::SDK().GetADStatus());
    mEntity->get->SetActive(!mIsSigned);
    mEntity->signedMark->SetActive(mIsSigned);
    StatisticsManager::TeaAdEvent(StatisticsManager::kAdButtonShow, AdPlace::SignIn);
}

void SigninView::RefreshDay(int day) const {
    // Days count from 1 and children from 0.
    const SigninItemEntity& cell = *mEntity->dayRoot->Child(day - 1)->GetComponent<SigninItemEntity>();
    const bool isCurrent = day == mCurrentIndex;
    cell.CountText->SetText(fmt::format("x{}", Saturate<int>(RowOf(day).RewardCount)));
    cell.IndexText->SetText(fmt::format("第{}天", day));
    cell.Normal->SetActive(!isCurrent);
    cell.Current->SetActive(isCurrent);
    // With progress 3 and today unsigned, day 4 is current and open, days 1 to 3 are masked, and 5
    // to 7 are not. Once day 4 is signed it is masked as well.
    cell.Mask->SetActive(isCurrent ? mIsSigned : day < mCurrentIndex);
}

void SigninView::Get() {
    Reward(1);
}

void SigninView::Ad() {
    // The panel may have been drawn a while ago, so the advertisement status is asked again at the
    // press.
    if (mIsSigned || !GameEntry::SDK().GetADStatus()) return;
    GameEntry::SDK().ShowAD(
        this, AdPlace::SignIn, [this] { AdSuccess(); }, [this] { AdFail(); });
}

void SigninView::AdSuccess() {
    Reward(kAdMultiple);
}

void SigninView::Reward(int multi) {
    // The record decides, not the panel: the day may have been signed while an advertisement played.
    TaskData& tasks = TaskData::Instance();
    if (tasks.IsSignedToday()) return;
    // Worked out before signing, while the saved progress still names the last signed day: from 7
    // this gives day 1.
    const int day = CurrentSigninDay(tasks.signProgress, false);
    // Signing comes before paying, so a repeated call stops at the check above.
    tasks.Sign(day, TimeUtils::CurrentNetTimeLong());
    Pay(this, RowOf(day), multi);

    TaskForm& form = *mEntity->GetComponent<TaskForm>();
    form.RefreshHint();
    form.Celebrate(*mEntity->dayRoot->Child(day - 1));
    Refresh();
    GameEntry::SDK().OnEvent(multi == kAdMultiple ? AnalyticsEvent::SignInTripled : AnalyticsEvent::SignInSingle);
}

}  // namespace Tarvok
