/*
 * Draws one ball of the board or the closed capsule in its place, plays its animations and times
 * its payouts. OnShow loads the ball's row and leaves the ball open with its collider off; the
 * cell that takes it then calls Settle and, for a capsule, ShowCapsule. A drag copy goes through
 * ToTouchBegan and ToTouchMoved instead, and with its collider on it passes its contacts to
 * SynthesisHelper. Ball and cell share the UIBallData, whose Status tells a capsule from an open
 * ball.
 */
#include "game/merge/board/UIBallEntity.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "engine/scene/NodeTweens.h"
#include "engine/ui/Image.h"
#include "game/common/MathUtils.h"
#include "game/common/UIUtils.h"
#include "game/framework_layer/EntityExtension.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/board/UICellEntity.h"
#include "game/online/TimeUtils.h"
#include "game/player/CommonDao.h"
#include "game/player/PlayerService.h"

namespace Tarvok {
namespace {

constexpr const char* kAtlas = "UIBallAtlas";
constexpr Color m_color1{1, 1, 1, 0.45f};  // while its copy is dragged
constexpr Color m_color2 = kWhite;
const Vec3 kInCell{0, 0, 1};
// Has the x and z of kInCell, so the fall has to change only y, from 150 to 0.
const Vec3 kCapsuleStart{0, 150, 1};
constexpr float kCapsuleFallSeconds = 0.5f;

}  // namespace

TARVOK_COMPONENT(UIBallEntity)

void UIBallEntity::Bind(Binder& binder) {
    Entity::Bind(binder);
    TARVOK_BIND(binder, m_ballIamge, m_capsuleImage, m_ShadowImage, m_CompoundEffect, m_fx_yindan, m_fx_zidan);
}

void UIBallEntity::OnInit(const UserData& userData) {
    Entity::OnInit(userData);
    m_collider = GetComponent<Collider2D>();
}

void UIBallEntity::OnShow(const UserData& userData) {
    Entity::OnShow(userData);
    m_ballData = DataAs<UIBallData>();
    // The row is dereferenced at once, so an id without one must not get here;
    // SynthesisHelper::AddBall turns such ids away.
    m_ballInfo = CommonDao::Instance().GetBallInfo(BallId());
    m_output = MathUtils::ScientificNotation(m_ballInfo->Output_Money);
    UIUtils::UpdateImageInAtlas(m_ballIamge.Get(), kAtlas, m_ballInfo->IconPath, true);
    m_collider->SetEnabled(false);
    // Even a capsule starts open here; ShowCapsule closes it once it is in its cell.
    SetClosed(false);
    ShowAddGold(false);
}

// ProfitTime counts seconds and the speed divides it: 5 at speed 2 gives 5000 / 2 = 2500 ms. A
// payout that is due stays due until ShowAddGold restarts the clock.
bool UIBallEntity::CheckTimeAddGold() const {
    const float speed = PlayerService::Instance().GetSkillProperty(SkillID::SPEED_UP);
    const double elapsed = static_cast<double>(GMTimeUtils::RunMilliseconds()) - m_ballData->AddTime2;
    return elapsed >= m_ballInfo->ProfitTime * 1000 / speed;
}

void UIBallEntity::ShowAddGold(bool isPlay) {
    m_ballData->AddTime2 = static_cast<double>(GMTimeUtils::RunMilliseconds());
    if (isPlay) CachedAnimation->Play("ui_ball_gold_output_start");
}

void UIBallEntity::Settle(UICellEntity& cell) {
    m_ballData->CellEntity = &cell;
    m_collider->SetEnabled(false);
    CachedAnimation->Stop();
    Node* node = GetNode();
    // A fall or swap still running would go on moving the ball after it is placed.
    Tween::KillAll(node);
    node->SetParent(cell.GetNode());
    node->SetLocalPosition(kInCell);
    node->SetLocalScale(Vec3(1));
}

void UIBallEntity::ShowLanding() {
    CachedAnimation->Play("ui_ball_land");
}

void UIBallEntity::ShowmCompoundEffect() {
    CachedAnimation->Play("ui_ball_born");
    m_CompoundEffect->Play();
}

void UIBallEntity::ShowCapsule(bool isShow) {
    SetClosed(isShow);
    if (m_ballData->CellEntity) m_ballData->CellEntity->SetText(!isShow);
    if (!isShow) {
        m_ballData->Status = BallStatus::BS_NONE;
        ShowmCompoundEffect();
        return;
    }
    // Settle must have run before this, as it kills tweens and puts the ball back in the middle.
    GetNode()->SetLocalPosition(kCapsuleStart);
    TweenLocalY(GetNode(), 0, kCapsuleFallSeconds).SetEase(Ease::OutBounce).OnComplete([this] { RestAnimation(); });
}

void UIBallEntity::SetClosed(bool isClosed) {
    const bool isGift = m_ballData->Status == BallStatus::BS_CAPSULE2;
    if (isClosed)
        UIUtils::UpdateImageInAtlas(m_capsuleImage.Get(), kAtlas, isGift ? "icon_ball_drop02" : "icon_ball_drop01",
                                    true);
    m_capsuleImage->SetActive(isClosed);
    m_fx_zidan->SetActive(isClosed && isGift);
    m_fx_yindan->SetActive(isClosed && !isGift);
    m_ballIamge->SetActive(!isClosed);
    m_ShadowImage->SetActive(!isClosed);
}

// The capsule may have been opened during its fall, so the status is tested again when the fall
// ends.
void UIBallEntity::RestAnimation() {
    if (!m_ballData->IsValidState()) CachedAnimation->Play("ui_ball_capsule");
}

void UIBallEntity::SelectedStatus() {
    m_ballIamge->SetColor(m_color1);
}

void UIBallEntity::UncheckStatus() {
    m_ballIamge->SetColor(m_color2);
}

void UIBallEntity::RemoveBall() {
    // OnShow sets no colour, so the dimming has to go before the entity is hidden.
    UncheckStatus();
    EntityExtension::HideEntity(this);
}

void UIBallEntity::ToTouchBegan(Vec3 point) {
    GetNode()->SetLocalPosition(point);
    // Switched on after the move, so that contacts are taken at the new place and not at the old
    // one.
    m_collider->SetEnabled(true);
    ShowShrunk(false);
}

void UIBallEntity::ShowShrunk(bool isShrunk) {
    CachedAnimation->Play(isShrunk ? "ui_ball_shrink" : "ui_ball_lift");
}

void UIBallEntity::ToTouchMoved(Vec2 point) {
    GetNode()->SetPosition(Vec3(point, 0));
}

void UIBallEntity::OnTriggerEnter2D(Collider2D& other) {
    SynthesisHelper::Instance().OnTriggerEnter2D(other);
}

void UIBallEntity::OnTriggerStay2D(Collider2D& other) {
    SynthesisHelper::Instance().OnTriggerStay2D(other);
}

void UIBallEntity::OnTriggerExit2D(Collider2D& other) {
    SynthesisHelper::Instance().OnTriggerExit2D(other);
}

int EntityExtension::ShowUIBall(std::shared_ptr<UIBallData> data, int priority) {
    return ShowEntity<UIBallEntity>("UIBallEntity", std::move(data), priority);
}

}  // namespace Tarvok
