#pragma once

#include <memory>

#include "engine/physics/Collider2D.h"
#include "game/framework_layer/Entity.h"
#include "game/merge/board/BallStatus.h"

namespace Tarvok {

class Image;
class ParticleSystem;
class UICellEntity;
struct DRBall;

// A ball of the merge board.
class UIBallData : public EntityData {
public:
    UIBallData(int entityId, int typeId, int ballId, Vec3 startPos) : EntityData(entityId, typeId), BallInfoId(ballId) {
        Position = startPos;
    }

    // A closed capsule neither pays nor merges.
    bool IsValidState() const { return Status != BallStatus::BS_CAPSULE && Status != BallStatus::BS_CAPSULE2; }

    int BallInfoId;
    double AddTime2 = 0;           // run milliseconds of its show or last payout
    Ref<UICellEntity> CellEntity;  // none while it follows the finger
    BallStatus Status = BallStatus::BS_NONE;
};

// Draws a ball of the board, or the capsule around it, and keeps its payout clock.
class UIBallEntity : public Entity, public TriggerListener2D {
public:
    void Bind(Binder& binder) override;
    UIBallData& BallData() const { return *m_ballData; }
    const DRBall& BallInfo() const { return *m_ballInfo; }
    int BallId() const { return m_ballData->BallInfoId; }
    // Gold per second, before skills.
    double Output() const { return m_output; }

    // Whether a payout is due.
    bool CheckTimeAddGold() const;
    // Restarts the payout clock.
    void ShowAddGold(bool isPlay);

    // Comes to rest in the middle of the cell.
    void Settle(UICellEntity& cell);
    void ShowLanding();
    void ShowmCompoundEffect();
    // True drops the closed capsule in; false opens it.
    void ShowCapsule(bool isShow);
    void RestAnimation();
    // Dimmed while its copy is dragged, and back to normal.
    void SelectedStatus();
    void UncheckStatus();
    void RemoveBall();

    // As the drag copy: it is lifted, and from then on reports what it touches.
    void ToTouchBegan(Vec3 point);
    void ToTouchMoved(Vec2 point);
    // Over the bin it makes itself small, so that the open lid is seen.
    void ShowShrunk(bool isShrunk);
    // Reports what it touches now, without waiting for the next physics step.
    void RefreshContacts() const { m_collider->ReportContacts(); }
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

protected:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;

private:
    void SetClosed(bool isClosed);

    Ref<Image> m_ballIamge;
    Ref<Image> m_capsuleImage;
    Ref<Image> m_ShadowImage;
    Ref<ParticleSystem> m_CompoundEffect;
    Ref<Node> m_fx_yindan;
    Ref<Node> m_fx_zidan;
    Ref<Collider2D> m_collider;
    const DRBall* m_ballInfo = nullptr;
    std::shared_ptr<UIBallData> m_ballData;
    double m_output = 0;
};

// Shows it by its row of the Entity table, in its group; see EntityExtension::ShowEntity.
namespace EntityExtension {
int ShowUIBall(std::shared_ptr<UIBallData> data, int priority = 0);
}  // namespace EntityExtension

}  // namespace Tarvok
