/*
 * Draws a prize, shows it and grants it, as the last step of a draw on the capsule machine. Reward
 * fetches the skins the player lacks once and hands the same list to the draw and to the grant, so
 * both judge by the same state. ShowPrize fills the page from the prize's row, and Grant then
 * replaces those texts where the real outcome is settled later, as with balls and skins.
 */
#include <cmath>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/common/StringUtils.h"
#include "game/features/NumberedIcons.h"
#include "game/features/Rewards.h"
#include "game/features/gashapon/GashaponForm.h"
#include "game/features/gashapon/GashaponView.h"
#include "game/merge/BallDisplay.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/player/PlayerService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/BallRows.h"
#include "game/shell/rows/EconomyRows.h"

namespace Tarvok {
namespace {

namespace Type = GashaponRewardType;

constexpr int kFewestBalls = 2;
constexpr int kMostBalls = 6;
// How far the balls of a prize are below the player's level.
constexpr int kMostLevelsBehind = 7;
constexpr int kFewestLevelsBehind = 5;
constexpr float kIncomeFactor = 2;
constexpr int kIncomeSeconds = 120;

std::vector<const DRWeightRandomItem*> UnownedSkins() {
    return GameEntry::DataTable().GetDataTable<DRWeightRandomItem>()->GetDataRows([](const DRWeightRandomItem& item) {
        return item.ItemType == WeightItemType::kSkin && !PlayerService::Instance().HasSkin(item.ItemId);
    });
}

// Compares with the factor that Grant sets, within a tolerance because the property is a float.
bool IsIncomeDoubled() {
    constexpr float kTolerance = 1e-5f;
    return std::abs(PlayerService::Instance().GetSkillProperty(SkillID::INCOME3) - kIncomeFactor) < kTolerance;
}

// A prize that would be of no use now is not drawn.
const DRGashapon& DrawPrize(bool isSkinLeft) {
    // A ruled-out prize gets weight 0 but stays in the list, so that the index drawn still fits
    // prizes. With weights 50, 30 and 20 and the last ruled out, the chances become 50 and 30 in
    // 80. An empty table makes at() throw.
    const std::vector<const DRGashapon*> prizes = GameEntry::DataTable().GetDataTable<DRGashapon>()->GetAllDataRows();
    return *prizes.at(GashaponView::Random(prizes, [isSkinLeft](const DRGashapon* prize) {
        if (prize->RewardType == Type::kDoubleIncome && IsIncomeDoubled()) return 0;
        return prize->RewardType == Type::kSkin && !isSkinLeft ? 0 : prize->Weight;
    }));
}

// Gives their number.
int GrantBalls() {
    // At player level 10 the balls are of levels 3 to 5. Up to level 6 both bounds are held at 1,
    // so each ball is of level 1.
    const int playerLevel = PlayerService::Instance().UserData().BallLevel;
    const int lowest = std::max(playerLevel - kMostLevelsBehind, 1);
    const int highest = std::max(playerLevel - kFewestLevelsBehind, 1);
    const int count = Random::Range(kFewestBalls, kMostBalls + 1);
    for (int ball = 0; ball < count; ++ball)
        SynthesisHelper::Instance().AddMoreBall(Random::Range(lowest, highest + 1) - 1, BallStatus::BS_FREE, 1);
    return count;
}

}  // namespace

void GashaponView::Reward() {
    // The timer, the quit handler and GrantOwedDraw all reach the prize through here, so the debt
    // is cleared in one place.
    OweDraw(false);
    mEntity->RewardRoot->SetActive(true);
    const Skins skins = UnownedSkins();
    mCurrent = &DrawPrize(!skins.empty());
    ShowPrize(*mCurrent);
    // The row with id 0 is shown like the others but grants nothing.
    if (mCurrent->Id != 0) Grant(*mCurrent, skins);
}

void GashaponView::ShowPrize(const DRGashapon& prize) {
    mEntity->infoText->SetText(prize.RewardInfo);
    mEntity->DetailText->SetText(prize.RewardDetail);
    if (prize.RewardType == Type::kDoubleIncome || prize.RewardType == Type::kSkin)
        mEntity->countText->SetText("");
    else
        ShowCount(prize.RewardCount);
    ShowNumberedIcon(*mEntity->IconRoot, prize.RewardType);
}

void GashaponView::ShowCount(int count) {
    mEntity->countText->SetText("x" + std::to_string(count));
}

void GashaponView::Grant(const DRGashapon& prize, const Skins& skins) {
    PlayerService& player = PlayerService::Instance();
    switch (prize.RewardType) {
        // The number of balls is drawn here, so it overwrites the row's count that ShowPrize has
        // put up.
        case Type::kBalls: return ShowCount(GrantBalls());
        case Type::kDoubleIncome: return player.SetSkillProperty(SkillID::INCOME3, kIncomeFactor, kIncomeSeconds);
        case Type::kDiamond: return Rewards::PayDiamonds(this, prize.RewardCount);
        case Type::kSkin: return GrantSkin(skins);
        case Type::kRevive: return player.SetResurgenceCount(prize.RewardCount);
        default: return;
    }
}

void GashaponView::GrantSkin(const Skins& skins) {
    // Random falls back to the last row when no prize has any weight, so a skin can come up even
    // with none left.
    if (skins.empty()) return;
    const int ballId = skins[Random(skins, &DRWeightRandomItem::Weight)]->ItemId;
    PlayerService::Instance().GetSkin(ballId);
    SynthesisHelper::Instance().SetUserBall(ballId);

    const DRBall& ball = BallDisplay::Row(ballId);
    Node* icon = mEntity->IconRoot->Require(std::to_string(Type::kSkin));
    BallDisplay::ShowIcon(icon->GetComponent<Image>(), ball, true);
    // The drawn skin's own name and description replace the prize row's general text.
    mEntity->infoText->SetText(ball.BallName);
    mEntity->DetailText->SetText(StringUtils::Wrap(ball.Describe));
}

}  // namespace Tarvok
