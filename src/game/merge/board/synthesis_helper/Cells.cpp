/*
 * Builds the board's cells as entities and keeps them in step with the stored grid list. Entities
 * show some time after they are asked for: ShowStoredCells requests one per stored cell, and each
 * success event runs ResPosition, which acts only once every requested cell exists. It then lays
 * the cells out, puts the stored balls back and lets CheckLoaded announce the board as ready. The
 * id list keeps the cells in order, so the entry at index n belongs to the cell with tag n + 1.
 */
#include <algorithm>
#include <memory>

#include "framework/entity/EntityComponent.h"
#include "game/common/GMDebug.h"
#include "game/common/GMNotification.h"
#include "game/common/UiManager.h"
#include "game/framework_layer/EntityExtension.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/merge/board/BoardRules.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/board/UI3DBallEntity.h"
#include "game/merge/board/UIBallEntity.h"
#include "game/merge/board/UICellEntity.h"
#include "game/merge/home/HomeLayer.h"
#include "game/player/GridDataList.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

constexpr int kCellLoadPriority = 3001;

UICellEntity* CellOf(int entityId) {
    return GameEntry::Entity().GetEntity<UICellEntity>(entityId);
}

}  // namespace

void SynthesisHelper::InitOriginalVisibleCell() {
    // Subscribing comes before the first request, so that no show result can arrive without a
    // handler.
    SubscribeEvent();
    m_isLoading = true;
    ShowStoredCells();
}

void SynthesisHelper::UpDataGridAndBall() {
    ReadStoredValues();
    if (!m_HomeLayer) return;
    // The press ends first, because it holds pointers to a cell and a ball copy that the steps
    // below clear or hide.
    WindUpPress();
    // If a free-ball dialog is open, its callback now finds no kept cell and hands the ball to
    // AddMoreBall instead of this cell.
    m_offerCell = nullptr;
    for (UICellEntity* cell : Cells()) cell->CleanBall();
    // Surplus cells go from the end, so the tags of the others stay valid. With 12 entities and 10
    // stored cells, tags 12 and 11 are hidden.
    while (std::ssize(m_cellEntityIDList) > GridDataList::Instance().GetCount()) {
        GameEntry::Entity().HideEntity(m_cellEntityIDList.back());
        m_cellEntityIDList.pop_back();
    }
    m_isLoading = true;
    ShowStoredCells();
    // Called directly, since no success event comes to trigger it when no new cell had to be
    // requested.
    ResPosition();
}

void SynthesisHelper::OpenCell() {
    if (GridDataList::Instance().OpenCell() && m_HomeLayer) ShowStoredCells();
}

// Asks for an entity for every stored cell that has none yet.
void SynthesisHelper::ShowStoredCells() {
    GridDataList& stored = GridDataList::Instance();
    // Starts behind the cells already requested, so repeated calls only add what is missing: with
    // 8 ids and 10 stored cells it asks for tags 9 and 10.
    for (int tag = static_cast<int>(m_cellEntityIDList.size()) + 1; tag <= stored.GetCount(); ++tag) {
        const auto data =
            std::make_shared<UICellData>(EntityExtension::GenerateSerialId(), BoardRules::kCellEntityType);
        // The cell waits out of sight until ResPosition gives it its place.
        data->Position = BoardRules::kOffScreen;
        m_cellEntityIDList.push_back(EntityExtension::ShowUICell(data, kCellLoadPriority));
        if (GridData* cell = stored.GetGridData(tag))
            cell->EntityID = data->Id();
        else
            GMDebug::LogError("grid data is null{}", tag);
    }
    SetCellLayout();
}

void SynthesisHelper::SetCellLayout() {
    // Counts requested cells, not shown ones. The difference from the size of Cells() is what
    // tells ResPosition and CheckLoaded that loading goes on.
    m_cellNum = static_cast<int>(m_cellEntityIDList.size());
    m_cellList = BoardRules::CellPositions(m_cellNum);
}

void SynthesisHelper::SubscribeEvent() {
    GMNotification::SubscribeNotification<ShowEntitySuccessEventArgs>(this, &SynthesisHelper::OnShowEntitySuccess);
    GMNotification::SubscribeNotification<ShowEntityFailureEventArgs>(this, &SynthesisHelper::OnShowEntityFailure);
}

