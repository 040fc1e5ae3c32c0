#pragma once

// What the board earns while the game is away, closed or in the background. The time away is measured once the board's
// income can be read, and its gold is owed in the save in the frame that moves the stamp "play.offlineTime" past it.
// The offline dialog shows what is owed, which grows with each time away, and pays it. So a game that ends in any frame
// keeps the gold, and no time away is paid twice.
namespace Tarvok {

// Time away beyond this earns nothing more.
inline constexpr int kMostOfflineMinutes = 720;

// What the board earns in that time away, at a share of its rate that falls by the hour.
double OfflineGold(double goldPerSecond, int minutes);

namespace OfflineIncome {

// Time away has ended, at the start or on the return from the background, and is to be measured.
void Return();
// Measures the time away that has ended, once the board's income can be read, and owes its gold. The first frame that
// can should, so that the frame saves it.
void Measure();
// The game is seen running now. Without server time the stamp is empty; it stays where it is while time away that
// has ended is not measured yet.
void Stamp();

// The gold owed for time away, which the dialog pays.
double Owed();
// Pays that many times what is owed, and then owes nothing. Gives the gold it paid.
double Pay(int multiple);

}  // namespace OfflineIncome
}  // namespace Tarvok
