/*
 * Runs one slot of the board: reserves it, takes a ball in, gives it up, and plays merges and
 * swaps. Expect reserves the slot and stores the id, AddBall fills it through Hold, and DeleBall,
 * ChangeBall and CleanBall all go through RemoveBall. The held ball, IsEmpty and the stored id are
 * separate facts: a reserved slot has IsEmpty false while it holds no ball. A merge or swap starts
 * with EndAction, which clears what the one before it left behind.
 */
#include "game/merge/board/UICellEntity.h"

#include <string>
#include <utility>

#include "engine/scene/Binder.h"
#include "engine/scene/NodeTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/entity/EntityComponent.h"
#include "game/framework_layer/EntityExtension.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/board/UIBallEntity.h"
#include "game/player/GridDataList.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/BallRows.h"

namespace Tarvok {
namespace {

constexpr float kMergeSeconds = 0.3f;
constexpr float kMergeSpread = 170;
constexpr float kSwapPopSeconds = 0.2f;
constexpr float kSwapFlySeconds = 0.3f;
const Vec3 kSwapScale{1.5f, 1.5f, 1};
constexpr float kPulseSeconds = 0.2f;
const Vec3 kPulseScale{1.1f, 1.1f, 1};

}  // namespace

TARVOK_COMPONENT(UICellEntity)

void UICellEntity::Bind(Binder& binder) {
    Entity::Bind(binder);
    TARVOK_BIND(binder, m_bgImage, m_tipIamge, m_text, mCellTagText);
}

void UICellEntity::OnShow(const UserData& userData) {
    Entity::OnShow(userData);
    m_cellData = DataAs<UICellData>();
    mCellTagText->SetActive(false);
    CancelSynthesisPrompt();
    SetText(false);
}

void UICellEntity::InitData(int tag) {
    m_cellData->CellTag = tag;
    mCellTagText->SetActive(GameEntry::Config().IsDebugShowCellTag);
    mCellTagText->SetText(std::to_string(tag));
}

int UICellEntity::StoredBallId() const {
    const GridData* stored = GridDataList::Instance().GetGridData(CellTag());
    return stored ? stored->BallId : GridData::kNoBall;
}

// The stored id counts as well: a cell with tag 3 that shows nothing but has ball 12 stored is not
// free, so a new ball cannot overwrite the stored one.
bool UICellEntity::IsFree() const {
    return m_cellData->IsEmpty && CellTag() > 0 && StoredBallId() < 0;
}

bool UICellEntity::IsTouchSelected() const {
    return m_ballEntity && CellStatus == GMCellStatus::RS_NONE;
}

UIBallEntity* UICellEntity::OpenBall() const {
    return m_ballEntity && m_ballEntity->BallData().IsValidState() ? BallEntity() : nullptr;
}

UIBallEntity* UICellEntity::MergeableBall() const {
    return IsTouchSelected() ? OpenBall() : nullptr;
}

// Showing needs a held ball, as its level is read; hiding works on an empty cell too.
void UICellEntity::SetText(bool isShow) {
    Node* badge = m_text->GetNode()->Parent();
    badge->SetActive(isShow);
    if (!isShow) return;
    badge->SetAsLastSibling();
    m_text->SetText(std::to_string(m_ballEntity->BallInfo().Level));
}

void UICellEntity::Expect(int entityId, int ballId) {
    m_expectedEntity = entityId;
    m_cellData->IsEmpty = false;
    // After a merge the new id is already stored, so it is not written a second time.
    if (StoredBallId() != ballId) GridDataList::Instance().SetBallID(CellTag(), ballId, true);
}

void UICellEntity::AddBall(UIBallEntity* ball) {
    if (!ball) return;
    m_expectedEntity = 0;
    Hold(*ball, true);
    SynthesisHelper::Instance().RecountIncome();
    // Hold has put the ball in the middle, so only now can ShowCapsule move it up for the fall;
    // that call also hides the level label again.
    if (ball->BallData().IsValidState())
        ball->ShowLanding();
    else
        ball->ShowCapsule(true);
}

// Replaces the held ball without removing it, so the caller must have removed the old one or pass
// it on.
void UICellEntity::Hold(UIBallEntity& ball, bool isSave) {
    m_ballEntity = &ball;
    m_cellData->IsEmpty = false;
    m_cellData->BallEntity = ball.Id();
    GridDataList::Instance().SetBallID(CellTag(), ball.BallId(), isSave);
    ball.Settle(*this);
    SetText(true);
}

void UICellEntity::RemoveBall() {
    EndAction();
    SetText(false);
    if (!m_ballEntity) return;
    std::exchange(m_ballEntity, nullptr)->RemoveBall();
    m_cellData->BallEntity = 0;
    SynthesisHelper::Instance().RecountIncome();
}

void UICellEntity::ChangeBall(bool isSave) {
    RemoveBall();
    GridDataList::Instance().SetBallID(CellTag(), GridData::kNoBall, isSave);
}

void UICellEntity::DeleBall(bool isSave) {
    ChangeBall(isSave);
    m_cellData->IsEmpty = true;
}

void UICellEntity::CleanBall() {
    RemoveBall();
    if (IsExpecting()) GameEntry::Entity().HideEntity(std::exchange(m_expectedEntity, 0));
    m_cellData->IsEmpty = true;
}

void UICellEntity::SynthesisAction(int newBallId, UIBallEntity& dragged, std::function<void()> onComplete) {
    EndAction();
    // Stored before the animation, so that quitting during its 0.3 s keeps the new ball and not
    // the old one.
    GridDataList::Instance().SetBallID(CellTag(), newBallId, true);
    CellStatus = GMCellStatus::RS_TARGET;
    m_otherBallEntity = &dragged;
    m_ballEntity->Settle(*this);
    dragged.Settle(*this);
    Raise();
    SetText(true);
    m_action = Tween::Sequence(this)
                   .Append(TweenLocalX(m_ballEntity->GetNode(), kMergeSpread, kMergeSeconds))
                   .Join(TweenLocalX(dragged.GetNode(), -kMergeSpread, kMergeSeconds))
                   .OnComplete([this, onComplete = std::move(onComplete)] {
                       // Removes both balls, the dragged one through EndAction, before the
                       // callback can ask for the new one in this cell.
                       RemoveBall();
                       onComplete();
                   });
}

// The old ball stays shown, and the caller has to pass it to the source cell. The id is set here
// with isSave false, as the source's call comes second and passes true.
void UICellEntity::ToEexchangeAction(UIBallEntity& ball) {
    EndAction();
    CellStatus = GMCellStatus::RS_TARGET;
    Hold(ball, false);
    m_action = Tween::Sequence(this)
                   .Append(TweenScale(ball.GetNode(), kSwapScale, kSwapPopSeconds))
                   .Append(TweenScale(ball.GetNode(), Vec3(1), kSwapPopSeconds))
                   .OnComplete([this] { EndAction(); });
}

void UICellEntity::ToEexchangeAction(UIBallEntity& ball, Vec3 startPoint) {
    EndAction();
    // Only the entity is hidden: Hold replaces the field next, and there is no income recount
    // because a swap merely moves balls.
    m_ballEntity->RemoveBall();
    Hold(ball, true);
    Raise();
    Node* node = ball.GetNode();
    // Hold has settled the ball, so its position now is the end of the flight. The start has to be
    // set after that, or Settle would overwrite it.
    const Vec3 centre = node->LocalPosition();
    node->SetLocalPosition(startPoint);
    m_action = Tween::Sequence(this)
                   .Append(TweenLocalPosition(node, centre, kSwapFlySeconds))
                   .Join(TweenScale(node, kSwapScale, kSwapFlySeconds))
                   .OnComplete([this] {
                       EndAction();
                       m_ballEntity->GetNode()->SetLocalScale(Vec3(1));
                       m_ballEntity->ShowLanding();
                   });
}

// EndAction must have run since the last Raise, or the index kept here would be the raised one.
void UICellEntity::Raise() {
    m_siblingIndex = GetNode()->SiblingIndex();
    GetNode()->SetAsLastSibling();
}

// A ball can be picked up or merged into while it still flies in, so one action may cut another short.
void UICellEntity::EndAction() {
    m_action.Kill();
    CellStatus = GMCellStatus::RS_NONE;
    if (m_otherBallEntity) std::exchange(m_otherBallEntity, nullptr)->RemoveBall();
    if (m_siblingIndex) GetNode()->SetSiblingIndex(*std::exchange(m_siblingIndex, std::nullopt));
}

void UICellEntity::SelectedStatus() {
    CellStatus = GMCellStatus::RS_SELE;
    if (m_ballEntity) m_ballEntity->SelectedStatus();
}

// A press on a cell whose merge or swap still plays must not make it selectable.
void UICellEntity::UncheckStatus() {
    if (CellStatus == GMCellStatus::RS_SELE) CellStatus = GMCellStatus::RS_NONE;
    if (m_ballEntity) m_ballEntity->UncheckStatus();
}

void UICellEntity::CanSynthesizePrompts() {
    // Ends a running pulse first. With the scale set back to 1, the new pulse swings between 1 and
    // 1.1 and does not start from a half-grown frame.
    CancelSynthesisPrompt();
    Node* frame = m_tipIamge->GetNode();
    frame->SetActive(true);
    frame->SetLocalScale(Vec3(1));
    m_quence = TweenScale(frame, kPulseScale, kPulseSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void UICellEntity::CancelSynthesisPrompt() {
    m_quence.Kill();
    m_tipIamge->SetActive(false);
}

int EntityExtension::ShowUICell(std::shared_ptr<UICellData> data, int priority) {
    return ShowEntity<UICellEntity>("UICellEntity", std::move(data), priority);
}

}  // namespace Tarvok