void SynthesisHelper::UnsubscribeEvent() {
    GMNotification::UnsubscribeNotification<ShowEntitySuccessEventArgs>(this, &SynthesisHelper::OnShowEntitySuccess);
    GMNotification::UnsubscribeNotification<ShowEntityFailureEventArgs>(this, &SynthesisHelper::OnShowEntityFailure);
}

void SynthesisHelper::OnShowEntitySuccess(const ShowEntitySuccessEventArgs& args) {
    if (!GameEntry::Entity().HasEntity(args.EntityId)) return;
    if (args.As<UICellEntity>()) return ResPosition();
    if (auto* ball = args.As<UIBallEntity>()) return AddBallToView(*ball);
    const auto* model = args.As<UI3DBallEntity>();
    if (model && model->BallType() == UI3DBallData::kHomeDisplay) ShowUserBall(*model);
}

void SynthesisHelper::OnShowEntityFailure(const ShowEntityFailureEventArgs& args) {
    GMDebug::Log("OnShowEntityFailure {}: {}", args.EntityAssetName, args.ErrorMessage);
}

// Once every cell has shown: lays them out and puts back the stored balls that are not on the board.
void SynthesisHelper::ResPosition() {
    const std::vector<UICellEntity*> cells = Cells();
    // With 10 cells requested and 9 shown this returns, and the event of the tenth does the whole
    // layout.
    if (std::ssize(cells) < m_cellNum) return;
    Node* board = m_HomeLayer->CellParent();
    for (int index = 0; index < std::ssize(m_cellList); ++index) {
        Node* node = cells[index]->GetNode();
        if (node->Parent() != board) node->SetParent(board);
        node->SetLocalScale(Vec3(1));
        node->SetLocalPosition(Vec3(m_cellList[index], 1));
        cells[index]->InitData(index + 1);
        PutBackBall(*cells[index]);
    }
    CheckLoaded();
}

void SynthesisHelper::PutBackBall(UICellEntity& cell) {
    // A cell marked as not empty is passed over, which covers one reserved for a free-ball offer.
    // A negative stored id means there is nothing to put back.
    if (!cell.CellData().IsEmpty || cell.StoredBallId() < 0) return;
    // A stored id that names no ball would block its cell for good.
    if (AddBall(cell.StoredBallId(), BallStatus::BS_NONE, &cell) == 0) cell.DeleBall(true);
}

void SynthesisHelper::CheckLoaded() {
    if (!m_isLoading) return;
    const std::vector<UICellEntity*> cells = Cells();
    if (std::ssize(cells) == m_cellNum && std::ranges::none_of(cells, &UICellEntity::IsExpecting))
        InitBallDataFnished();
}

void SynthesisHelper::InitBallDataFnished() {
    // Cleared before the push, so later calls of CheckLoaded return early and the notification
    // goes out once per load.
    m_isLoading = false;
    GMNotification::Instance().Push(this, Constant::Notification::EventId_DataReady,
                                    Constant::Notification::HideLoading);
    m_isInitBallDataFnished = true;
}

std::vector<UICellEntity*> SynthesisHelper::Cells() const {
    std::vector<UICellEntity*> cells;
    cells.reserve(m_cellEntityIDList.size());
    // Ids whose entity has not shown yet are skipped, so the result can be shorter than the id
    // list but keeps its order.
    for (const int entityId : m_cellEntityIDList)
        if (UICellEntity* cell = CellOf(entityId)) cells.push_back(cell);
    return cells;
}

std::vector<UICellEntity*> SynthesisHelper::GetActiveUIBallEntity() const {
    std::vector<UICellEntity*> cells = Cells();
    // The result is cells, not balls: those not marked empty, including a reserved one whose ball
    // has yet to come.
    std::erase_if(cells, [](const UICellEntity* cell) { return cell->CellData().IsEmpty; });
    return cells;
}

// Gives the first free cell in tag order, or null when the board is full. The message and sound
// need both the flag and an active home screen.
UICellEntity* SynthesisHelper::GetEmptyGrid(bool isShowTip) const {
    for (UICellEntity* cell : Cells())
        if (cell->IsFree()) return cell;
    if (isShowTip && IsHomeActive()) {
        UiManager::Instance().ShowMsgForm("购买失败：空间不足");
        SoundExtension::PlayUISound(UISoundId::Refuse);
    }
    return nullptr;
}

}  // namespace Tarvok
