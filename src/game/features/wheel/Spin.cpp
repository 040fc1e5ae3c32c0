// EventGashaView: deciding a prize and turning the wheel on to it.
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Timer.h"
#include "engine/ui/Image.h"
#include "game/common/GMDebug.h"
#include "game/common/WeightRandomUtility.h"
#include "game/features/wheel/EventGashaView.h"
#include "game/features/wheel/WheelRules.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/online/CommandHandler.h"
#include "game/player/FestivalEventData.h"

namespace Tarvok {
namespace {

// Timed from GetResult, this keeps the wheel turning after a local draw, which is settled at once:
// 0.1 s at 20 slots a second is about 2 slots.
constexpr float kLocalDecisionSeconds = 0.1f;
// Longer than a command's time-out, so it ends only the wait for a request that was dropped without an answer.
constexpr double kPatienceSeconds = 6;

// LandingPosition puts the target at least two turns ahead and less than three, so with 8 slots
// less than one turn of 8 is left at full speed before the last 16 slots are eased.
constexpr float kEasedTurns = 2;
constexpr float kLeastDepth = 0.1f;  // into the slot
constexpr float kMostDepth = 0.98f;
constexpr float kNearEnough = 0.08f;  // less than the least depth, so the wheel is inside the slot by then
constexpr float kLeastSmoothSeconds = 0.5f;
constexpr float kMostSmoothSeconds = 1;

constexpr int kBlinkSteps = 6;
constexpr float kBlinkSeconds = 0.04f;
constexpr float kRestSeconds = 0.3f;

}  // namespace

// The flag is stored before the routine starts because Decide passes it to OnDecide, and a local
// draw calls Decide as early as GetResult.
void EventGashaView::OnGasha(bool IsAd) {
    if (IsRolling()) return;
    m_isAdSpin = IsAd;
    m_spin = StartRoutine(StartRolling(IsAd));
}

// Stopping the routine first keeps it from handing over the same prize again at its own end.
// FixPrize changes nothing if the prize was decided already; otherwise ResultSucceed is still
// false and the fallback is taken.
void EventGashaView::FinishRolling() {
    if (!IsRolling()) return;
    m_spin.Stop();
    FixPrize();
    GetPrize(m_isAdSpin);
}

Routine EventGashaView::StartRolling(bool IsAd) {
    if (!IsAd && GashaMode == EventGashaMode::Time) {
        FestivalEventData::Instance().StartChargeClock();
    }
    SetButtonEnable(false);
    // Forgetting the last slot makes the first PosToView of this spin tick and set the lamps, even
    // when the wheel starts in the slot where it stopped.
    ActiveId = kNone;
    GetResult();
    co_await TurnUntilDecided();

    FixPrize();
    // JDCardID is 100 and so not a place on the wheel; HasPrize let it through only because
    // GiftCardSlot is set.
    const int slot = TargetReward == JDCardID ? GiftCardSlot : TargetReward;
    co_await LandOn(slot);
    if (RollingTable)
        SoundExtension::PlayUISound(UISoundId::WheelStop);
    else
        co_await Blink(slot);
    co_await Seconds(kRestSeconds);
    GetPrize(IsAd);
}

Routine EventGashaView::TurnUntilDecided() {
    const double giveUpAt = Clock::Time() + kPatienceSeconds;
    while (WaitingResult && Clock::Time() < giveUpAt) {
        TurnAtFullSpeed();
        co_await NextFrame();
    }
}

// An answer that comes after this changes nothing.
void EventGashaView::FixPrize() {
    WaitingResult = false;
    Decide();
}

void EventGashaView::Decide() {
    // The latch keeps OnDecide to one call a spin, though both the draw or reply and FixPrize come
    // through here.
    if (std::exchange(m_isDecided, true)) return;
    if (!ResultSucceed || !HasPrize(TargetReward)) TargetReward = kFallbackPrize;
    if (OnDecide) OnDecide(TargetReward, m_isAdSpin);
}

Routine EventGashaView::LandOn(int slot) {
    const auto turn = static_cast<float>(PrizeNum);
    // LandingPosition expects a position in the first turn. Dropping whole turns leaves slot and
    // angle as they were: with 8 slots, 21.5 becomes 5.5. For slot 2 at depth 0.5 the target is
    // then 26.5, and easing begins once pos reaches 10.5.
    pos = Repeat(pos, turn);
    const float Target = WheelRules::LandingPosition(pos, slot, Random::Range(kLeastDepth, kMostDepth), PrizeNum);
    while (pos + kEasedTurns * turn < Target) {
        TurnAtFullSpeed();
        co_await NextFrame();
    }
    // Easing takes over at the speed the wheel already has, so there is no jerk between the two
    // loops.
    float speed = MaxRollingSpeed;
    // Ends on a distance, as easing only creeps up to the target. At the least depth of 0.1 the
    // wheel stops at most 0.08 short, still 0.02 inside the slot.
    while (Target - pos > kNearEnough) {
        const float smoothTime = Random::Range(kLeastSmoothSeconds, kMostSmoothSeconds);
        pos = WheelRules::SmoothDamp(pos, Target, speed, smoothTime, MaxRollingSpeed, Clock::DeltaTime());
        PosToView(pos);
        co_await NextFrame();
    }
}

// Even steps switch the lamp off and odd ones on, so the count has to be even for the winning lamp
// to stay lit.
Routine EventGashaView::Blink(int slot) {
    SoundExtension::PlayUISound(UISoundId::WheelStop);
    for (int step = 0; step < kBlinkSteps; ++step) {
        co_await Seconds(kBlinkSeconds);
        GashaActiveImage.at(slot)->SetActive(step % 2 == 1);
    }
}

void EventGashaView::TurnAtFullSpeed() {
    pos += MaxRollingSpeed * Clock::DeltaTime();
    PosToView(pos);
}

// Either style ticks as each slot comes under the pointer or lights up.
void EventGashaView::PosToView(float position) {
    if (RollingTable) RollingTable->SetLocalEulerAngles({0, 0, WheelRules::TableAngle(position, PrizeNum)});
    const int slot = WheelRules::SlotAt(position, PrizeNum);
    if (slot == ActiveId) return;
    ActiveId = slot;
    SoundExtension::PlayUISound(UISoundId::WheelTick);
    for (int i = 0; i < std::ssize(GashaActiveImage); ++i) GashaActiveImage[i]->SetActive(i == slot);
}

void EventGashaView::GetResult() {
    WaitingResult = true;
    ResultSucceed = false;
    m_isDecided = false;
    CDKey.clear();
    if (UseNetRolling) {
        CommandHandler::Send(this, Commands::Lottery, {PrizePieceId},
                             [this](const NetLotteryValue* reply) { OnLotteryReply(reply); });
        return;
    }
    TargetReward = WeightRandomUtility::WeightRandom(WeightPrize);
    ResultSucceed = true;
    Decide();
    Timer::After(this, kLocalDecisionSeconds, [this] { WaitingResult = false; });
}

void EventGashaView::OnLotteryReply(const NetLotteryValue* reply) {
    // The exchange comes first, so a null reply also ends the wait and leaves ResultSucceed false,
    // which leads FixPrize to the fallback.
    if (!std::exchange(WaitingResult, false) || !reply) return;
    ResultSucceed = true;
    // The server counts from 1: a value of 3 is slot 2, and 101 is JDCardID.
    TargetReward = Saturate<int>(reply->value - 1.0);
    if (!HasPrize(TargetReward) || (TargetReward == kServerSkinSlot && PrizeBallId == kNone)) {
        GMDebug::LogError("服务器返回错误数据TargetReward:{}   PrizeBallId:{}", TargetReward, PrizeBallId);
        TargetReward = kFallbackPrize;
    } else if (TargetReward == JDCardID) {
        CDKey = fmt::format("卡号：{0}\n卡密：{1}\n购物卡信息可在邮件查看\n请妥善保存，在京东上绑定后生效", reply->code,
                            reply->secretKey);
    }
    Decide();
}

// The gift card's slot is won only through JDCardID, which brings a card with it.
bool EventGashaView::HasPrize(int prize) const {
    // With 8 slots and the card in slot 4, the prizes 0 to 3, 5 to 7 and 100 pass, while 4 and 8
    // do not.
    if (prize == JDCardID) return GiftCardSlot != kNone;
    return prize >= 0 && prize < PrizeNum && prize != GiftCardSlot;
}

void EventGashaView::GetPrize(bool IsAd) {
    if (OnGetPrize) OnGetPrize(TargetReward, IsAd);
}

}  // namespace Tarvok
