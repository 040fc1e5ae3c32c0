/*
 * Turns a press on the board into a move, merge, swap, recycling or choice of the user's ball. A
 * press selects the cell and requests a copy of its ball; the copy follows the pointer while the
 * original stays put. Trigger events keep m_targetCollider at what the copy touches, and the
 * release acts on it. Each press ends in WindUpPress, which resets the shared press state and
 * hides the copy unless ReleaseDragCopy has passed it to a cell.
 */
#include <utility>

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "framework/EventComponent.h"
#include "framework/entity/EntityComponent.h"
#include "game/common/UiManager.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/framework_layer/UIData.h"
#include "game/merge/GuideForm.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/board/UIBallEntity.h"
#include "game/merge/board/UICellEntity.h"
#include "game/merge/home/HomeLayer.h"
#include "game/player/CommonDao.h"
#include "game/player/PlayerService.h"
#include "game/player/TaskManager.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

using RecyclingStatus = HomeLayer::RecyclingStatus;

constexpr const char* kCellTag = "GM_CellTag";
constexpr const char* kBinTag = "GM_DeleTag";
constexpr const char* kModelTag = "GM_3DBallTag";
constexpr int kGiftBalls = 4;

Vec2 WorldPoint(Vec2 screenPoint) {
    return GameEntry::UICamera()->ScreenToWorldPoint(Vec3(screenPoint, 0));
}

bool HasTag(const Collider2D* collider, const char* tag) {
    return collider && collider->GetNode()->Tag() == tag;
}

// Until the tutorial has reached its recycling step, a drop on the bin changes nothing and the
// ball stays in its cell.
bool CanRecycle() {
    return GuideForm::Progress() >= GuideStep::kRecycle;
}

// Needs equal ids, a level below the top one and a row for the next ball. Merge relies on that row
// when it reads the experience of the new ball.
bool CanMerge(const UIBallEntity& first, const UIBallEntity& second) {
    return first.BallId() == second.BallId() && first.BallInfo().Level < GameEntry::Config().BallCount &&
           CommonDao::Instance().GetBallInfo(first.BallId() + 1);
}

// Plays the sound of the player's current ball, not of the ball that is merged or recycled.
void PlayPlayBallSound(BallSoundSlot slot) {
    SoundExtension::PlayBallSound(PlayerService::Instance().GetCurrentBallId(), slot);
}

UICellEntity* CellAt(Vec2 worldPoint) {
    const Collider2D* collider = Collider2D::AtPoint(worldPoint);
    return collider ? collider->GetComponent<UICellEntity>() : nullptr;
}

}  // namespace

void SynthesisHelper::DoTouchBegan(Vec2 screenPoint) {
    WindUpPress();
    m_isTouchBall = true;
    // Stamped at the start as well, or CheckPressCutOff could end the press before its first move.
    m_touchFrame = Clock::FrameCount();
    m_seleCellEntity = CellAt(WorldPoint(screenPoint));
    // IsTouchSelected has to vouch for a ball, since the next step dereferences it. A cell that
    // fails the test stays selected, so that DoTouchEnded can play its sound.
    if (!m_seleCellEntity || !m_seleCellEntity->IsTouchSelected()) return;

    UIBallEntity& ball = *m_seleCellEntity->BallEntity();
    if (ball.BallData().IsValidState()) return BeginDrag(ball);
    // Opening a capsule is no drag. Without a selected cell, the release neither plays a cell
    // sound nor unchecks anything.
    m_seleCellEntity = nullptr;
    if (ball.BallData().Status == BallStatus::BS_CAPSULE2) return OpenGiftCapsule(ball);
    ball.ShowCapsule(false);
    SoundExtension::PlayUISound(UISoundId::Purchase);
}

void SynthesisHelper::OpenGiftCapsule(const UIBallEntity& capsule) {
    UIData data;
    data.IntValue = capsule.BallId();
    // The answer comes after the press is over, so the callback keeps ids instead of a reference.
    // If the capsule has gone by then, opening it is skipped.
    data.CallBack2 = [this, entityId = capsule.Id(), ballId = capsule.BallId()](const UserData& answer,
                                                                                const UserData&) {
        const int* number = UserDataAs<int>(answer);
        const CapsuleResult result{number ? *number : 0};
        // Any other answer leaves the capsule closed on the board.
        if (result != CapsuleResult::Taken && result != CapsuleResult::Watched) return;
        if (auto* ball = GameEntry::Entity().GetEntity<UIBallEntity>(entityId)) ball->ShowCapsule(false);
        if (result == CapsuleResult::Watched) AddMoreBall(ballId, BallStatus::BS_FREE, kGiftBalls);
    };
    UiManager::Instance().ShowCapsuleDialog(data);
}

