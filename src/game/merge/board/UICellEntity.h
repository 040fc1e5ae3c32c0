#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Tween.h"
#include "game/framework_layer/Entity.h"

namespace Tarvok {

class Image;
class Text;
class UIBallEntity;

// A cell of the merge board.
class UICellData : public EntityData {
public:
    using EntityData::EntityData;

    int CellTag = 0;      // its place in board order, from 1; 0 until it is laid out
    bool IsEmpty = true;  // it holds no ball and none is on its way
    int BallEntity = 0;
};

// One slot of the board. It keeps its ball, its stored cell and the player's income in step.
class UICellEntity : public Entity {
public:
    enum class GMCellStatus {
        RS_NONE,
        RS_SELE,    // the source of a drag
        RS_TARGET,  // a merge or a swap plays on it
    };

    void Bind(Binder& binder) override;
    void InitData(int tag);
    UICellData& CellData() const { return *m_cellData; }
    int CellTag() const { return m_cellData->CellTag; }
    UIBallEntity* BallEntity() const { return m_ballEntity; }
    Image* BgIamge() const { return m_bgImage; }
    int StoredBallId() const;
    // Laid out and empty, with no stored ball waiting to be put back.
    bool IsFree() const;
    bool IsTouchSelected() const;
    // Its ball, if that is no closed capsule, whatever the ball is doing.
    UIBallEntity* OpenBall() const;
    // Its ball, if that can be pressed and is no closed capsule.
    UIBallEntity* MergeableBall() const;
    // The level label.
    void SetText(bool isShow);

    // Keeps the cell for a ball that has yet to show. The ball is saved at once, so that quitting cannot lose it.
    void Expect(int entityId, int ballId);
    bool IsExpecting() const { return m_expectedEntity != 0; }
    void AddBall(UIBallEntity* ball);
    // All three give up the ball. ChangeBall keeps the cell reserved, and CleanBall leaves the stored cell alone.
    void DeleBall(bool isSave);
    void ChangeBall(bool isSave);
    void CleanBall();

    // Parts the two balls and removes them. The cell stays reserved for the ball that `onComplete` asks for.
    void SynthesisAction(int newBallId, UIBallEntity& dragged, std::function<void()> onComplete);
    // The two sides of a swap: the target takes the dragged ball, then the source takes the target's old one.
    void ToEexchangeAction(UIBallEntity& ball);
    void ToEexchangeAction(UIBallEntity& ball, Vec3 startPoint);

    void SelectedStatus();
    void UncheckStatus();
    void CanSynthesizePrompts();
    void CancelSynthesisPrompt();

    GMCellStatus CellStatus = GMCellStatus::RS_NONE;

protected:
    void OnShow(const UserData& userData) override;

private:
    void Hold(UIBallEntity& ball, bool isSave);
    void RemoveBall();
    void Raise();
    void EndAction();

    Ref<Image> m_bgImage;
    Ref<Image> m_tipIamge;
    Ref<Text> m_text;
    Ref<Text> mCellTagText;
    std::shared_ptr<UICellData> m_cellData;
    Ref<UIBallEntity> m_ballEntity;
    Ref<UIBallEntity> m_otherBallEntity;  // the dragged ball of a merge
    int m_expectedEntity = 0;
    Tween m_action;                     // the merge or the swap
    std::optional<int> m_siblingIndex;  // where it goes back to while it is drawn above the others
    Tween m_quence;                     // the prompt's pulse
};

// Shows it by its row of the Entity table, in its group; see EntityExtension::ShowEntity.
namespace EntityExtension {
int ShowUICell(std::shared_ptr<UICellData> data, int priority = 0);
}  // namespace EntityExtension

}  // namespace Tarvok
