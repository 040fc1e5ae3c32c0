/*
 * Simulates many players on a board that is only numbers, and averages when they reach each ball
 * level. MeanClimb builds one Board per seed and calls the given step until the level is reached;
 * the step is a single move or a whole sitting. Each move changes the balls or the gold and then
 * calls Pass, which advances the played time and pays the income for it. Prices, drops, rewards
 * and cards come from the data tables, and BoardRules supplies the offer and the drop choice.
 */
#include "bench/balance/Forecast.h"

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/common/MathUtils.h"
#include "game/merge/OfflineIncome.h"
#include "game/merge/board/BallStatus.h"
#include "game/merge/board/BoardRules.h"
#include "game/player/GMUserData.h"
#include "game/player/GridDataList.h"
#include "game/player/TaskEventArgs.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/BallRows.h"
#include "game/shell/rows/EconomyRows.h"
#include "game/shell/rows/TaskRows.h"

namespace Tarvok::Forecast {
namespace {

constexpr int kPlayers = 400;

constexpr double kCapsuleSeconds = kCapsuleMilliseconds / 1000;
constexpr double kGiftCapsuleSeconds = kGiftCapsuleMilliseconds / 1000;

// The player's pace.
constexpr double kTutorialSeconds = 22;
constexpr double kTapSeconds = 0.55;
constexpr double kDragSeconds = 1.2;
constexpr double kDialogSeconds = 2.5;
constexpr double kIdleSeconds = 2;
// A share of the average: sittings of 10 minutes run from 2 to 18.
constexpr float kSittingSpread = 0.8f;
constexpr double kBreakSeconds = 5 * 60 * 60;
constexpr float kBreakSpread = 4 * 60 * 60;
// What is left of the day: 86400 - 1800 - 36000 = 48600 seconds, or 13.5 hours. An average day
// therefore adds up to exactly 24 hours.
constexpr double kNightSeconds =
    kSecondsPerDay - kSittingsPerDay * kMinutesPerSitting * 60 - (kSittingsPerDay - 1) * kBreakSeconds;

template <class Row>
const DataTable<Row>& Table() {
    return *GameEntry::DataTable().GetDataTable<Row>();
}

// The place in the vector is the ball id, counted from 0, so ball level 1 is entry 0. The order of
// the DRBallShop rows decides it.
struct BallKind {
    double output, recycleGold, price, priceGrowth;
    int experience;
};

std::vector<BallKind> ReadBalls() {
    std::vector<BallKind> kinds;
    for (const DRBallShop* shop : Table<DRBallShop>().GetAllDataRows()) {
        const DRBall& ball = *Table<DRBall>().GetDataRow(shop->Id);
        kinds.push_back({MathUtils::ScientificNotation(ball.Output_Money),
                         MathUtils::ScientificNotation(ball.Recycle_Money),
                         MathUtils::ScientificNotation(shop->BaseBuyMoney), shop->BuyMoneyGrow, ball.Experience});
    }
    return kinds;
}

// One player's board, reduced to its numbers.
class Board {
public:
    Board(std::vector<BallKind> kinds, uint64_t seed) : m_kinds(std::move(kinds)), m_chance(seed) {
        m_cards = Table<DRShop>().GetAllDataRows();
        // Highest grade first, so that BuyCards can take the lowest from the back with pop_back.
        std::ranges::stable_sort(m_cards, std::greater(), &DRShop::ShopItemGrade);
        Add(0);
        Pass(kTutorialSeconds);
    }

    const Climb& Reached() const { return m_reached; }
    int BallLevel() const { return static_cast<int>(m_reached.size()); }

    // MakeRoom comes before OpenCapsule and Buy because neither of them checks for a free cell.
    void Move() {
        if (!Merge() && !MakeRoom() && !OpenCapsule() && !Buy()) Pass(kIdleSeconds);
    }

