/*
 * Carries the game from launch to the preload. ProcedureChain gives the framework the list of
 * procedures, and each one then names its successor through ChangeState(). Launch applies the
 * stored settings and reports the launch, the splash passes straight on, and the version check
 * waits until the resources are initialised. Launch also sets the resource variant, so it comes
 * before that initialisation.
 */
#include "game/startup/Procedures.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "framework/LocalizationComponent.h"
#include "framework/ResourceComponent.h"
#include "framework/SettingComponent.h"
#include "game/framework_layer/DataNodeHelper.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/online/SDKComponent.h"
#include "game/online/StatisticsManager.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/startup/ProcedureMain.h"

namespace Tarvok {
namespace {

// Used for music and interface sounds alike while no volume is stored.
constexpr float kDefaultVolume = 0.7f;

// Nothing for a language that the game does not support.
std::optional<std::string> VariantOf(Language language) {
    switch (language) {
        case Language::English: return "en-us";
        case Language::ChineseSimplified: return "zh-cn";
        case Language::ChineseTraditional: return "zh-tw";
        case Language::Korean: return "ko-kr";
        default: return std::nullopt;
    }
}

// The stored choice is kept, but the localization is always English.
void InitLanguageSettings() {
    SettingComponent& settings = GameEntry::Setting();
    // Text that does not parse becomes English here without being written back; only a parsed
    // language that VariantOf() does not know rewrites the setting, below.
    Language language = ParseLanguage(settings.GetString(Constant::Setting::Language)).value_or(Language::English);
    if (!VariantOf(language)) {
        language = Language::English;
        settings.SetString(Constant::Setting::Language, EnumName(language));
    }
    GameEntry::Localization().CurrentLanguage = Language::English;
    Log::Info("Init language settings complete, current language is '{}'.", EnumName(language));
}

void InitCurrentVariant() {
    // Reads the localization's language, so InitLanguageSettings() has to run first. That is
    // English, which gives en-us; zh-cn would serve only a language without a variant.
    GameEntry::Resource().CurrentVariant = VariantOf(GameEntry::Localization().CurrentLanguage).value_or("zh-cn");
    Log::Info("Init current variant complete.");
}

void InitSoundSettings() {
    using namespace Constant::Setting;
    const SettingComponent& settings = GameEntry::Setting();
    SoundExtension::Mute(SoundGroupName::Music, settings.GetBool(MusicMuted));
    SoundExtension::SetVolume(SoundGroupName::Music, settings.GetFloat(MusicVolume, kDefaultVolume));
    SoundExtension::Mute(SoundGroupName::UISound, settings.GetBool(UISoundMuted));
    SoundExtension::SetVolume(SoundGroupName::UISound, settings.GetFloat(UISoundVolume, kDefaultVolume));
    // Copied to the data node under the same key; vibration is on until a choice has been stored.
    DataNodeHelper::Instance().SetValue(Vibrate, settings.GetBool(Vibrate, true));
    Log::Info("Init sound settings complete.");
}

}  // namespace

TARVOK_COMPONENT(ProcedureChain)

void ProcedureChain::Start() {
    GameEntry::Procedure()
        .Start<ProcedureLaunch, ProcedureSplash, ProcedureCheckVersion, ProcedurePreload, ProcedureMain>();
}

void ProcedureLaunch::OnEnter(ProcedureComponent& /*owner*/) {
    InitLanguageSettings();
    InitCurrentVariant();
    Log::Info("Init quality settings complete.");
    InitSoundSettings();
    GameEntry::SDK().OnEventOnce(AnalyticsEvent::FirstLaunch);
    GameEntry::SDK().OnEvent(AnalyticsEvent::Launch);
    StatisticsManager::TeaLogin();
}

void ProcedureLaunch::OnUpdate(ProcedureComponent& owner, float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    owner.ChangeState<ProcedureSplash>();
}

void ProcedureSplash::OnUpdate(ProcedureComponent& owner, float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    owner.ChangeState<ProcedureCheckVersion>();
}

void ProcedureCheckVersion::OnEnter(ProcedureComponent& /*owner*/) {
    // Cleared before the request, since a callback that came at once would otherwise be undone.
    m_ResourceInitComplete = false;
    GameEntry::Resource().InitResources(this, [this] {
        // Only marks the result; the change of state is left to OnUpdate(), which has the owner at
        // hand.
        m_ResourceInitComplete = true;
        Log::Info("Init resources complete.");
    });
}

void ProcedureCheckVersion::OnUpdate(ProcedureComponent& owner, float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    if (m_ResourceInitComplete) owner.ChangeState<ProcedurePreload>();
}

}  // namespace Tarvok
