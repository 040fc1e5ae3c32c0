/*
 * Runs the festival screen around one displayed day. Choosing a day, by tab or arrow, redraws its
 * sign-in row, its tasks and the marks on the tabs, and sets a target towards which Update lets
 * the strip glide. Signing in goes from OnSign, straight or through an advertisement, to doSign,
 * which pays the reward and marks the day. Saved progress lives in FestivalEventData, and sign
 * states are worked out from it on each call, so a change shows only after a redraw.
 */
#include "game/features/festival/EventForm.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/Clock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "framework/EventComponent.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/common/UiManager.h"
#include "game/features/Prizes.h"
#include "game/features/Rewards.h"
#include "game/features/festival/EventTaskItem.h"
#include "game/features/puzzle/Puzzles.h"
#include "game/features/wheel/EventGashaView.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/framework_layer/UIExtension.h"
#include "game/online/SDKComponent.h"
#include "game/online/TimeUtils.h"
#include "game/player/FestivalEventData.h"
#include "game/player/HintEvents.h"
#include "game/player/TaskEventArgs.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/TaskRows.h"

namespace Tarvok {
namespace {

constexpr std::array ChineseNum = {"一", "二", "三", "四", "五", "六", "七"};
constexpr int kLastDay = FestivalEventData::EventDays - 1;

// The strip shows three days, so neither the first nor the last is ever in its middle.
constexpr int kFirstMiddleDay = 1;
constexpr int kLastMiddleDay = kLastDay - 1;
// The strip's position runs from 0 at the first middle day to 1 at the last. With seven days there
// are four steps between them, of 0.25 each.
constexpr float kStripPerDay = 1.0f / (kLastMiddleDay - kFirstMiddleDay);
constexpr float kStripSpeed = 6 * kStripPerDay;  // a second

// The order of the tests matters: a signed day stays signed even when the festival is over. On day
// index 3 of a running festival, an unsigned day 2 is missed, day 3 is today and day 4 is closed.
SignState SignStateOf(int dayIndex) {
    FestivalEventData& festival = FestivalEventData::Instance();
    const FestivalEventData::Daily* day = festival.GetDaily(dayIndex);
    if (day && day->SingIn) return SignState::Signed;
    if (!day || !festival.IsRunning() || dayIndex > festival.DayIndex) return SignState::Closed;
    return dayIndex == festival.DayIndex ? SignState::Today : SignState::Missed;
}

bool CanSign(int dayIndex) {
    const SignState state = SignStateOf(dayIndex);
    return state == SignState::Today || state == SignState::Missed;
}

// For day 0 there is nothing to check, so the answer is true.
bool AreSignedBefore(int dayIndex) {
    for (int day = 0; day < dayIndex; ++day)
        if (SignStateOf(day) != SignState::Signed) return false;
    return true;
}

// The record is used without a null check, so callers must have asked CanSign first; it is false
// for a day without a record.
void MarkSigned(const EventForm* sender, int dayIndex) {
    FestivalEventData& festival = FestivalEventData::Instance();
    festival.GetDaily(dayIndex)->SingIn = true;
    festival.Save();
    GameEntry::Event().Fire(sender, EventHintEventArgs{});
}

}  // namespace

TARVOK_COMPONENT(EventForm)

void EventForm::Bind(Binder& binder) {
    FestivalWheelForm::Bind(binder);
    TARVOK_BIND(binder, DayContent, DayItemArray, TagRedMark, DayChosenMark, DaySignedMark, EventTaskItemArray,
                SignEffect);
    // The casts choose between the overloads of each name, which the compiler could not do from
    // the name alone.
    binder.Handle("OnDayClick", this, static_cast<void (EventForm::*)(int)>(&EventForm::OnDayClick));
    binder.Handle("OnMoveDay", this, static_cast<void (EventForm::*)(bool)>(&EventForm::OnMoveDay));
    TARVOK_HANDLER(binder, BreakAutoMove);
    TARVOK_HANDLER(binder, OnSign);
    TARVOK_HANDLER(binder, OnGasha);
    TARVOK_HANDLER(binder, OnPuzzle);
}

void EventForm::OnInit(const UserData& userData) {
    FestivalWheelForm::OnInit(userData);
    // The rows are looked up by day index, so their order in the table has to be the order of the
    // days.
    SigninData = GameEntry::DataTable().GetDataTable<DREventSignin>()->GetAllDataRows();
    // Advertisements that are watched on this screen count towards its tasks.
    GameEntry::Event().Subscribe<TaskEventArgs>(this, [this](const TaskEventArgs&) {
        if (IsLive()) UpdateDisplayDay(DisplayDayIndex);
    });
}

void EventForm::OnOpen(const UserData& userData) {
    FestivalWheelForm::OnOpen(userData);
    FestivalEventData& festival = FestivalEventData::Instance();
    // The day is refreshed before anything reads it, as the tab to display is taken from it below.
    festival.RefreshDay();
    festival.MarkShown();
    DayContent->SetNormalizedPosition({StripTarget(), 0});
    OnDayClick(festival.IsRunning() ? festival.DayIndex : 0);
    GameEntry::SDK().OnEvent(AnalyticsEvent::FestivalOpened);
    OpenWheel();
}

void EventForm::OnDayClick(int dayIndex) {
    UpdateDisplayDay(std::clamp(dayIndex, 0, kLastDay));
    // The argument is an int, so this picks the overload that starts the glide and not the
    // arrow's, which would call back into this method.
    OnMoveDay(DisplayDayIndex);
}

void EventForm::OnMoveDay(bool toRight) {
    // At either end the clamp in OnDayClick keeps the day where it is.
    OnDayClick(DisplayDayIndex + (toRight ? 1 : -1));
}

void EventForm::OnMoveDay(int dayIndex) {
    AutoMove = true;
    // The first two days share one strip position, and so do the last two. With seven days, 0 and
    // 1 both aim at 1, while 5 and 6 aim at 5.
    AutoMoveTarget = std::clamp(dayIndex, kFirstMiddleDay, kLastMiddleDay);
}

float EventForm::StripTarget() const {
    return static_cast<float>(AutoMoveTarget - kFirstMiddleDay) * kStripPerDay;
}

bool EventForm::IsMoveingRight() const {
    return AutoMove && DayContent->NormalizedPosition().x < StripTarget();
}

void EventForm::Update() {
    if (!AutoMove) return;
    const float position = DayContent->NormalizedPosition().x;
    const float step = kStripSpeed * Clock::DeltaTime();
    // The step is cut off at the target, so the strip cannot swing past it and back.
    const float next =
        IsMoveingRight() ? std::min(position + step, StripTarget()) : std::max(position - step, StripTarget());
    DayContent->SetNormalizedPosition({next, 0});
    // The exact comparison works because the last step yields the very value of StripTarget.
    AutoMove = next != StripTarget();
}

void EventForm::UpdateDisplayDay(int dayIndex) {
    DisplayDayIndex = dayIndex;
    UpdateSign();
    UpdateTask();
}

void EventForm::UpdateSign() {
    EventTaskItemArray.front()->ShowSignIn(fmt::format("第{0}天签到", ChineseNum.at(DisplayDayIndex)),
                                           *SigninData.at(DisplayDayIndex), SignStateOf(DisplayDayIndex));
    RedMarkCheck();
}

void EventForm::RedMarkCheck() {
    for (int day = 0; day < std::ssize(DayItemArray); ++day) {
        DayChosenMark[day]->SetActive(day == DisplayDayIndex);
        TagRedMark[day]->SetActive(CanSign(day));
        DaySignedMark[day]->SetActive(SignStateOf(day) == SignState::Signed);
    }
}

void EventForm::UpdateTask() {
    FestivalEventData& festival = FestivalEventData::Instance();
    // Row 0 belongs to the sign-in, so tasks start at 1. A task without a table row is skipped and
    // leaves no gap.
    size_t used = 1;
    for (FestivalEventData::Task* task : festival.GetTask(DisplayDayIndex)) {
        const DREventTask* row = GameEntry::DataTable().GetDataRow<DREventTask>(task->Id);
        if (!row) continue;
        // Reaching the goal is recorded here, while drawing, and saved once; afterwards the flag
        // alone decides. It has to precede ShowTask, which reads it.
        if (!task->Got && row->AchieveCount <= task->Count) {
            task->Got = true;
            festival.Save();
        }
        EventTaskItemArray.at(used++)->ShowTask(*row, *task);
    }
    // Rows beyond the tasks of this day may still hold another day's, so they are hidden.
    for (size_t i = 0; i < EventTaskItemArray.size(); ++i) EventTaskItemArray[i]->SetActive(i < used);
}

void EventForm::OnSign() {
    // The advertisement's callback gets this copy, so it signs the day that was pressed even if
    // another is on display by then.
    const int day = DisplayDayIndex;
    if (!CanSign(day)) return;
    // A skin on day index 6 needs days 0 to 5 signed; other rewards have no such condition.
    if (SigninData.at(day)->RewardType == TaskRewardType::kSkin && !AreSignedBefore(day))
        return UiManager::Instance().ShowMsgForm("领取失败，请完成之前天数的补签");
    if (SignStateOf(day) == SignState::Today) {
        // Until the server's time tells the day, the saved day may be yesterday's.
        if (!TimeUtils::IsNetTime()) return UiManager::Instance().ShowMsgForm("请检查您的网络...");
        return doSign(day, false);
    }
    GameEntry::SDK().ShowAD(this, AdPlace::FestivalSignIn, [this, day] { doSign(day, true); });
}

void EventForm::doSign(int dayIndex, bool AdSign) {
    // Time may have passed during an advertisement, so the state is checked again; a day signed
    // meanwhile is not paid twice.
    if (!CanSign(dayIndex)) return;
    if (AdSign) FestivalEventData::Instance().AdSignDay(dayIndex);
    GameEntry::SDK().OnEvent(AdSign ? AnalyticsEvent::FestivalSignInByAd : AnalyticsEvent::FestivalSignInPlain);

    const DREventSignin& reward = *SigninData.at(dayIndex);
    if (reward.RewardType == TaskRewardType::kSkin)
        Prizes::Give(Prizes::Skin(reward.RewardCount));
    else
        PayCurrency(reward);
    MarkSigned(this, dayIndex);
    UpdateSign();
}

void EventForm::PayCurrency(const DREventSignin& reward) {
    const Vec3 origin = EventTaskItemArray.front()->RewardIcon->GetNode()->Position();
    // Skins never get here, and whatever is not diamonds is paid as gold.
    if (reward.RewardType == TaskRewardType::kDiamond)
        Rewards::PayDiamonds(this, reward.RewardCount, origin);
    else
        Rewards::PayGold(this, reward.RewardCount, origin);
    SignEffect->Play();
}

void EventForm::OnGasha(bool IsAd) {
    if (!RequireNetwork() || !RequireFestival("本次活动已结束")) return;
    if (!IsAd) return Spin(false);
    // True stands for an advertisement here, whereas EventGashaForm passes true for the spin
    // without one. IsFree translates the flag for the shared code.
    GameEntry::SDK().ShowAD(this, AdPlace::FestivalWheel, [this] { Spin(true); });
}

void EventForm::Spin(bool isAd) {
    GameEntry::SDK().OnEvent(isAd ? AnalyticsEvent::FestivalWheelByAd : AnalyticsEvent::FestivalWheelPlain);
    SpinWheel(isAd);
}

void EventForm::OnPuzzle() {
    // While the wheel rolls the puzzle stays shut, so no other form covers the spin from here.
    if (GashaView->IsRolling()) return;
    SoundExtension::PlayUISound(UISoundId::Click);
    UIExtension::OpenUIForm(UIFormId::PuzzleForm, Puzzles::Current());
}

}  // namespace Tarvok
