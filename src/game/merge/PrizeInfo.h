#pragma once

#include <functional>
#include <string>

namespace Tarvok {

// What a prize is, and so what its id and count mean. The numbers are those of the tables.
enum class PrizeKind {
    Gold = 0,            // id: a PrizeIds value; count: gold, or seconds of income
    Diamonds = 1,        // count: diamonds
    ReviveProps = 2,     // count: props
    Skin = 3,            // id: the ball
    ShownBall = 4,       // id: the ball, which is only shown
    Boost = 5,           // id: a PrizeIds value; count: seconds
    Physical = 6,        // id: a PrizeIds value
    Pieces = 7,          // id: the slot of the piece list; count: pieces
    ExchangePieces = 8,  // count: draws; only in a list of prizes
};

namespace PrizeIds {
inline constexpr int kFixedGold = 0;
inline constexpr int kIncomeGold = 1;
inline constexpr int kSpeedUp = 0;
inline constexpr int kDoubleIncome = 1;
inline constexpr int kGiftCard = 100;
}  // namespace PrizeIds

// One prize for a reward pop-up, handed over by value. The pop-up grants it, unless it IsGranted.
struct PrizeInfo {
    PrizeKind PrizeType = PrizeKind::Gold;
    int PrizeId = 0;
    int PrizeCount = 1;
    // The pop-up writes its own headline for most kinds.
    std::string MainText{};
    std::string SubText{};
    // Granted as the pop-up opens; its button then only plays the fly-in.
    bool FastGet = false;
    // With FastGet: the giver has granted it already, in the frame that earned it, so the opening grants nothing.
    bool IsGranted = false;
    bool AdGetDouble = false;
    // After every real grant, with whether an advertisement earned it.
    std::function<void(bool)> OnGetFinish{};
    // The get button takes this caption and action in place of granting.
    bool OverrideGetButton = false;
    std::string OverrideGetText{};
    std::function<void()> OnOverrideGet{};
    bool CloseButton = false;
};

}  // namespace Tarvok
