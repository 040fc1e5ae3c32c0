#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace Tarvok {

class EnhancelScrollView;

// An item of a carousel. A click brings it to the centre.
class EnhanceItem final : public Component, public PointerHandler {
public:
    int scrollViewItemIndex = 0;

    void OnClickScrollViewItem();
    void UpdateScrollViewItems(float x, float y, float scale);

private:
    friend class EnhancelScrollView;

    void OnPointerClick(const PointerEvent&) override { OnClickScrollViewItem(); }

    Ref<EnhancelScrollView> m_carousel;
};

// A carousel. Its items stand `dFactor` apart on two curves, one for x and one for scale, and slide along them
// together. The middle item starts as the centre, at `horizontalTargetValue`; curves that loop make a ring.
class EnhancelScrollView final : public Component {
public:
    Curve scaleCurve;
    Curve positionCurve;
    float posCurveFactor = 500;
    float yPositionValue = 46;
    float dFactor = 0.2f;
    float duration = 0.2f;
    std::vector<Ref<EnhanceItem>> scrollViewItems;

    // The last one set up, or null.
    static EnhancelScrollView* GetInstance();

    EnhanceItem* CenterItem() const { return centerItem; }
    // Slides that item to the centre. Ignored during a slide.
    void SetHorizontalTargetItemIndex(int index);
    void OnBtnRightClick() { StepBy(1); }
    void OnBtnLeftClick() { StepBy(-1); }

    void Bind(Binder& binder) override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void StepBy(int places);
    float ShortestWay(float distance) const;
    void SortByScale() const;

    float horizontalTargetValue = 0.1f;
    float originHorizontalValue = 0.1f;
    float horizontalValue = 0;
    float currentDuration = 0;
    bool canChangeItem = true;
    Ref<EnhanceItem> centerItem;
    std::vector<float> dHorizontalValues;  // each item's place on the curves, from the middle item's
};

}  // namespace Tarvok
