#include <fmt/core.h>

#include "endure/Dice.h"
#include "endure/Playthrough.h"
#include "endure/RandomPlayer.h"
#include "endure/Trial.h"
#include "endure/Trials.h"
#include "engine/core/Clock.h"
#include "engine/platform/Application.h"
#include "framework/SettingComponent.h"
#include "game/features/tasks/SigninView.h"
#include "game/online/TimeUtils.h"
#include "game/player/FestivalEventData.h"
#include "game/player/GashaponData.h"
#include "game/player/PlayerService.h"
#include "game/player/SkinRetroData.h"
#include "game/player/TaskData.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/shell/UIFormId.h"

namespace Tarvok {
namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
constexpr int64_t kYear = 365 * kDay;
constexpr int kRounds = 3;
constexpr int kRoundFrames = 1500;
constexpr int kFormFrames = 300;
constexpr int kMovesInPlayOneIn = 4;
constexpr int kIdleFrames = 70 * 60;
// What the clock is moved by, either way.
constexpr int64_t kMoves[] = {kMinute, 10 * kMinute, kHour, 9 * kHour, kDay, 3 * kDay, 40 * kDay, kYear, 3 * kYear};
// Longer than every window, charge and day: the capsule machine's eight hours and the next day.
constexpr int64_t kEveryLength = kDay + 9 * kHour;
// The flying bonus of an earlier run is taken over two seconds into the next; a second more for the frames.
constexpr double kLongestBonus = PlayerService::kUfoIncomeSeconds + 3;
constexpr int kBonusDiamonds = 10;  // what the saucer asks, at least

int64_t DrawMove(Dice& dice) {
    return dice.Pick(kMoves) * (dice.OneIn(2) ? 1 : -1);
}

// The device's clock moved in play. The local server follows it; the game's server clock was asked once, at the start.
void MoveDeviceClock(int64_t seconds) {
    Clock::SetDate(Clock::UnixMilliseconds() / 1000 + seconds);
}

// A flying bonus lasts no longer in a run than its minute, and that only when it began in the run or in an earlier one
// that was closed on it.
class BonusWatch {
public:
    // The fault, or nothing.
    std::string Check() {
        const double now = Clock::Time();
        if (now < m_lastSeen) m_since.reset();  // a new run
        m_lastSeen = now;
        const bool isOn = GameEntry::Setting().GetBool(Constant::UI::UFOSkill) &&
                          PlayerService::Instance().GetBaseSkillProperty(SkillID::INCOME2) > 0;
        if (!isOn) {
            m_since.reset();
            return {};
        }
        if (!m_since) m_since = now;
        if (now - *m_since <= kLongestBonus) return {};
        return fmt::format("the flying bonus has been on for {:.0f} s of play", now - *m_since);
    }

private:
    double m_lastSeen = 0;
    std::optional<double> m_since;
};

bool HasHome() {
    return !GameEntry::Config().IsNoSynthesis;
}

// The bonus, when the saucer offers it, for diamonds.
void BuyFlyingBonus(Playthrough& game) {
    if (!HasHome() || !RandomPlayer::IsAtHome() || GameEntry::Setting().GetBool(Constant::UI::UFOSkill)) return;
    game.Drive().Open(static_cast<int>(UIFormId::UFOForm));
    if (!game.Drive().StepUntil([] { return CanPress("OnDiamondRewardClick"); }, kFormFrames)) return;
    PlayerService::Instance().AddDiamond(kBonusDiamonds);
    game.Drive().Tap(Playthrough::Shows("金币收益5倍") ? "OnDiamondRewardClick" : "OnCloseClick");
    Narrate(fmt::format("the flying bonus is {}", GameEntry::Setting().GetBool(Constant::UI::UFOSkill) ? "on" : "off"));
}

// What a player can take on a clock: the flying bonus, the capsule machine's free draw and advertisement draws, the
// sign-in and the festival wheel's charge. Records are used as the forms use them.
void TakeTimedThings(Playthrough& game, Dice& dice) {
    if (!TimeUtils::IsNetTime()) return;
    if (dice.OneIn(2)) BuyFlyingBonus(game);
    const int64_t now = TimeUtils::CurrentNetTimeLong();
    GashaponData& machine = GashaponData::Instance();
    if (machine.HasFreeDraw()) machine.UseFreeDraw(now);
    for (int draws = dice.Range(0, GashaponData::kAdsPerWindow + 1); draws > 0 && machine.HasAdDraw(); --draws)
        machine.CountAdDraw();
    TaskData& tasks = TaskData::Instance();
    tasks.RefreshDay();
    if (!tasks.IsSignedToday()) tasks.Sign(CurrentSigninDay(tasks.signProgress, false), now);
    FestivalEventData& festival = FestivalEventData::Instance();
    festival.RefreshDay();
    festival.RefreshCanGasha();
    if (festival.GetGasha < festival.CanGasha) {
        festival.TakeCharge();
        festival.StartChargeClock(now);
    }
    game.Drive().Step();
}

// Reads each saved time as the game does, which takes one that lies ahead as now.
void ReadTimes() {
    GashaponData::Instance().HasFreeDraw();
    GashaponData::Instance().HasAdDraw();
    TaskData::Instance().RefreshDay();
    FestivalEventData::Instance().RefreshDay();
    FestivalEventData::Instance().RefreshCanGasha();
    SkinRetroData::Instance().RefreshDay();
}

// Once read, no saved time lies ahead of the clock.
void RequireNothingAhead(std::string_view when) {
    const int64_t now = TimeUtils::CurrentNetTimeLong();
    const FestivalEventData& festival = FestivalEventData::Instance();
    const std::pair<const char*, int64_t> times[] = {
        {"the capsule machine's window", GashaponData::Instance().timestamp},
        {"the capsule machine's free draw", GashaponData::Instance().diamondTimestamp},
        {"the sign-in", TaskData::Instance().signTimestamp},
        {"the daily tasks' day", TaskData::Instance().dailyDateTime},
        {"the festival wheel's charge clock", festival.IsRunning() ? festival.GashaTimeStamp : 0},
        {"the skin lottery's day", SkinRetroData::Instance().m_timestamp},
    };
    for (const auto& [what, time] : times)
        Require(time <= now, fmt::format("{}, {} s ahead {}", what, time - now, when));
}

// A whole length after the clock was put right, whatever was taken with it ahead is there again.
void RequireNothingBlocked() {
    Require(GashaponData::Instance().HasFreeDraw(), "the capsule machine's free draw stays taken");
    Require(GashaponData::Instance().HasAdDraw(), "the capsule machine's advertisements stay at their limit");
    TaskData& tasks = TaskData::Instance();
    tasks.RefreshDay();
    Require(!tasks.IsSignedToday(), "the sign-in stays taken");
    Require(std::ranges::none_of(tasks.dailys, &TaskData::Daily::got), "a daily task stays claimed");
}

// The device's clock moves, and the player waits at home long enough for a flying bonus bought with the clock ahead to
// show how long it lasts. Meanwhile the board pays as before. Gives the move.
int64_t IdleAfterMovingTheClock(Playthrough& game, Dice& dice) {
    const auto isEarning = [] { return RandomPlayer::IsAtHome() && PlayerService::Instance().CurrentGoldIncome() > 0; };
    const bool wasEarning = isEarning();
    const double gold = PlayerService::Instance().UserData().Gold;
    const int64_t move = DrawMove(dice);
    Narrate(fmt::format("the device's clock moves {} s, and the player waits", move));
    MoveDeviceClock(move);
    game.Drive().Step(kIdleFrames);
    if (wasEarning && isEarning())
        Require(PlayerService::Instance().UserData().Gold > gold, "the board earns nothing once the clock has moved");
    return move;
}

}  // namespace

