/*
 * Brings balls onto the board, queues those that find no cell, and changes the ball model on the
 * home screen. AddBall reserves a cell and asks for the entity; AddBallToView takes the shown
 * entity and hands it to the cell named in its data. The queue m_cacheBall holds ids as text and
 * is stored as a whole list, so ReadStoredValues must run before a ball is queued, or the stored
 * list would be replaced. SetUserBall and ShowUserBall split the model's request and its placing
 * in the same way.
 */
#include <memory>
#include <optional>

#include "engine/core/Strings.h"
#include "framework/EventComponent.h"
#include "framework/entity/EntityComponent.h"
#include "game/common/GMDebug.h"
#include "game/common/StringUtils.h"
#include "game/framework_layer/EntityExtension.h"
#include "game/merge/FlyEvents.h"
#include "game/merge/board/BoardRules.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/board/UI3DBallEntity.h"
#include "game/merge/board/UIBallEntity.h"
#include "game/merge/board/UICellEntity.h"
#include "game/merge/home/HomeLayer.h"
#include "game/player/CommonDao.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/PlayerService.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

constexpr const char* kCacheBallKey = "cacheBall";

}  // namespace

void SynthesisHelper::ReadStoredValues() {
    GMDictionaryData& stored = GMDictionaryData::Instance();
    m_tempBuyCount = stored.GetInt(Constant::DataKey::TempBuyCount, 0);
    m_cacheBall = ControlUtils::GetStrList(stored.GetValue(kCacheBallKey, ""));
}

int SynthesisHelper::AddBall(int ballId, BallStatus status, UICellEntity* cell) {
    if (!CommonDao::Instance().GetBallInfo(ballId)) {
        GMDebug::LogWarning("There is no ball {}.", ballId);
        return 0;
    }
    // The drag copy, BS_TMPE, goes without a cell, so a full board does not stop it.
    const bool needsCell = status != BallStatus::BS_TMPE;
    if (needsCell && !cell) cell = GetEmptyGrid(true);
    if (needsCell && !cell) {
        GMDebug::Log("No Cell");
        return 0;
    }
    const auto data = std::make_shared<UIBallData>(EntityExtension::GenerateSerialId(), BoardRules::kBallEntityType,
                                                   ballId, BoardRules::kOffScreen);
    data->Status = status;
    data->CellEntity = cell;
    // Reserved before the entity is asked for: IsFree is false from here on, so the cell is not
    // taken twice while the ball is on its way.
    if (cell) cell->Expect(data->Id(), ballId);
    const int entityId = EntityExtension::ShowUIBall(data);
    if (TipType == TipKind::QuickBuy && IsPlayingTip() && !CheckCellIsEmpty(false))
        m_HomeLayer->ResetTipTime(HomeLayer::kIdleTipSeconds);
    return entityId;
}

void SynthesisHelper::AddBallToView(UIBallEntity& ball) {
    UIBallData& data = ball.BallData();
    if (data.Status == BallStatus::BS_TMPE) return TakeDragCopy();
    if (!data.CellEntity) {
        GMDebug::Log("AddBallToView is null");
        data.CellEntity = GetEmptyGrid(true);
    }
    if (!data.CellEntity) {
        AddCacheBall(ball.BallId());
        return EntityExtension::HideEntity(&ball);
    }
    if (data.Status == BallStatus::BS_UP) {
        // Has to come before AddBall: it removes the old ball and wipes the stored id, which
        // AddBall then writes anew.
        data.CellEntity->ChangeBall(true);
        data.Status = BallStatus::BS_NONE;
    }
    // Settles the ball in its cell, so the position read below is no longer the off-screen start.
    data.CellEntity->AddBall(&ball);
    // The merge gave the experience; this only shows it.
    if (data.Status == BallStatus::BS_C) GameEntry::Event().Fire(this, FlyExpEventArgs(1, ball.GetNode()->Position()));
    if (data.Status == BallStatus::BS_C || data.Status == BallStatus::BS_FREE) ball.ShowmCompoundEffect();
    CheckLoaded();
}

// With 3 balls and room for 2, two are shown and the third is queued. The queue keeps only the id,
// so a queued ball later comes out as BS_NONE, whatever its status was.
void SynthesisHelper::AddMoreBall(int ballId, BallStatus status, int count) {
    for (int i = 0; i < count; ++i) {
        if (CheckCellIsEmpty(false))
            AddBall(ballId, status);
        else
            AddCacheBall(ballId);
    }
}

void SynthesisHelper::AddCacheBall(int ballId) {
    m_cacheBall.push_back(std::to_string(ballId));
    GMDictionaryData::Instance().SetList(kCacheBallKey, m_cacheBall);
}

void SynthesisHelper::CheckEmptyGridPlaceBall() {
    UICellEntity* cell = GetEmptyGrid(false);
    if (!cell || m_cacheBall.empty()) return;
    // Places at most one ball, since AddBall makes the cell no longer free. Entries that cannot be
    // used are dropped on the way: from "x", "7", "8", with 7 a known ball, "x" goes, 7 is placed
    // and "8" stays queued.
    while (cell->IsFree() && !m_cacheBall.empty()) {
        if (const std::optional<int> ballId = ParseNumber<int>(m_cacheBall.front()))
            AddBall(*ballId, BallStatus::BS_NONE, cell);
        m_cacheBall.erase(m_cacheBall.begin());
    }
    GMDictionaryData::Instance().SetList(kCacheBallKey, m_cacheBall);
}

void SynthesisHelper::RestBallAnimation() {
    WindUpPress();
    for (const UICellEntity* cell : Cells())
        if (UIBallEntity* ball = cell->BallEntity()) ball->RestAnimation();
}

void SynthesisHelper::SetUserBall(int ballId, bool IsInit, bool setCurrentBallId) {
    if (!IsInit && setCurrentBallId) PlayerService::Instance().SetCurrentBallId(ballId);
    if (!IsInit && ballId == m_display3DBallId) return;
    EntityExtension::ShowUIUserBall(std::make_shared<UI3DBallData>(EntityExtension::GenerateSerialId(), ballId, ballId,
                                                                   UI3DBallData::kHomeDisplay, 0));
    // Noted at the request and not when the model appears, so asking again for the same ball in
    // between shows no second model.
    m_display3DBallId = ballId;
}

void SynthesisHelper::ShowUserBall(const UI3DBallEntity& model) {
    if (m_UserBallEntityID != 0) GameEntry::Entity().HideEntity(m_UserBallEntityID);
    m_UserBallEntityID = model.Id();

    Node* turntable = m_HomeLayer->ComposeModel();
    turntable->SetLocalRotation(kNoRotation);
    // The row's scale goes on the turntable's parent, so the model itself keeps scale 1. Without a
    // row, the scale set for the previous model stays.
    if (const DRBall* row = CommonDao::Instance().GetBallInfo(model.BallId()))
        turntable->Parent()->SetLocalScale(Vec3(row->UScale));
    Node* node = model.GetNode();
    node->SetParent(turntable);
    node->SetLocalPosition(Vec3(0));
    node->SetLocalScale(Vec3(1));
    node->SetLocalRotation(kNoRotation);
}

}  // namespace Tarvok
