#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/player/DataAccessManager.h"
#include "game/player/FestivalEventData.h"
#include "game/player/TaskData.h"
#include "game/player/TaskEventArgs.h"

// What a game owes across its runs, however late each learns the server's time. Each check gives what is wrong, or
// nothing, of the saves as they stand after a frame, or on the way to the background or out.
namespace Tarvok {

struct DRAchieve;
struct DRDailyTask;
struct DREventTask;

// The record as the save holds it now, which is what a game killed now would leave.
template <class Record>
Record Saved() {
    Record record;
    DataAccessManager::ReadStored(record.name(), record);
    record.OnAfterDeserialize();
    return record;
}

// Each time away is owed once, in the save that moves the stamp of the time last seen past it, at the board's rate.
// The stamp moves only with the server's time, and is never emptied, so that a run without the time leaves the time
// away to a later one. Times in the background while the server's time is awaited may be paid each on its own.
class TimeAwayWatch {
public:
    // A run has opened, from what it finds saved.
    void Begin();
    // The game is back from that many seconds in the background.
    void OnReturn(double seconds);
    std::string Check(bool isTimeKnown);

private:
    std::string m_stamp;  // as last checked
    double m_owed = 0;
    std::optional<double> m_rate;  // the board's, once it has been read
    // The least and the most that the board has earned since the time away began: a time away earns at the rate of
    // the board that the game left, or came back to.
    std::optional<std::pair<double, double>> m_rates;
    bool m_isPending = false;  // a time away has ended, and is not measured yet
    std::string m_stampAtReturn;
    double m_returnedAt = 0;              // in real seconds of the run
    std::vector<double> m_laterAbsences;  // in the background since then, each of which may be paid on its own
};

// What the player does in a run is counted once towards the daily tasks, the achievements and the festival's tasks,
// once the server's time is known, and never before, into the day that the time then says. The events that count are
// heard a frame after they are counted, so each frame's check holds the save of the frame before to them; and so
// that an event counted twice is not taken for two, the merges heard are held to those that the saved board shows.
class TaskWatch {
public:
    // Of the run that has just opened, from what it finds saved.
    void Begin();
    void OnCounted(const TaskEventArgs& event) { m_events.push_back(event); }
    // After each frame; `isDue` once the game has had the frames to count what it held.
    std::string Check(bool isTimeKnown, bool isDue);

private:
    struct Records {
        TaskData tasks;
        FestivalEventData festival;
    };
    // The days into which the run counts.
    struct Day {
        int64_t daily = 0;
        int32_t festival = -1;  // while the festival runs
        bool operator==(const Day&) const = default;
    };
    // Of each kind of event, the sum of the counts of its achievements, the count of its daily task and that of its
    // festival task of the day; -1 for one that does not add up.
    struct Counts {
        std::vector<int64_t> chains;
        std::vector<int64_t> dailies;
        std::vector<int64_t> festival;
    };
    struct Save {
        Records records;
        bool isTimeKnown = false;
        bool isDue = false;
        std::optional<int64_t> merges;  // that the board has shown in the run, while each save shows all
    };
    // The rows of the task tables that add up, looked up once a run.
    struct Rows {
        std::vector<std::vector<const DRAchieve*>> chains;            // of each kind of event
        std::vector<const DRDailyTask*> dailies;                      // of each kind, or null
        std::map<int32_t, std::vector<const DREventTask*>> festival;  // of each day
        const std::vector<const DREventTask*>& FestivalOf(int32_t day) const;
    };
    // The run's events counted so far onto what it began with, in the records of that day.
    struct Replay {
        Day day;
        Records records;
        std::map<int32_t, FestivalEventData::Task> festival;
        size_t events = 0;
    };
    void CountMerges();

    // Empty until the tables are loaded.
    const Rows& RowsNow();
    static Day DayOf(Records& records);
    Counts CountsOf(Records records, const Day& day);
    // What the run began with, in the records of that day.
    Records Begun(const Day& day) const;
    Counts Expected(const Day& day);
    std::string Compare(Save save);

    std::optional<Rows> m_rows;
    std::optional<Replay> m_replay;
    Records m_begun;
    std::optional<Save> m_last;
    std::vector<int> m_cells;  // the balls of the saved board
    std::optional<int64_t> m_merges;
    std::vector<TaskEventArgs> m_events;
    std::optional<Day> m_day;  // as the time said when it came
    bool m_isDailyDayChanged = false;
    bool m_isFestivalDayChanged = false;
};

}  // namespace Tarvok