    // With the break that follows it.
    void PlaySitting(double dailyDiamonds) {
        const double length = kMinutesPerSitting * 60 * (1 + m_chance.Range(-kSittingSpread, kSittingSpread));
        // A move that has begun is finished, so a sitting can run a little past its end.
        for (const double end = m_played + length; m_played < end;) Move();
        // A player who starts with m_sitting at 2 ends the first day after one sitting, since 3 %
        // 3 is 0.
        const bool endsDay = ++m_sitting % kSittingsPerDay == 0;
        if (endsDay) m_diamonds += dailyDiamonds;
        BuyCards();
        const double away = (endsDay ? kNightSeconds : kBreakSeconds) + m_chance.Range(-kBreakSpread, kBreakSpread);
        // Kept apart from m_played, against which the capsules are timed, so none fall due during
        // a break.
        m_away += away;
        // Offline income is worked out from the balls alone, without the card factors, and stops
        // growing at kMostOfflineMinutes.
        m_gold += OfflineGold(m_income, std::min(Saturate<int>(away / 60), kMostOfflineMinutes));
    }

private:
    // The multiset is sorted, so equal balls are neighbours and the lowest pair is found first. If
    // that pair is already the last kind, nothing higher can be made and no other pair exists.
    bool Merge() {
        const auto pair = std::ranges::adjacent_find(m_balls);
        if (pair == m_balls.end() || *pair + 1 == std::ssize(m_kinds)) return false;
        const int made = *pair + 1;
        m_balls.erase(pair, std::next(pair, 2));
        Add(made);
        Pass(kDragSeconds);
        GainExperience(m_kinds[made].experience);
        // Ids count from 0 and levels from 1: at level 3 the balls are 0 to 2, so making ball 3 is
        // a new level.
        if (made < BallLevel()) return true;
        m_reached.push_back({m_played + m_away, static_cast<double>(m_playerLevel), m_speed * m_yield});
        // Has to follow the push_back, since the offer depends on BallLevel.
        ChooseOffer();
        Pass(kDialogSeconds);
        return true;
    }

    bool MakeRoom() {
        // The board gains one cell with each ball level until it has kMostCells.
        const int cells = std::min(GridDataList::kFewestCells + BallLevel() - 1, GridDataList::kMostCells);
        if (std::ssize(m_balls) < cells) return false;
        m_gold += m_kinds[*m_balls.begin()].recycleGold;
        m_balls.erase(m_balls.begin());
        Recount();
        Pass(kDragSeconds);
        return true;
    }

    // Each timer moves on from when it was due, not from now, so capsules that pile up are opened
    // one after another.
    bool OpenCapsule() {
        if (m_played < std::min(m_nextCapsule, m_nextGift)) return false;
        const bool isGift = m_nextGift < m_nextCapsule;
        (isGift ? m_nextGift : m_nextCapsule) += isGift ? kGiftCapsuleSeconds : kCapsuleSeconds;
        const DRDropInfo& drops = *Table<DRDropInfo>().GetDataRow(BallLevel() - 1);
        const auto draw = [this](int bound) { return m_chance.Range(0, bound); };
        // The table counts balls from 1, the board from 0.
        Add(drops.DropID[BoardRules::PickDrop(drops.Probability, draw).value()] - 1);
        Pass(2 * kTapSeconds + (isGift ? kDialogSeconds : 0));
        return true;
    }

    bool Buy() {
        BallKind& kind = m_kinds[m_offer];
        if (m_gold < kind.price) return false;
        m_gold -= kind.price;
        // Raises the price for this player only, as each Board has its own copy of the kinds. At a
        // growth of 1.1, a price of 100 becomes 110, then 121.
        kind.price *= kind.priceGrowth;
        Add(m_offer);
        ChooseOffer();
        Pass(kTapSeconds);
        return true;
    }

    void ChooseOffer() {
        // The rule may ask about ids below 0, which have no entry in m_kinds.
        const auto price = [this](int ballId) { return ballId < 0 ? 0 : m_kinds[ballId].price; };
        m_offer = std::max(BoardRules::QuickPurchaseBall(BallLevel(), price), 0);
    }

