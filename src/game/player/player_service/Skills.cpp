#include <algorithm>

#include "engine/core/Timer.h"
#include "framework/SettingComponent.h"
#include "game/common/GMNotification.h"
#include "game/framework_layer/UIData.h"
#include "game/online/TimeUtils.h"
#include "game/player/Amounts.h"
#include "game/player/BoardSignals.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/PlayerService.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

namespace DataKey = Constant::DataKey;

constexpr int64_t kMillisecondsPerStep = 1000;

// Where a skill is kept in the key-value store.
struct StoredSkill {
    SkillID id;
    const char* valueKey;
    float defaultValue;
    const char* timeKey;  // null for a skill that lasts
};

constexpr StoredSkill kStoredSkills[] = {
    {SkillID::INCOME, DataKey::Skill_101, 1, nullptr},
    {SkillID::SPEED_UP, DataKey::Skill_102, 1, nullptr},
    {SkillID::INCOME2, DataKey::Skill_103, 0, DataKey::Skill_103_time},
    {SkillID::INCOME3, DataKey::Skill_104, 0, DataKey::Skill_104_time},
};

const StoredSkill& Stored(SkillID id) {
    return *std::ranges::find(kStoredSkills, id, &StoredSkill::id);
}

float StoredValue(const StoredSkill& skill) {
    return GMDictionaryData::Instance().GetFloat(skill.valueKey, skill.defaultValue);
}

// A download can take the flying bonus away before its minute is up. Ending it then must not make income negative.
float Bounded(float value) {
    return Finite(std::max(value, 0.0f));
}

// Whole seconds that the flying bonus has left; none while either the server time or its end is unknown. An end more
// than the bonus's minute ahead, as a clock put back leaves it, is brought to a minute from now and saved, so that a
// run closed on the bonus leaves the next no more than is left of it.
int TakeOverUfoSeconds() {
    SettingComponent& settings = GameEntry::Setting();
    std::optional<DateTime> end = DateTime::Parse(settings.GetString(Constant::UI::UFOSkillEndTime));
    if (!end || !TimeUtils::IsNetTime()) return 0;
    const DateTime now = TimeUtils::CurrentNetTime();
    if (TimeUtils::PullBack(*end, now.AddSeconds(PlayerService::kUfoIncomeSeconds))) {
        settings.SetString(Constant::UI::UFOSkillEndTime, end->Format());
        settings.Save();
    }
    return Saturate<int>(std::max(end->SecondsSince(now), 0.0));
}

}  // namespace

void PlayerService::resetSkillData() {
    for (const StoredSkill& skill : kStoredSkills) m_skillProperty[skill.id] = Bounded(StoredValue(skill));
    for (const StoredSkill& skill : kStoredSkills)
        if (skill.timeKey) m_skillTime[skill.id] = GMDictionaryData::Instance().GetInt(skill.timeKey, 0);
}

float PlayerService::GetBaseSkillProperty(SkillID sId) const {
    const auto found = m_skillProperty.find(sId);
    return found == m_skillProperty.end() ? 0 : found->second;
}

float PlayerService::GetSkillProperty(SkillID sId) const {
    const float value = GetBaseSkillProperty(sId);
    switch (sId) {
        case SkillID::INCOME3: return value;
        case SkillID::SPEED_UP:
            return GMDictionaryData::Instance().GetInt(DataKey::Skill_102_Time, 0) > 0 ? value * kSpeedUpFactor : value;
        case SkillID::INCOME: {
            const float prize = GetBaseSkillProperty(SkillID::INCOME3);
            return Finite((prize > 0 ? prize : 1) * (value + GetBaseSkillProperty(SkillID::INCOME2)));
        }
        default: return 0;
    }
}

void PlayerService::SetSkillProperty(SkillID sId, float value, int time) {
    switch (sId) {
        case SkillID::INCOME: StoreSkill(sId, GetBaseSkillProperty(sId) + value); break;
        case SkillID::SPEED_UP: StoreSkill(sId, StoredValue(Stored(sId)) + value); break;
        case SkillID::INCOME2:
        case SkillID::INCOME3: {
            StoreSkill(sId, sId == SkillID::INCOME2 ? GetBaseSkillProperty(sId) + value : value);
            const int effectType = static_cast<int>(sId) - static_cast<int>(SkillID::INCOME);
            GMNotification::Instance().Push(this, Constant::Notification::EventId_Home,
                                            Constant::Notification::SKillEffect, UIData(effectType, value));
            StoreSkillTime(sId, time);
            break;
        }
        default: break;
    }
    Notify(Constant::Notification::UpdateAttributes);
}

