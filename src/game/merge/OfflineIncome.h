#pragma once

// What the board earns while the game is away, closed or in the background. A time away is measured on the server's
// clock, in the first frame that has both the board's income and that time, and its gold is owed in the save in the
// frame that moves the stamp "play.offlineTime" past it. Only the server's time is ever stamped, so a run that never
// hears it leaves the stamp where it was, for the next run to measure. The offline dialog shows what is owed, which
// grows with each time away, and pays it. So a game that ends in any frame keeps the gold, and no time away is paid
// twice.
namespace Tarvok {

// Time away beyond this earns nothing more.
inline constexpr int kMostOfflineMinutes = 720;

// What the board earns in that time away, at a share of its rate that falls by the hour.
double OfflineGold(double goldPerSecond, int minutes);

namespace OfflineIncome {

// Time away has ended, at the start or on the return from the background, and is to be measured.
void Return();
// The game goes to the background or closes: it is stamped, and the next time away begins now.
void Leave();
// Measures each time away that has ended, once the board's income and the server's time can be read, and owes its
// gold. The first frame that can should, so that the frame saves it. Gives whether more is owed.
bool Measure();
// The game is seen running now. Only with the server's time, and not while a time away that has ended is still to be
// measured from the stamp.
void Stamp();
// The player's records are wiped: the time last seen goes with them, and the run stamps no other, so that the next
// start is a first start.
void Forget();

// The gold owed for time away, which the dialog pays.
double Owed();
// Pays that many times what is owed, and then owes nothing. Gives the gold it paid.
double Pay(int multiple);

}  // namespace OfflineIncome
}  // namespace Tarvok
