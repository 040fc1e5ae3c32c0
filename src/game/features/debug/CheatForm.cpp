/*
 * Lets a tester change the player's state by typed numbers or single buttons. The handlers that
 * take a number read it through ReadNumber, which shows a message and gives nothing on bad input,
 * so they change nothing then. The others act at once, and the one that deletes the player ends
 * the game.
 */
#include "game/features/debug/CheatForm.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Strings.h"
#include "engine/core/Timer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Saves.h"
#include "engine/ui/InputField.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/common/UiManager.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/OfflineIncome.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/home/HomeLayer.h"
#include "game/player/PieceData.h"
#include "game/player/PlayerService.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/BallRows.h"
#include "game/tower/road/RoadHelper.h"

namespace Tarvok {
namespace {

constexpr int kFirstStage = 1;
constexpr float kReopenHomeSeconds = 0.2f;
constexpr int kLockedCells = 8;
constexpr int kGrantedPieces = 100;

// Tells the tester when the input holds no finite number of that type, or one below `least`.
template <class T>
std::optional<T> ReadNumber(const InputField& input, T least = std::numeric_limits<T>::lowest()) {
    const std::optional<T> number = ParseNumber<T>(input.GetText());
    // The finite test keeps out infinity and NaN, which a floating-point amount could otherwise
    // carry into the balance.
    if (number && std::isfinite(*number) && *number >= least) return number;
    UiManager::Instance().ShowMsgForm("格式不正确");
    return std::nullopt;
}

}  // namespace

TARVOK_COMPONENT(CheatForm)

void CheatForm::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_BIND(binder, DiamondInput, GoldInput, ExpInput, BallInput, CurrentLevelInput);
    TARVOK_HANDLER(binder, OnGetDiamond);
    TARVOK_HANDLER(binder, OnGetGold);
    TARVOK_HANDLER(binder, OnGetExp);
    TARVOK_HANDLER(binder, OnGetBall);
    TARVOK_HANDLER(binder, OnSetCurrentLevel);
    TARVOK_HANDLER(binder, OnUnlock);
    TARVOK_HANDLER(binder, OnFinishEventTask);
    TARVOK_HANDLER(binder, OnDeletePlayerInfo);
    TARVOK_HANDLER(binder, OnReturn);
}

void CheatForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    // The limit is read here, once per initialisation; OnGetBall checks against it and OnUnlock
    // starts from it.
    BallLevelLimit = GameEntry::Config().BallCount;
}

// A negative amount takes away, but no more than there is.
void CheatForm::OnGetDiamond() {
    PlayerService& player = PlayerService::Instance();
    // With 30 diamonds, an input of -50 becomes -30 and leaves 0.
    if (const auto diamonds = ReadNumber<int64_t>(*DiamondInput))
        player.AddDiamond(std::max(*diamonds, -player.UserData().Diamond));
}

void CheatForm::OnGetGold() {
    PlayerService& player = PlayerService::Instance();
    if (const auto gold = ReadNumber<double>(*GoldInput)) player.AddGold(std::max(*gold, -player.UserData().Gold));
}

void CheatForm::OnGetExp() {
    if (const auto experience = ReadNumber<int32_t>(*ExpInput)) PlayerService::Instance().AddExperience(*experience);
}

void CheatForm::OnGetBall() {
    SynthesisHelper& board = SynthesisHelper::Instance();
    const auto level = ReadNumber<int32_t>(*BallInput);
    // The board is asked for room before the level is checked, so on a full board the range
    // message does not appear.
    if (!level || !board.CheckCellIsEmpty(true)) return;
    if (*level < 1 || *level > BallLevelLimit)
        return UiManager::Instance().ShowMsgForm(fmt::format("等级大于{}或小于1", BallLevelLimit));
    // The tester counts levels from 1 but the board is given one less: level 1 goes in as 0.
    board.AddBall(*level - 1, BallStatus::BS_NONE);
}

// The home screen shows the stage that it found when it opened.
void CheatForm::OnSetCurrentLevel() {
    const auto stage = ReadNumber<int32_t>(*CurrentLevelInput, kFirstStage);
    if (!stage) return;
    // The stage is set before the home screen is closed and opened again, so that the new screen
    // finds it.
    PlayerService::Instance().SetGameLevel(*stage, RoadHelper::Mode());
    if (UGuiForm* home = UIExtension::GetUIForm(UIFormId::HomeLayer)) home->Close(true);
    // This runs even when no home screen was open, so the tester ends up on one either way.
    Timer::After(this, kReopenHomeSeconds, [] { HomeLayer::ShowHomeLayer(); });
}

void CheatForm::OnUnlock() {
    PlayerService& player = PlayerService::Instance();
    GMUserData& user = player.UserData();
    // The owned skins are emptied first, and the loop then grants one for each row that has a type
    // mark.
    user.ExtraBallSkin.clear();
    user.BallLevel = BallLevelLimit;
    // Rows without a type mark only raise the ball level. It starts at the limit and ends at the
    // highest level among them, if that is greater.
    for (const DRBall* ball : GameEntry::DataTable().GetDataTable<DRBall>()->GetAllDataRows()) {
        if (ball->TypeMark != 0)
            player.GetSkin(ball->Id);
        else
            user.BallLevel = std::max(user.BallLevel, ball->Level);
    }
    player.SaveUserData();
    // One call is made for each of the eight cells, however many are already open.
    for (int cell = 0; cell < kLockedCells; ++cell) SynthesisHelper::Instance().OpenCell();
}

void CheatForm::OnFinishEventTask() {
    PieceData& pieces = PieceData::Instance();
    // Every count is overwritten, so a piece that had more than 100 drops to 100.
    std::ranges::fill(*pieces.GetCommonPieceList(PieceData::kLotteryPieces), kGrantedPieces);
    pieces.Save();
}

void CheatForm::OnDeletePlayerInfo() {
    // What the settings hold of the player goes too, in the one write that wipes the records, so that the next start
    // is a first start.
    OfflineIncome::Forget();
    PlayerService::Instance().ForgetUfoSkill();
    Saves::Current().WipePreferences();
    Application::Quit();
}

void CheatForm::OnReturn() {
    Close(true);
}

}  // namespace Tarvok