void PlayerService::StoreSkill(SkillID sId, float value) {
    m_skillProperty[sId] = Bounded(value);
    GMDictionaryData::Instance().SetValue(Stored(sId).valueKey, m_skillProperty[sId]);
}

void PlayerService::StoreSkillTime(SkillID sId, int seconds) {
    m_skillTime[sId] = seconds;
    GMDictionaryData::Instance().SetValue(Stored(sId).timeKey, seconds);
}

void PlayerService::SetSkillTime() {
    // A device clock that is put back makes one step, like one that is put forward.
    const int64_t now = GMTimeUtils::CurrentTimeMillis();
    if (now >= m_tempTime && now - m_tempTime < kMillisecondsPerStep) return;
    m_tempTime = now;
    CountDown(SkillID::INCOME2);
    CountDown(SkillID::INCOME3);
    if (GetBaseSkillProperty(SkillID::INCOME2) != 0 || GetBaseSkillProperty(SkillID::INCOME3) != 0) return;
    BoardSignals::Instance().IncomeSkillsEnded.Emit();
}

void PlayerService::CountDown(SkillID sId) {
    if (m_skillTime[sId] <= 0 || GetBaseSkillProperty(sId) <= 0) return;
    StoreSkillTime(sId, m_skillTime[sId] - 1);
    if (m_skillTime[sId] > 0) return;
    StoreSkill(sId, 0);
    Notify(Constant::Notification::UpdateAttributes);
}

// Takes over a flying bonus that was on when the game was closed. Only the server's time tells what is left of it, so
// until the time is known the bonus is off, and what is left of it then comes back.
void PlayerService::CheckUfoSkill() {
    SettingComponent& settings = GameEntry::Setting();
    if (!settings.GetBool(Constant::UI::UFOSkill)) return;
    if (!TimeUtils::IsNetTime()) {
        EndUfoSkill();
        return TimeUtils::WhenKnown([end = settings.GetString(Constant::UI::UFOSkillEndTime)] {
            PlayerService::Instance().ResumeUfoSkill(end);
        });
    }
    const int secondsLeft = TakeOverUfoSeconds();
    if (secondsLeft <= 0) return EndUfoSkill();
    Timer::After(this, static_cast<float>(secondsLeft), [this] { EndUfoSkill(); });
}

// A bonus that this run has flown in meanwhile has the minute of its own.
void PlayerService::ResumeUfoSkill(const std::string& end) {
    SettingComponent& settings = GameEntry::Setting();
    if (settings.GetBool(Constant::UI::UFOSkill)) return;
    settings.SetString(Constant::UI::UFOSkillEndTime, end);
    const int secondsLeft = TakeOverUfoSeconds();
    if (secondsLeft <= 0) return settings.Save();
    SetSkillProperty(SkillID::INCOME2, kUfoIncomeBonus);
    settings.SetBool(Constant::UI::UFOSkill, true);
    settings.Save();
    Timer::After(this, static_cast<float>(secondsLeft), [this] { EndUfoSkill(); });
}

// A copy that was uploaded during the flying bonus brings the bonus along, but not the setting that would end it.
void PlayerService::DropStrayUfoSkill() {
    const bool willEnd = m_skillTime[SkillID::INCOME2] > 0 || GameEntry::Setting().GetBool(Constant::UI::UFOSkill);
    if (!willEnd && GetBaseSkillProperty(SkillID::INCOME2) > 0) StoreSkill(SkillID::INCOME2, 0);
}

void PlayerService::EndUfoSkill() {
    SetSkillProperty(SkillID::INCOME2, -kUfoIncomeBonus);
    GameEntry::Setting().SetBool(Constant::UI::UFOSkill, false);
    GameEntry::Setting().Save();
}

void PlayerService::ForgetUfoSkill() {
    SettingComponent& settings = GameEntry::Setting();
    settings.RemoveKey(Constant::UI::UFOSkill);
    settings.RemoveKey(Constant::UI::UFOSkillEndTime);
}

}  // namespace Tarvok