    void GainExperience(int points) {
        const DRPlayerLevelupInfo* next = Table<DRPlayerLevelupInfo>().GetDataRow(m_playerLevel + 1);
        // Past the last row no experience is gathered. Otherwise a level-up starts again from 0:
        // with 8 points and 10 needed, a gain of 5 leaves 0, not 3.
        if (!next || (m_experience += points) < next->TargerExp) return;
        m_experience = 0;
        ++m_playerLevel;
        m_gold += MathUtils::ScientificNotation(next->RewardGold);
        m_diamonds += next->RewardDiamond;
        Pass(kDialogSeconds);
    }

    // Buys strictly in order of grade and stops at the first card that is too dear. Additions of
    // one type add up, so two of 0.5 give a factor of 2; Pass then multiplies speed by yield.
    void BuyCards() {
        for (; !m_cards.empty(); m_cards.pop_back()) {
            const DRShop& card = *m_cards.back();
            const double price = MathUtils::ScientificNotation(card.Price);
            if (m_diamonds < price) return;
            m_diamonds -= price;
            (card.ShopItemType == DRShop::kSpeedCard ? m_speed : m_yield) += card.Addition;
        }
    }

    void Add(int ballId) {
        m_balls.insert(ballId);
        Recount();
    }

    // Summing afresh avoids the rounding residue that adding and subtracting single outputs would
    // build up.
    void Recount() {
        m_income = 0;
        for (const int ballId : m_balls) m_income += m_kinds[ballId].output;
    }

    // Pays at the present income, so a ball added before the call already earns during it.
    void Pass(double seconds) {
        m_played += seconds;
        m_gold += m_income * m_speed * m_yield * seconds;
    }

    std::vector<BallKind> m_kinds;       // with this player's prices
    std::vector<const DRShop*> m_cards;  // still to buy, the next one last
    RandomStream m_chance;
    Climb m_reached{{.incomeFactor = 1}};
    std::multiset<int> m_balls;
    // Draws from m_chance, which must therefore stay declared above it.
    int m_sitting = m_chance.Range(0, kSittingsPerDay);  // players begin at any time of day
    int m_offer = 0;
    int m_playerLevel = 0;
    int m_experience = 0;
    double m_gold = kStartingGold;
    double m_diamonds = 0;
    double m_income = 0;
    double m_speed = 1;
    double m_yield = 1;
    double m_played = 0;
    double m_away = 0;
    double m_nextCapsule = kCapsuleSeconds;
    double m_nextGift = kGiftCapsuleSeconds;
};

// The seeds are 0 to 399 on each call, so the same tables give the same means. The level asked for
// must not exceed the number of ball kinds, or the loop below would never end.
Climb MeanClimb(int ballLevel, const std::function<void(Board&)>& play) {
    const std::vector<BallKind> kinds = ReadBalls();
    Climb mean(ballLevel);
    for (int seed = 0; seed < kPlayers; ++seed) {
        Board board(kinds, seed);
        while (board.BallLevel() < ballLevel) play(board);
        for (int level = 0; level < ballLevel; ++level) {
            const Milestone& reached = board.Reached()[level];
            mean[level].seconds += reached.seconds / kPlayers;
            mean[level].playerLevel += reached.playerLevel / kPlayers;
            mean[level].incomeFactor += reached.incomeFactor / kPlayers;
        }
    }
    return mean;
}

}  // namespace

Climb InOneSitting(int ballLevel) {
    // No sitting ever ends here, so there is no time away, no offline gold and no card.
    return MeanClimb(ballLevel, &Board::Move);
}

Climb InDailyPlay(int ballLevel) {
    const double diamonds = DailyTaskDiamonds() + SignInDiamonds();
    return MeanClimb(ballLevel, [diamonds](Board& board) { board.PlaySitting(diamonds); });
}

double DailyTaskDiamonds() {
    double diamonds = 0;
    for (const DRDailyTask* task : Table<DRDailyTask>().GetAllDataRows())
        if (TaskType{task->TaskType} != TaskType::WatchAd) diamonds += task->RewardCount;
    return diamonds;
}

double SignInDiamonds() {
    double diamonds = 0;
    for (const DRSignin* day : Table<DRSignin>().GetAllDataRows()) diamonds += day->RewardCount;
    return diamonds / Table<DRSignin>().Count();
}

}  // namespace Tarvok::Forecast
