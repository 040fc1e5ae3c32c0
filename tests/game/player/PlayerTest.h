#pragma once

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drive/RecordingNativeLayer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/TemporaryFolder.h"
#include "framework/EventComponent.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/player/PlayerService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/UIFormId.h"

namespace Tarvok {

struct GMEventArgs;

// The player's services on a save folder, with no scene, against a scripted server. Only the Ball table is loaded.
// An error that is logged and not taken with TakeErrors fails the test.
class PlayerTest : public testing::Test, public Object {
protected:
    static constexpr int64_t kFirstDate = 1'700'020'800;  // noon on the server's clock
    static constexpr int64_t kDay = 86400;

    PlayerTest();
    ~PlayerTest() override;

    // Quits and begins a run at that date, on these saves or on others. Nothing is saved for the sake of quitting.
    void Restart(int64_t date = kFirstDate, const std::filesystem::path& home = {});
    const std::filesystem::path& Home() const { return m_home.Path(); }
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    void AwaitServerTime();

    static PlayerService& Player() { return PlayerService::Instance(); }

    // Cells are parted by '|'.
    template <class Row>
    static void AddTable(const std::vector<std::string>& rows) {
        AddTable(std::make_shared<DataTable<Row>>(), rows);
    }

    // Keeps every event of that class from now on.
    template <class Args>
    const std::vector<Args>& Collect() {
        const auto events = std::make_shared<std::vector<Args>>();
        GameEntry::Event().Subscribe<Args>(this, [events](const Args& args) { events->push_back(args); });
        return *events;
    }
    // These four are since last asked. A notification reads "100 UpdatGold".
    std::vector<std::string> TakeNotifications() { return std::exchange(m_notifications, {}); }
    std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(m_warnings, {}); }
    int TakeOpenings(UIFormId form);

    // The data that each command answers; one without an entry fails. The server clock answers unless it is down, or
    // refuses as many more requests as m_clockRefusals says.
    std::map<std::string, std::string> m_replies;
    bool m_isClockDown = false;
    int m_clockRefusals = 0;
    std::map<std::string, int> m_requestCounts;
    NativeRecord m_native;

private:
    class ScriptedServer;

    static void AddTable(std::shared_ptr<DataTableBase> table, const std::vector<std::string>& rows);
    void OnNotification(const GMEventArgs& args);

    TemporaryFolder m_home;
    std::vector<std::string> m_notifications;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_warnings;
    std::optional<Application> m_application;
};

}  // namespace Tarvok
