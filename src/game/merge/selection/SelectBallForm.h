#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "game/framework_layer/UGuiForm.h"

namespace Tarvok {

class Button;
class Image;
class SelectBallForm;
class Text;
struct DRBall;
struct Material;

// One ball on the carousel.
class SelectBallItem : public Component {
public:
    void Bind(Binder& binder) override;

    void Init(int index, SelectBallForm* form);
    void ResetSelectMark() const;
    void OnDespawn() { OnClickBall = nullptr; }

    int Id = 0;
    Ref<Node> ScaleContent;

private:
    void Awake() override;

    Ref<Node> SelectMark;
    Ref<Node> MysteryMark;
    Ref<Image> BallImg;
    Ref<Button> BallButton;
    std::function<void()> OnClickBall;
};

// Picks the ball to play with from an endless carousel of the merge balls and the player's skins.
class SelectBallForm : public UGuiForm {
public:
    void Bind(Binder& binder) override;

    void OnSelect();
    void ClickBall(int idx);
    int IndexId2BallId(int index) const;

    // The drag area's pointer events.
    void OnPointerDown() { AutoMoving = false; }
    void OnBeginDrag() { AutoMoving = false; }
    void OnDrag();
    void OnPointerUp();
    void OnEndDrag() { OnPointerUp(); }

protected:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(const UserData& userData) override;

private:
    void ListBalls();
    void OnCenter(int centerIdx);
    void ResetSelectButton() const;

    SelectBallItem* SpawnItem(bool AtStart);
    void DespawnItem(SelectBallItem* item);
    void DespawnAll();
    void Place(bool atStart, float x, int index);
    void ResetCenter(int centerIdx);
    void MoveItem(float dx);
    void Recycle(SelectBallItem* item, bool toStart);

    // By a flick of that speed, and to the ball of that index.
    void StartToCenter(float speed);
    void StartToCenter(int targetIdx);
    void StartMove(int offset);
    Routine ToCenter(int TargetIdxOffset);

    int Wrap(int index) const;
    float Pitch() const { return static_cast<float>(Width + Padding); }
    float CenterX() const;

    int Width = 0;
    int Padding = 0;
    float AccelerationFactor = 0;  // how fast a flick slows, in units a second squared
    Ref<Node> content;
    Ref<Button> SelectButton;
    Ref<Image> SelectButtonImage;
    Ref<Text> SelectButtonOutline;
    std::shared_ptr<Material> GrayMaterial;
    Ref<Text> BallName;
    Ref<Text> BallProfile;

    std::vector<const DRBall*> BallDataArray;
    int TotalCount = 0;
    int CenterIdx = 0;
    int CurrentBallIndex = 0;
    int MinIdx = 0;  // of the leftmost item
    int MaxIdx = 0;
    std::deque<Ref<SelectBallItem>> ActiveItem;  // left to right
    std::deque<Ref<SelectBallItem>> InactiveItem;
    bool AutoMoving = false;
    RoutineHandle m_move;
};

}  // namespace Tarvok
