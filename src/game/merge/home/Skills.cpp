/*
 * Keeps the speed-up's countdown and plays the skill effects. m_DoubleTime holds the seconds left
 * and is stored whenever time is added or counted off, so the next opening can take it up again.
 * PlaySKillEffect shows a banner, and CheckSkillBanner, called from Update, hides it once its clip
 * has ended and plays the speed-up effect if time is left.
 */
#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "framework/SettingComponent.h"
#include "game/common/StringUtils.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/framework_layer/UIData.h"
#include "game/merge/home/HomeLayer.h"
#include "game/player/CommonDao.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/PlayerService.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/EconomyRows.h"

namespace Tarvok {
namespace {

// A skill's banner has the type of its id less that of INCOME.
constexpr int kSpeedUpBanner = 1;
constexpr int kUfoIncomeBanner = 2;
constexpr int kPrizeIncomeBanner = 3;
constexpr float kLeastPrizeIncome = 0.2f;

std::string BannerClip(int type) {
    return fmt::format("jiasu_{}", type);
}

}  // namespace

void HomeLayer::SetDoubleTime(bool isInit) {
    const DRSkillInfo* speedUp = CommonDao::Instance().GetSkillInfo(static_cast<int>(SkillID::SPEED_UP));
    // A missing skill row adds no time; with isInit the seconds passed here are not used.
    SetDoubleTime(speedUp ? speedUp->Time : 0, isInit);
}

void HomeLayer::SetDoubleTime(int time, bool isInit) {
    GMDictionaryData& values = GMDictionaryData::Instance();
    if (isInit) {
        m_DoubleTime = values.GetInt(Constant::DataKey::Skill_102_Time, 0);
        if (m_DoubleTime > 0) AccelerateEffect->Play();
    } else {
        // The sum is made in double and held within the range of int, so piling up time cannot
        // overflow: 90 left and 120 more give 210.
        m_DoubleTime = Saturate<int>(static_cast<double>(m_DoubleTime) + time);
        values.SetValue(Constant::DataKey::Skill_102_Time, m_DoubleTime);
        PlaySKillEffect(UIData(kSpeedUpBanner, kSpeedUpFactor));
    }
    UpdateAttributes();
    m_DoubleStartTime = Clock::Time();
    ShowDoubleTime();
}

void HomeLayer::CheckDoubleTime() {
    if (m_DoubleTime <= 0 || Clock::Time() - m_DoubleStartTime < 1 - Clock::kTolerance) return;
    --m_DoubleTime;
    // Moving the start by one second, and not to the present, carries a late call over: from 10.0,
    // a call at 11.3 sets 11.0, and the next second is due at 12.0.
    ++m_DoubleStartTime;
    GMDictionaryData::Instance().SetValue(Constant::DataKey::Skill_102_Time, m_DoubleTime);
    ShowDoubleTime();
    if (m_DoubleTime > 0) return;
    AccelerateEffect->Stop();
    UpdateAttributes();
}

void HomeLayer::ShowDoubleTime() {
    m_speedText2->SetText(m_DoubleTime > 0 ? StringUtils::GetHourAndMinAndSec(m_DoubleTime) : "加速");
}

void HomeLayer::ShowMoneyEffect(bool play) {
    if (play)
        MoneyEffect->Play();
    else
        MoneyEffect->Stop();
}

void HomeLayer::ResumeSkillEffects() {
    // The comparison is strict, so an income of exactly kLeastPrizeIncome does not bring the
    // effect back by itself.
    const bool hasPrizeIncome = PlayerService::Instance().GetSkillProperty(SkillID::INCOME3) > kLeastPrizeIncome;
    if (hasPrizeIncome || GameEntry::Setting().GetBool(Constant::UI::UFOSkill)) ShowMoneyEffect(true);
}

void HomeLayer::PlaySKillEffect(const UIData& skill) {
    // A negative value shows no banner and plays no sound.
    if (skill.FloatValue < 0) return;
    if (skill.Type == kUfoIncomeBanner || skill.Type == kPrizeIncomeBanner) ShowMoneyEffect(true);
    m_DoubleTransform->SetActive(true);
    m_DoubleAnimator->Play(BannerClip(skill.Type));
    SoundExtension::PlayBallSound(PlayerService::Instance().GetCurrentBallId(), BallSoundSlot::BreakWall);
}

void HomeLayer::CheckSkillBanner() {
    if (!m_DoubleTransform->IsActiveSelf() || m_DoubleAnimator->IsPlaying()) return;
    m_DoubleTransform->SetActive(false);
    if (m_DoubleTime > 0) AccelerateEffect->Play();
}

}  // namespace Tarvok
