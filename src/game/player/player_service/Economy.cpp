/*
 * Changes the gold and diamond balances and decides when the player sees the change. ChangeGold
 * and ChangeDiamond alter the balance, save it and report it to statistics, while the
 * notifications that refresh the counters are sent separately. AddGold and AddDiamond do both;
 * AddHeldGain pays at once but keeps the amount in m_heldGain, which ShownGold and ShownDiamonds
 * subtract until ShowHeldGain releases it. The isMore methods compare without paying, so the cost
 * is a second call.
 */
#include <algorithm>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Timer.h"
#include "framework/EventComponent.h"
#include "game/common/GMDebug.h"
#include "game/common/MathUtils.h"
#include "game/common/UiManager.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/online/StatisticsManager.h"
#include "game/player/Amounts.h"
#include "game/player/ChangeDataEventArgs.h"
#include "game/player/NumberText.h"
#include "game/player/PlayerService.h"
#include "game/player/TaskManager.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

// A gain shows once its diamonds have flown into the counter.
constexpr float kDiamondGainDelay = 1;
constexpr float kDiamondCostDelay = 0.1f;

// Without isTip this is a silent test. With it, a refusal shows its message, and a sound plays for
// either answer.
bool AnswerPurchase(bool isCovered, bool isTip, const char* refusal) {
    if (!isTip) return isCovered;
    if (!isCovered) UiManager::Instance().ShowMsgForm(refusal);
    SoundExtension::PlayUISound(isCovered ? UISoundId::Purchase : UISoundId::Refuse);
    return isCovered;
}

// Whatever a caller pays, no balance is saved below 0. A cost that would take it there was never checked.
template <class T>
T NotBelowZero(T balance, const char* what) {
    // A balance of 30 and a cost of 50 would leave -20; that is logged and 0 is returned.
    if (balance >= 0) return balance;
    GMDebug::LogError("A cost would leave {} {}; the balance stops at 0.", balance, what);
    return 0;
}

}  // namespace

void PlayerService::AddGold(double value) {
    ChangeGold(value);
    Notify(Constant::Notification::UpdateGold);
}

void PlayerService::AddGold(std::string_view value) {
    AddGold(MathUtils::ScientificNotation(value));
    SoundExtension::PlayUISound(UISoundId::Gold);
}

void PlayerService::AddDiamond(int64_t diamond) {
    if (diamond == 0) return;
    ChangeDiamond(diamond);
    AnnounceDiamond(diamond > 0);
}

void PlayerService::AddHeldGain(double gold, int64_t diamonds) {
    // The hold is recorded before the balance rises, so that a reader in between does not see the
    // gain early. With 100 gold and a gain of 20, the balance is 120 while ShownGold stays at 100.
    m_heldGain.gold = Finite(m_heldGain.gold + gold);
    m_heldGain.diamonds = SaturatingAdd(m_heldGain.diamonds, diamonds);
    if (gold != 0) ChangeGold(gold);
    if (diamonds != 0) ChangeDiamond(diamonds);
}

PlayerService::Gain PlayerService::ShowHeldGain() {
    // The hold is emptied before the notification goes out, because its listeners may read
    // ShownGold and should find the gain in it.
    const Gain gain = std::exchange(m_heldGain, {});
    ShowGain(gain);
    return gain;
}

void PlayerService::ShowGain(const Gain& gain) {
    if (gain.gold != 0) Notify(Constant::Notification::UpdateGold);
    if (gain.diamonds != 0) AnnounceDiamond(gain.diamonds > 0);
}

// Pays nothing: it hides gold that is already in the balance for the given time.
void PlayerService::HoldFlyingGold(double gold, float seconds) {
    // Written this way round so that a NaN is turned away along with zero and negative amounts.
    if (!(gold > 0)) return;
    // Flights can overlap, so each gets a number of its own and its timer removes just that entry.
    const int flight = ++m_lastFlight;
    m_flyingGold[flight] = gold;
    Timer::After(this, seconds, [this, flight] {
        // Nothing is erased if DropHeldGains cleared the flights in the meantime, and then there
        // is nothing to announce.
        if (m_flyingGold.erase(flight) > 0) Notify(Constant::Notification::UpdateGold);
    });
}