void SynthesisHelper::BeginDrag(UIBallEntity& ball) {
    ball.SelectedStatus();
    // Kept in the home layer's coordinates, because the copy becomes its child, possibly some
    // frames later.
    m_tempPos = m_HomeLayer->GetNode()->InverseTransformPoint(ball.GetNode()->Position());
    // AddBall returns the id at once while the entity may still be loading. TakeDragCopy fetches
    // the entity by this id, and 0 stands for no copy.
    m_touchBallId = AddBall(ball.BallId(), BallStatus::BS_TMPE);
    CanSynthesizePrompts(ball.BallId());
}

// Puts the copy of this press on the pressed ball, if it has shown and is not in hand yet.
void SynthesisHelper::TakeDragCopy() {
    if (m_touchBallEntity) return;
    m_touchBallEntity = GameEntry::Entity().GetEntity<UIBallEntity>(m_touchBallId);
    if (!m_touchBallEntity) return;
    m_touchBallEntity->GetNode()->SetParent(m_HomeLayer->GetNode());
    m_touchBallEntity->ToTouchBegan(m_tempPos);
}

void SynthesisHelper::CanSynthesizePrompts(int ballId) const {
    for (UICellEntity* cell : Cells()) {
        const UIBallEntity* ball = cell->MergeableBall();
        // The pressed cell is left out, as its own ball always has the matching id.
        if (ball && ball->BallId() == ballId && cell != m_seleCellEntity) cell->CanSynthesizePrompts();
    }
}

void SynthesisHelper::CancelSynthesisPrompt() const {
    for (UICellEntity* cell : Cells()) cell->CancelSynthesisPrompt();
}

// Expects a world point, whereas DoTouchBegan and DoTouchEnded take screen points and convert
// them.
void SynthesisHelper::DoTouchMoved(Vec2 worldPoint) {
    m_touchFrame = Clock::FrameCount();
    if (m_touchBallEntity) m_touchBallEntity->ToTouchMoved(worldPoint);
}

void SynthesisHelper::OnTriggerEnter2D(Collider2D& other) {
    m_targetCollider = &other;
    if (HasTag(&other, kBinTag)) ShowOverBin(true);
}

void SynthesisHelper::OnTriggerStay2D(Collider2D& other) {
    // Sliding from one cell to the next, the copy may enter the second before it leaves the first,
    // and that exit clears the target. The stay event then sets it again.
    m_targetCollider = &other;
}

void SynthesisHelper::OnTriggerExit2D(Collider2D& other) {
    if (HasTag(&other, kBinTag)) ShowOverBin(false);
    m_targetCollider = nullptr;
}

void SynthesisHelper::ShowOverBin(bool isOver) const {
    m_HomeLayer->ChangeRecyclingImageStatus(isOver ? RecyclingStatus::Open : RecyclingStatus::Shut);
    if (m_touchBallEntity) m_touchBallEntity->ShowShrunk(isOver);
}

void SynthesisHelper::DoTouchEnded(Vec2 screenPoint) {
    const Vec2 point = WorldPoint(screenPoint);
    // A flick outruns the physics step, and even the copy's first frame. The ball lands where it is let go.
    TakeDragCopy();
    if (m_touchBallEntity) {
        m_touchBallEntity->ToTouchMoved(point);
        // Brings m_targetCollider up to date with the release point before it is read.
        m_touchBallEntity->RefreshContacts();
        if (m_targetCollider) Drop(*m_targetCollider);
    } else if (m_seleCellEntity && CellAt(point)) {
        SoundExtension::PlayUISound(CellSound(m_seleCellEntity->CellTag()));
    }
    // Comes after Drop, so that a copy which became a cell's ball is already out of its reach.
    // Without a target, the copy is hidden and the original remains where it was.
    WindUpPress();
}

// A drop on the 3D model only selects the ball for the user. It does not empty the pressed cell.
void SynthesisHelper::Drop(Collider2D& target) {
    if (HasTag(&target, kCellTag))
        DropOnCell(*target.GetComponent<UICellEntity>());
    else if (HasTag(&target, kBinTag) && CanRecycle())
        Recycle();
    else if (HasTag(&target, kModelTag))
        SetUserBall(m_touchBallEntity->BallId());
}

