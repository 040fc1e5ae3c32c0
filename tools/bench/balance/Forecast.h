#pragma once

#include <cstdint>
#include <vector>

// What the tables mean for a player who watches no advertisement, calculated without playing a frame. The tables have
// to be loaded.
namespace Tarvok::Forecast {

inline constexpr int kSittingsPerDay = 3;
inline constexpr int kMinutesPerSitting = 10;  // on average
inline constexpr double kSecondsPerDay = 24 * 60 * 60;

struct Milestone {
    double seconds = 0;  // since the first start, time away included
    double playerLevel = 0;
    double incomeFactor = 0;  // of the cards bought
};
// By ball level from 1, up to the one asked for. Each figure is the mean of many players.
using Climb = std::vector<Milestone>;

// Without a break and without diamonds, as BoardPlayer plays.
Climb InOneSitting(int ballLevel);
// A few short sittings a day, with offline income. The diamonds of tasks, sign-in and level-ups go on cards.
Climb InDailyPlay(int ballLevel);

// Of the daily tasks that need no advertisement, and of an average day of the sign-in.
double DailyTaskDiamonds();
double SignInDiamonds();

}  // namespace Tarvok::Forecast
