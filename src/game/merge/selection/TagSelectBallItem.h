#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Tarvok {

class Image;
class TagSelectBallForm;
class Text;
struct DRBall;

// One ball on a page of the tagged selection, with the button that unlocks it.
class TagSelectBallItem : public Component {
public:
    void Bind(Binder& binder) override;

    // False when it shows that ball already.
    bool Init(const DRBall& ball, TagSelectBallForm* form);
    void ResetSelectMark() const;
    void RefleshUsable();

    void onClick();
    void OnAdUnlock();
    void OnBuyUnlock();

private:
    static void Unlock(const DRBall& ball, Ref<TagSelectBallForm> form);

    Ref<Image> BallImg;
    Ref<Node> SelectMark;
    Ref<Node> MysteryMark;
    Ref<Text> m_caption;          // a lock's button covers it
    std::vector<Ref<Node>> Lock;  // advertisements, gold, diamonds
    std::vector<Ref<Text>> GetPrice;

    int Id = -1;
    Ref<TagSelectBallForm> Form;
    const DRBall* BallData = nullptr;
    bool Usable = false;
};

}  // namespace Tarvok