void SynthesisHelper::DropOnCell(UICellEntity& target) {
    if (target.IsFree()) return Move(target);
    const UIBallEntity* ball = target.MergeableBall();
    // The pressed cell has to be ruled out before CanMerge, because its ball would match its own
    // copy. Further on, ball 3 on ball 3 merges and ball 3 on ball 5 swaps; two balls of the top
    // level swap as well.
    if (!ball || &target == m_seleCellEntity)
        SoundExtension::PlayUISound(CellSound(m_seleCellEntity->CellTag()));
    else if (CanMerge(*m_touchBallEntity, *ball))
        Merge(target);
    else
        Swap(target);
}

void SynthesisHelper::Move(UICellEntity& target) {
    m_seleCellEntity->DeleBall(false);
    target.AddBall(ReleaseDragCopy());
}

// The merged ball is saved now and shows after the animation, so what it earns is given now too: a kill in between
// keeps both.
void SynthesisHelper::Merge(UICellEntity& target) {
    // Read first, since ReleaseDragCopy clears the pointer further down.
    const int newBallId = m_touchBallEntity->BallId() + 1;
    // The tutorial's merge step waits for this. While a step shows, the progress is one further.
    CloseGuide(GuideStep::kMerge + 1, false);
    m_seleCellEntity->DeleBall(true);
    PlayerService::Instance().SetBallLevel(newBallId);
    m_HomeLayer->CheckShopFreeMark();
    // The press is over when this runs, so the callback carries its own reference to the cell and
    // does not use the press state.
    target.SynthesisAction(newBallId, *ReleaseDragCopy(), [this, newBallId, cell = Ref(&target)] {
        PlayPlayBallSound(BallSoundSlot::Merge);
        AddBall(newBallId, BallStatus::BS_C, cell);
        CheckEmptyGridPlaceBall();
    });
    PlayerService::Instance().AddExperience(CommonDao::Instance().GetBallInfo(newBallId)->Experience);
    TaskManager::Count(this, TaskEventArgs{1, TaskType::Dovrin});
}

void SynthesisHelper::Swap(UICellEntity& target) {
    UIBallEntity& displaced = *target.BallEntity();
    // Measured before either ball is moved, in the coordinates of the cell that the displaced ball
    // goes to.
    const Vec3 startPoint = m_seleCellEntity->GetNode()->InverseTransformPoint(displaced.GetNode()->Position());
    target.ToEexchangeAction(*ReleaseDragCopy());
    m_seleCellEntity->ToEexchangeAction(displaced, startPoint);
}

void SynthesisHelper::Recycle() {
    PlayPlayBallSound(BallSoundSlot::Rubbish);
    PlayerService::Instance().AddGold(m_touchBallEntity->BallInfo().Recycle_Money);
    m_seleCellEntity->DeleBall(true);
    // Otherwise WindUpPress would run the trigger exit and replace the recycled picture with the
    // shut one. The copy is not released here, so WindUpPress hides it.
    m_targetCollider = nullptr;
    m_HomeLayer->ChangeRecyclingImageStatus(RecyclingStatus::Recycled);
    CheckEmptyGridPlaceBall();
}

// The copy lives on as a cell's ball.
UIBallEntity* SynthesisHelper::ReleaseDragCopy() {
    // The id has to go along with the pointer, because WindUpPress hides whatever copy the id
    // names.
    m_touchBallId = 0;
    return std::exchange(m_touchBallEntity, nullptr);
}

void SynthesisHelper::WindUpPress() {
    // The flag makes a second call do nothing, so Update, a new press and a board reload can all
    // call this freely.
    if (!std::exchange(m_isTouchBall, false)) return;
    CancelSynthesisPrompt();
    // Stands in for the exit event: it shuts the bin and undoes the shrinking, which needs the
    // copy still in hand.
    if (m_targetCollider) OnTriggerExit2D(*m_targetCollider);
    // By id, because a copy that is still loading must never show.
    if (m_touchBallId != 0) GameEntry::Entity().HideEntity(m_touchBallId);
    ReleaseDragCopy();
    if (m_seleCellEntity) std::exchange(m_seleCellEntity, nullptr)->UncheckStatus();
}

// The home screen stops handing the pointer over when a dialog opens or it closes, so no release will come.
void SynthesisHelper::CheckPressCutOff() {
    // One frame without a stamp is allowed. After a last stamp in frame 100 the press survives
    // frame 101 and ends in frame 102.
    if (Clock::FrameCount() > m_touchFrame + 1) WindUpPress();
}

}  // namespace Tarvok
