#pragma once

#include <cstdint>
#include <vector>

#include "game/player/Amounts.h"
#include "game/player/Data.h"
#include "game/player/LiveEventState.h"

namespace Tarvok {

// The saved state of the seven-day festival. Its own operations save what they change.
class FestivalEventData : public Data<FestivalEventData> {
public:
    static constexpr int MaxGasha = 3;       // wheel charges in a day
    static constexpr int MaxNomalGasha = 1;  // unspent charges held at once
    static constexpr int EventDays = 7;
    static constexpr int kSecondsPerCharge = 21600;

    struct Daily {
        int32_t DayIndex = 0;
        bool SingIn = false;
        int32_t AdSign = 0;  // extra sign-ins by advertisement
        TARVOK_FIELDS(DayIndex, SingIn, AdSign)
    };

    struct Task {
        int32_t Id = 0;  // row of the EventTask table
        int32_t DayIndex = 0;
        int32_t Count = 0;
        bool Got = false;  // the goal is reached
        TARVOK_FIELDS(Id, DayIndex, Count, Got)
    };

    std::string_view name() const override { return "Event2019111"; }

    bool IsRunning() const { return EventState == LiveEventState::Running; }
    std::vector<Daily>& Dailies();
    std::vector<Task>& Tasks();
    // Null when there is no such day.
    Daily* GetDaily(int dayIndex);
    std::vector<Task*> GetTask(int dayIndex);
    // Fills whichever of the two lists is empty.
    void RefreshList();

    // Follows the calendar, once in a server day.
    void RefreshDay();
    // Clears the tasks and sign-ins of today and of the days to come.
    void ClearDebugData();
    // Grants the wheel charge that is due.
    void RefreshCanGasha();
    void MarkShown() {
        FirstShow = true;
        Save();
    }
    void TakeCharge() {
        ++GetGasha;
        Save();
    }
    // The next charge is counted from `now`, in server seconds.
    void StartChargeClock(int64_t now) {
        GashaTimeStamp = now;
        Save();
    }
    // The next charge is counted from now. Until the server's time is known the clock stands at its end, where the
    // time puts it back to the moment it was started; the next run puts a clock that it finds there at its own now.
    void StartChargeClock();
    // The caller saves with the rest of the sign-in.
    void AdSignDay(int dayIndex) {
        int32_t& count = GetDaily(dayIndex)->AdSign;
        count = SaturatingAdd(count, 1);
    }

    int32_t GetGasha = 0;   // charges taken today
    int32_t CanGasha = 0;   // charges granted today
    bool FirstShow = true;  // the form has been shown today
    int32_t DayIndex = -1;
    LiveEventState EventState = LiveEventState::NotStarted;
    int64_t GashaTimeStamp = 0;  // server seconds from which the next charge is counted
    TARVOK_FIELDS(GetGasha, CanGasha, FirstShow, DayIndex, EventState, m_timestamp, m_dailies, m_tasks, GashaTimeStamp)

    // Props of this run; not saved. Puzzle props wait on the tower's floors, a few at a time, and those picked up wait
    // for the prize pop-up to draw their pieces.
    int32_t ExistPuzzle() const { return m_existPuzzle; }
    void PlacePuzzle() { ++m_existPuzzle; }
    void PassPuzzle() { --m_existPuzzle; }
    void PickUpPuzzle() { ++GetPuzzleProp; }
    void PickUpExchangePiece() { ++GetExchangePieceProp; }
    void ForgetPuzzlesPickedUp() { GetPuzzleProp = 0; }
    void ForgetExchangePiecesPickedUp() { GetExchangePieceProp = 0; }

private:
    void BeginDay(int day);

    int64_t m_timestamp = 0;  // server seconds of the last day refresh
    std::vector<Daily> m_dailies;
    std::vector<Task> m_tasks;
    int32_t m_existPuzzle = 0;
    int32_t GetPuzzleProp = 0;
    int32_t GetExchangePieceProp = 0;
};

}  // namespace Tarvok
