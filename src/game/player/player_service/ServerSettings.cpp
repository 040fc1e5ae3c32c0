/*
 * Asks the game server for switches, configuration and the time, and keeps the first two in maps
 * that the getters read. A switch or configuration reply that brings nothing leads to a retry; a
 * time reply that does not parse is dropped. Until the maps are filled, GetSwitch gives 0 and
 * GetConfiguration an empty string, so code that waits for configuration hands a completion to
 * initConfiguration.
 */
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/DebuggerComponent.h"
#include "game/common/MobileLogHandler.h"
#include "game/online/CommandHandler.h"
#include "game/online/TimeUtils.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/PlayerService.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {

void PlayerService::initSwitchs() {
    // The flag goes up within the test, so a second call while a request is out sends nothing. An
    // empty reply lowers it before the retry, which would otherwise return here at once.
    if (!m_switchList.empty() || std::exchange(m_isGetSwitch, true)) return;
    CommandHandler::Send(this, Commands::FindSwitchs, [this](const NetArray<Switchs>* reply) {
        if (!reply || reply->value.empty()) {
            m_isGetSwitch = false;
            return m_switchRetries.Retry([this] { initSwitchs(); });
        }
        // emplace keeps the first value if an id comes twice.
        for (const Switchs& entry : reply->value) m_switchList.emplace(entry.id, entry._switch);
        ApplyDebugSwitch();
    });
}

// An unknown switch reads as 0, the same as one that the server sent as 0.
int PlayerService::GetSwitch(SwitchID sId) const {
    const auto found = m_switchList.find(static_cast<int32_t>(sId));
    return found == m_switchList.end() ? 0 : found->second;
}

void PlayerService::ApplyDebugSwitch() const {
    const bool isOn = GetSwitch(SwitchID::SID_1) == 1;
    if (isOn) MobileLogHandler::Install(true, true);
    GameEntry::Debugger().SetActiveWindow(isOn);
}

void PlayerService::initConfiguration(bool force, Owner owner, std::function<void()> onComplete) {
    if (onComplete) {
        // One completion is held per owner; a later call replaces the earlier one.
        std::erase_if(OnInitConfigurationComplete, [&](const Completion& held) { return held.owner == owner; });
        OnInitConfigurationComplete.push_back({owner, std::move(onComplete)});
    }
    // A retry has to pass force, as the flag is still up from the try that failed.
    if (std::exchange(m_isGetingConfiguration, true) && !force) return;
    CommandHandler::Send(this, Commands::FindConfiguration, [this](const NetArray<Configuration>* reply) {
        m_configurationList.clear();
        if (reply)
            for (const Configuration& entry : reply->value) m_configurationList.emplace(entry.mKey, entry.mValue);
        // Staying up after an empty reply makes unforced calls queue their completion and leave
        // the asking to the retry.
        m_isGetingConfiguration = m_configurationList.empty();
        if (m_isGetingConfiguration)
            m_configurationRetries.Retry([this] { initConfiguration(true); });
        else
            m_configurationRetries.Reset();
        RunConfigurationCompletions();
    });
}

void PlayerService::RunConfigurationCompletions() {
    // The copy lets a completion call initConfiguration, which changes the list. After an empty
    // reply the list is kept, so the same completions run again after the next reply.
    const std::vector<Completion> completions = OnInitConfigurationComplete;
    if (!m_isGetingConfiguration) OnInitConfigurationComplete.clear();
    for (const Completion& completion : completions)
        if (completion.owner) Guarded(completion.action);
}

void PlayerService::RereshConfiguration(Owner owner, std::function<void()> onComplete) {
    initConfiguration(false, owner, std::move(onComplete));
}

std::string PlayerService::GetConfiguration(const std::string& key) const {
    const auto found = m_configurationList.find(key);
    return found == m_configurationList.end() ? std::string() : found->second;
}

void PlayerService::SendTimeRequeset() {
    CommandHandler::Send(this, Commands::Time, [](const NetStringValue* reply) {
        const std::optional<int64_t> timestamp = reply ? ParseNumber<int64_t>(reply->value) : std::nullopt;
        if (!timestamp) return;
        GMTimeUtils::SetCurrentNetTime(GMTimeUtils::GetDateTime(*timestamp));
        // The new day sets the count and does not add to it: with an EndlessCount of 3, one play
        // left over becomes 3, not 4.
        if (GMTimeUtils::IsNewday())
            GMDictionaryData::Instance().SetValue(Constant::DataKey::EndlessPlayables,
                                                  GameEntry::Config().EndlessCount);
    });
}

}  // namespace Tarvok
