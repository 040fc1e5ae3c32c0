#pragma once

#include <cstdint>
#include <string>

#include "endure/Network.h"

namespace Tarvok {

class Dice;

// The text of a settings file: some mix of the switches, the A/B values, the live events and having no server.
std::string DrawSettings(Dice& dice, bool mayLackServer);
// Unix seconds: an ordinary day, or one in or around the festival's week.
int64_t DrawDate(Dice& dice);

// A time server that refuses its first requests, answers late, now and then after the game has given up, or is down.
Network::TimeServer DrawLateClock(Dice& dice);

enum class Progress { New, MidGame, Late };
// Takes the running game's player past the tutorial and about that far.
void Advance(Progress progress, Dice& dice);

}  // namespace Tarvok