void Trials::MoveClock(Dice& dice) {
    Playthrough game(dice, false);
    RandomPlayer player(game, dice);
    BonusWatch bonus;
    game.onSaved = [&bonus, &game] {
        if (game.IsOpen() && !Application::IsQuitting()) game.Note(bonus.Check());
    };
    // What the trial has moved the clock by since it was last put right. Random play also restarts later or earlier,
    // as days pass and the clock is put back, and that stays.
    int64_t moved = 0;
    player.mischief = [&] {
        if (!dice.OneIn(kMovesInPlayOneIn)) return;
        const int64_t move = DrawMove(dice);
        Narrate(fmt::format("the device's clock moves {} s in play", move));
        MoveDeviceClock(move);
        moved += move;
    };
    const auto restart = [&](int64_t seconds, std::string_view why) {
        Narrate(fmt::format("restarts {} s later: {}", seconds, why));
        game.Close();
        game.DrawNextClock(dice);
        game.Open(seconds);
        game.Start();
    };
    game.WatchTime(dice);
    game.Start();
    for (int round = 0; round < kRounds; ++round) {
        player.Play(kRoundFrames);
        const int64_t move = DrawMove(dice);
        moved += move;
        restart(move, "the clock is moved");
        TakeTimedThings(game, dice);
        player.Play(kRoundFrames / 2);
        TakeTimedThings(game, dice);
        restart(-std::exchange(moved, 0), "the clock is put right");
        if (!TimeUtils::IsNetTime()) continue;
        ReadTimes();
        RequireNothingAhead("once the clock is put right");
        const int64_t idleMove = IdleAfterMovingTheClock(game, dice);
        restart(kEveryLength - idleMove, "every window has passed");
        if (!TimeUtils::IsNetTime()) continue;
        RequireNothingBlocked();
        player.Play(kRoundFrames / 2);
    }
    player.ProveFree();
    game.Close();
}

}  // namespace Tarvok
