/*
 * Runs a carousel from a single moving value. Start gives each item a fixed offset, and Update
 * eases the value from origin to target, reads each item's position and scale off the curves at
 * value plus offset, and then restacks the items. A click or a button only moves the target and
 * locks further choices; Update lifts the lock when the slide is over. Items reach their carousel
 * through a pointer that Start sets.
 */
#include "game/common/widgets/EnhancelScrollView.h"

#include "engine/core/Clock.h"
#include "engine/core/Run.h"
#include "engine/scene/Binder.h"

namespace Tarvok {
namespace {

// Each carousel that wakes replaces the one before. The Ref lets GetInstance give null once that
// carousel is gone.
struct LastCarousel {
    Ref<EnhancelScrollView> instance;
};

}  // namespace

TARVOK_COMPONENT(EnhanceItem)
TARVOK_COMPONENT(EnhancelScrollView)

void EnhanceItem::OnClickScrollViewItem() {
    if (m_carousel) m_carousel->SetHorizontalTargetItemIndex(scrollViewItemIndex);
}

void EnhanceItem::UpdateScrollViewItems(float x, float y, float scale) {
    GetNode()->SetLocalPosition({x, y, 0});
    GetNode()->SetLocalScale({scale, scale, 1});
}

EnhancelScrollView* EnhancelScrollView::GetInstance() {
    return Run::Get<LastCarousel>().instance;
}

void EnhancelScrollView::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, scaleCurve, positionCurve, posCurveFactor, yPositionValue, dFactor, duration);
    TARVOK_BIND(binder, horizontalTargetValue, originHorizontalValue, scrollViewItems);
    TARVOK_HANDLER(binder, SetHorizontalTargetItemIndex);
    TARVOK_HANDLER(binder, OnBtnRightClick);
    TARVOK_HANDLER(binder, OnBtnLeftClick);
}

void EnhancelScrollView::Awake() {
    Run::Get<LastCarousel>().instance = this;
}

void EnhancelScrollView::Start() {
    const int count = static_cast<int>(scrollViewItems.size());
    const int middle = count / 2;
    for (int index = 0; index < count; ++index) {
        scrollViewItems[index]->scrollViewItemIndex = index;
        scrollViewItems[index]->m_carousel = this;
        // Five items 0.2 apart get 0.4, 0.2, 0, -0.2 and -0.4. With an even count the middle is
        // the later of the two central items.
        dHorizontalValues.push_back(dFactor * (middle - index));
    }
    if (count > 0) centerItem = scrollViewItems[middle];
}

void EnhancelScrollView::Update() {
    // The time stops at the duration, so the slide ends exactly on the target. A duration of zero
    // jumps there at once.
    currentDuration = std::min(currentDuration + Clock::DeltaTime(), duration);
    if (currentDuration >= duration) canChangeItem = true;
    horizontalValue = Lerp(originHorizontalValue, horizontalTargetValue, duration > 0 ? currentDuration / duration : 1);

    // Counts the offsets, not the items, as there are none before Start. The item list must not
    // shrink afterwards, or at() throws.
    for (size_t index = 0; index < dHorizontalValues.size(); ++index) {
        const float place = horizontalValue + dHorizontalValues[index];
        scrollViewItems.at(index)->UpdateScrollViewItems(positionCurve.Evaluate(place) * posCurveFactor, yPositionValue,
                                                         scaleCurve.Evaluate(place));
    }
    SortByScale();
}

void EnhancelScrollView::SetHorizontalTargetItemIndex(int index) {
    if (!canChangeItem || index < 0 || index >= std::ssize(dHorizontalValues)) return;
    const int centerIndex = centerItem->scrollViewItemIndex;
    if (index == centerIndex) return;

    canChangeItem = false;
    centerItem = scrollViewItems.at(index);
    // The target moves by the difference of the offsets, so the new item ends where the old centre
    // stood. From offset 0 to -0.2 the target rises by 0.2, and 0.2 - 0.2 is 0 again.
    horizontalTargetValue += ShortestWay(dHorizontalValues[centerIndex] - dHorizontalValues[index]);
    // The slide starts from the value last drawn, so nothing jumps.
    originHorizontalValue = horizontalValue;
    currentDuration = 0;
}

void EnhancelScrollView::StepBy(int places) {
    if (!centerItem) return;
    const int count = static_cast<int>(scrollViewItems.size());
    // Adding the count keeps a step left from going negative: of five items, one left of 0 is (0 -
    // 1 + 5) % 5 = 4.
    SetHorizontalTargetItemIndex((centerItem->scrollViewItemIndex + places + count) % count);
}

// On a looping curve, places a whole ring apart look the same, so the way is cut to at most half a
// ring. With a ring of 1, a distance of 0.8 becomes -0.2. Other curves have ends and need the full
// distance.
float EnhancelScrollView::ShortestWay(float distance) const {
    if (positionCurve.wrap != CurveWrap::Loop || positionCurve.keys.empty()) return distance;
    const float ring = positionCurve.keys.back().time - positionCurve.keys.front().time;
    return ring > 0 ? std::remainder(distance, ring) : distance;
}

// Larger items are drawn over smaller ones.
void EnhancelScrollView::SortByScale() const {
    std::vector<Node*> nodes;
    for (const Ref<EnhanceItem>& item : scrollViewItems) nodes.push_back(item->GetNode());
    // Sorted from small to large, each node in turn becomes the last sibling, so the largest ends
    // up last. The stable sort keeps items of equal scale from swapping places between frames.
    std::ranges::stable_sort(nodes, {}, [](const Node* node) { return node->LocalScale().x; });
    for (Node* node : nodes) node->SetAsLastSibling();
}

}  // namespace Tarvok
