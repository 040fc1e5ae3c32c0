/*
 * Logs the player in, fetches the server's copy of the data, lays it over the local stores and
 * sends the local stores back up. RequestUserLogin saves the id from the reply and goes on to
 * RequesFindUserData, whose answer OnDownload either refuses or merges. PlayOnMergedData then
 * brings caches, tutorial and listeners in line with the new data. Between a change of id and an
 * accepted download, m_confirmedUserId is set and blocks uploads.
 */
#include <utility>

#include "engine/platform/Preferences.h"
#include "game/common/GMDebug.h"
#include "game/common/GMNotification.h"
#include "game/online/CommandHandler.h"
#include "game/online/SDKComponent.h"
#include "game/online/UserInfoData.h"
#include "game/player/AllUserData.h"
#include "game/player/BoardSignals.h"
#include "game/player/PlayerService.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

constexpr int kTutorialDone = 100;
constexpr size_t kShortestUserId = 3;

void StoreLoginStatus(GMLoginStatus status) {
    GMDictionaryData::Instance().SetValue(Constant::DataKey::LoginStaus, static_cast<int>(status));
}

void AnnounceLogin(const Object* sender, const char* outcome) {
    GMNotification::Instance().Push(sender, Constant::Notification::EventId_SETTING, outcome);
}

// The stored index serves later reads of the preference, and the signal tells whoever is listening
// now.
void SkipTutorial() {
    Preferences().SetInt(Constant::DataKey::guideIndex, kTutorialDone);
    BoardSignals::Instance().TutorialSkipped.Emit(kTutorialDone);
}

}  // namespace

void PlayerService::RequestUserLogin(const UserInfoData& userInfoData) {
    m_userData.OpenId = userInfoData.openid.empty() ? GameEntry::Config().DebugUserID() : userInfoData.openid;
    m_userData.NickName = userInfoData.name;
    m_userData.Gender = userInfoData.gender;
    m_userData.IconUrl = userInfoData.iconurl;
    RequestUserLogin(userInfoData.type);
}

void PlayerService::RequestUserLogin(int type) {
    CommandHandler::Send(this, Commands::UserLogin, m_userData, [this, type](const NetStringValue* reply) {
        if (!reply || reply->value.empty()) return AnnounceLogin(this, Constant::Notification::LoginFial);
        // Remembers the id in use before the account changed, and has to run before the new id
        // overwrites it. If A becomes B and then C without an accepted download between, A stays
        // remembered. Until it is cleared, SendUpodataUserData sends nothing, which keeps A's
        // progress from being uploaded under another id.
        if (!m_userData.UserId.empty() && m_userData.UserId != reply->value && !m_confirmedUserId)
            m_confirmedUserId = m_userData.UserId;
        m_userData.UserId = reply->value;
        // A returning account downloads and uploads under the saved id and does not log in again.
        SaveUserData();
        m_loginStatus = type == kTouristLogin ? GMLoginStatus::GM_GUEST : GMLoginStatus::GM_DOUYIN;
        RequesFindUserData();
    });
}

void PlayerService::RequesFindUserData() {
    // This can run without a login in this session, when no login type has set the status. An
    // account the SDK already reports as logged in gets its status here.
    if (GameEntry::SDK().IsLoginStatus() && m_loginStatus == GMLoginStatus::None)
        m_loginStatus = GMLoginStatus::GM_DOUYIN;
    const auto onReply = [this](const AllUserData* reply) { OnDownload(reply); };
    CommandHandler::Send(this, Commands::UserData, onReply, m_userData.UserId);
}

void PlayerService::OnDownload(const AllUserData* reply) {
    // A missing reply yields no fault text, so the test below has to ask for both. Either way
    // nothing is merged, and a remembered id stays in place, so uploads remain blocked.
    const std::optional<std::string> fault = reply ? reply->FindFault() : std::nullopt;
    if (fault) GMDebug::LogWarning("The server's copy of the player's data is refused: {}", *fault);
    if (!reply || fault) {
        GMDebug::Log("get all user data fial");
        return AnnounceLogin(this, Constant::Notification::LoginFial);
    }
    // An accepted reply settles the new id, even when the server holds nothing for it, and allows
    // uploads again.
    if (std::exchange(m_confirmedUserId, std::nullopt)) SaveUserData();
    if (reply->dataType == AllUserData::kNothingHeld) {
        // With no copy on the server, the local data stays as it is and just the login status is
        // stored.
        StoreLoginStatus(m_loginStatus);
    } else {
        Merge(*reply);
        PlayOnMergedData();
    }
    GMNotification::Instance().Push(this, Constant::Notification::EventId_DataReady,
                                    Constant::Notification::HideLoading);
    AnnounceLogin(this, Constant::Notification::LoginStatus);
}

void PlayerService::Merge(const AllUserData& copy) {
    if (copy.mUserData) {
        // Held gains belong to the balance that is about to be replaced. If 100 of them were kept
        // while the copy brings 300 gold, ShownGold would give 200.
        DropHeldGains();
        m_userData.CopyUserData(*copy.mUserData);
        MendUserData();
        // The revive count is read from the key-value store, so the copied value is written there
        // too. With reset set, the call neither changes the record nor saves it, which is left to
        // the next line.
        SetResurgenceCount(m_userData.ResurgenceCount, true);
        SaveUserData();
    }
    // A store that the copy lacks keeps its local content.
    if (copy.mBallDataList) BallDataList::Instance().CopyData(*copy.mBallDataList);
    if (copy.mCardDataList) CardDataList::Instance().CopyData(*copy.mCardDataList);
    if (copy.mGridDataList) GridDataList::Instance().CopyData(*copy.mGridDataList);
    if (copy.mTaskData) TaskData::Instance().CopyData(*copy.mTaskData);
    if (copy.mDictionaryData) GMDictionaryData::Instance().CopyData(*copy.mDictionaryData);
    if (copy.mGashaponData) GashaponData::Instance().CopyData(*copy.mGashaponData);
}

void PlayerService::PlayOnMergedData() {
    // The cached row belongs to the level from before the merge, so it is fetched again before
    // anything asks for it.
    GetLevelupInfo(true);
    BoardSignals::Instance().DataMerged.Emit();
    StoreLoginStatus(m_loginStatus);
    resetSkillData();
    DropStrayUfoSkill();
    // One sign of progress is enough: a level above 0, or a stage or ball level above 1.
    if (m_userData.Level > 0 || m_userData.GameLevel > 1 || m_userData.BallLevel > 1) SkipTutorial();
    Notify(Constant::Notification::UpDataAllData);
}

bool PlayerService::IsCanUpData() const {
    // An id of one or two characters counts as none.
    return m_userData.UserId.size() >= kShortestUserId && GameEntry::SDK().IsLoginStatus();
}

void PlayerService::SendUpodataUserData(int type) {
    if (!IsCanUpData() || m_confirmedUserId) return;
    AllUserData copy;
    copy.dataType = type;
    // Another type sends the type alone, with no store filled in.
    if (type == AllUserData::kEveryStore) {
        copy.mUserData = m_userData;
        copy.mBallDataList = BallDataList::Instance();
        copy.mCardDataList = CardDataList::Instance();
        copy.mGridDataList = GridDataList::Instance();
        copy.mTaskData = TaskData::Instance();
        copy.mDictionaryData = GMDictionaryData::Instance();
        copy.mGashaponData = GashaponData::Instance();
    }
    CommandHandler::Send(this, Commands::UpdataUserData, copy, {}, m_userData.UserId);
}

}  // namespace Tarvok