void PlayerService::DropHeldGains() {
    m_heldGain = {};
    m_heldLevelRewards.clear();
    m_flyingGold.clear();
}

double PlayerService::ShownGold() const {
    double hidden = m_heldGain.gold;
    for (const auto& [level, reward] : m_heldLevelRewards) hidden += reward.gold;
    for (const auto& [flight, gold] : m_flyingGold) hidden += gold;
    // Gold can be spent while part of it is hidden. A balance of 20 with 50 hidden would come to
    // -30 and is shown as 0.
    return std::max(Finite(m_userData.Gold - hidden), 0.0);
}

int64_t PlayerService::ShownDiamonds() const {
    int64_t hidden = m_heldGain.diamonds;
    for (const auto& [level, reward] : m_heldLevelRewards) hidden = SaturatingAdd(hidden, reward.diamonds);
    return std::max(SaturatingAdd(m_userData.Diamond, -hidden), int64_t{0});
}

void PlayerService::ChangeGold(double value) {
    value = Finite(value);
    m_userData.Gold = NotBelowZero(Finite(m_userData.Gold + value), "gold");
    // Costs leave TotalGold alone, so it grows with gains and does not fall when gold is spent.
    if (value > 0) m_userData.TotalGold = Finite(m_userData.TotalGold + value);
    SaveUserData();
    StatisticsManager::TeaCoin(value, "gold", NumberText(m_userData.Gold), NumberText(value));
}

void PlayerService::ChangeDiamond(int64_t diamond) {
    const auto amount = static_cast<double>(diamond);
    // The task counts the amount as a positive number: a change of -30 counts 30. Negating the
    // double rather than the integer avoids overflow at the lowest 64-bit value, and the result is
    // then limited to 32 bits.
    if (diamond < 0) TaskManager::Count(this, TaskEventArgs{Saturate<int32_t>(-amount), TaskType::ConsumeDiamond});
    m_userData.Diamond = NotBelowZero(SaturatingAdd(m_userData.Diamond, diamond), "diamonds");
    SaveUserData();
    StatisticsManager::TeaCoin(amount, "diamond", std::to_string(m_userData.Diamond), std::to_string(diamond));
}

// The balance has already changed by now; just the display waits. The sound of a gain plays at
// once.
void PlayerService::AnnounceDiamond(bool isGain) {
    Timer::After(this, isGain ? kDiamondGainDelay : kDiamondCostDelay, [this] {
        Notify(Constant::Notification::UpdateDiamond);
        GameEntry::Event().Fire(this, ChangeDataEventArgs{ChangeDataEventType::ChangeDiamond});
    });
    if (isGain) SoundExtension::PlayUISound(UISoundId::Diamond);
}

// The nudge keeps an amount that is whole but for rounding from losing a diamond.
int64_t PlayerService::WholeDiamonds(double amount) {
    constexpr double kNudge = 0.001;
    // 2.9995 becomes 3.0005 and counts as 3. A negative amount is nudged downwards, so -2.9995
    // becomes -3.0005.
    return Saturate<int64_t>(amount > 0 ? amount + kNudge : amount - kNudge);
}

bool PlayerService::isMoreGold(double gold, bool isTip) const {
    return AnswerPurchase(m_userData.Gold >= gold, isTip, "购买失败：金币不足");
}

bool PlayerService::isMoreGold(std::string_view gold, bool isTip) const {
    return isMoreGold(MathUtils::ScientificNotation(gold), isTip);
}

bool PlayerService::isMoreDiamond(int64_t diamond, bool isTip) const {
    return AnswerPurchase(m_userData.Diamond >= diamond, isTip, "购买失败：钻石不足");
}

void PlayerService::SetCurrentGoldIncome(double value) {
    // The value is added to the rate, so a negative one lowers it.
    m_currentGoldRate = Finite(m_currentGoldRate + value);
    Notify(Constant::Notification::UpdateAttributes);
}

}  // namespace Tarvok
