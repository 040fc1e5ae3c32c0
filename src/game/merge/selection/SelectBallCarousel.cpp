/*
 * Keeps a row of pooled ball items moving as an endless loop and brings a ball to rest in the
 * middle. Drags, flicks and clicks all end in MoveItem, which shifts the row, recycles items that
 * leave the area and reports a new middle ball through OnCenter. MinIdx and MaxIdx name the balls
 * at the two ends of ActiveItem and have to change together with it. AutoMoving marks a running
 * move, and clearing it makes the ToCenter routine end.
 */
#include "engine/core/Clock.h"
#include "engine/ui/EventSystem.h"
#include "game/merge/selection/SelectBallForm.h"
#include "game/merge/selection/SelectionRules.h"

namespace Tarvok {
namespace {

constexpr float kCentreScale = 1.5f;
constexpr float kGrowingDistance = 360;
constexpr float kMoveSeconds = 0.4f;

float XOf(const SelectBallItem* item) {
    return item->GetNode()->LocalPosition().x;
}

}  // namespace

int SelectBallForm::Wrap(int index) const {
    return SelectionRules::Wrap(index, TotalCount);
}

// A long step can carry the centred ball out of the area before another has come near enough to take its place.
float SelectBallForm::CenterX() const {
    // Counts from the leftmost item, so the centred ball needs no item of its own. With 10 balls,
    // MinIdx 8 and CenterIdx 1 give 3 pitches, not -7.
    return XOf(ActiveItem.front()) +
           Pitch() * static_cast<float>(SelectionRules::ShortestOffset(MinIdx, CenterIdx, TotalCount));
}

SelectBallItem* SelectBallForm::SpawnItem(bool AtStart) {
    SelectBallItem* item = InactiveItem.at(0);
    InactiveItem.pop_front();
    ActiveItem.emplace(AtStart ? ActiveItem.begin() : ActiveItem.end(), item);
    item->SetActive(true);
    return item;
}

void SelectBallForm::DespawnItem(SelectBallItem* item) {
    // Erases nothing when the item is not in the row, which lets OnInit fill the pool through this
    // method.
    std::erase(ActiveItem, item);
    InactiveItem.emplace_back(item);
    item->OnDespawn();
    item->SetActive(false);
}

void SelectBallForm::DespawnAll() {
    while (!ActiveItem.empty()) DespawnItem(ActiveItem.back());
}

// Adds the ball of that index at one end of the row.
void SelectBallForm::Place(bool atStart, float x, int index) {
    int& end = atStart ? MinIdx : MaxIdx;
    end = Wrap(index);
    SelectBallItem* item = SpawnItem(atStart);
    item->GetNode()->SetLocalPosition({x, 0, 0});
    item->Init(end, this);
}

void SelectBallForm::ResetCenter(int centerIdx) {
    DespawnAll();
    OnCenter(centerIdx);
    // Place(false, ...) sets only MaxIdx, so the left end is set by hand.
    MinIdx = centerIdx;
    Place(false, 0, centerIdx);
    const float edge = content->Size().x / 2;
    // Adds balls until the next one would begin at or past the edge. In an area 1000 wide, with
    // items 200 wide and a pitch of 220, the right side gets balls at 220 and 440.
    while (ActiveItem.back()->GetNode()->OffsetMin().x + Pitch() < edge)
        Place(false, XOf(ActiveItem.back()) + Pitch(), MaxIdx + 1);
    while (ActiveItem.front()->GetNode()->OffsetMax().x - Pitch() > -edge)
        Place(true, XOf(ActiveItem.front()) - Pitch(), MinIdx - 1);
    // Shifts nothing, but gives the new items their scale.
    MoveItem(0);
}

// Begins with the item that leads, so that one put back at the other end is moved later in the same walk.
void SelectBallForm::MoveItem(float dx) {
    const bool rightwards = dx >= 0;
    const float edge = content->Size().x / 2;
    const int count = static_cast<int>(ActiveItem.size());
    for (int moved = 0; moved < count;) {
        const int position = rightwards ? count - 1 - moved : moved;
        SelectBallItem* item = ActiveItem[position];
        Node* node = item->GetNode();
        node->SetLocalPosition({XOf(item) + dx, 0, 0});
        if (rightwards ? node->OffsetMin().x > edge : node->OffsetMax().x < -edge) {
            // Recycling leaves the count as it was and brings the next unmoved item to this same
            // position, so `moved` must not advance.
            Recycle(item, rightwards);
            continue;
        }
        const float distance = std::abs(XOf(item));
        item->ScaleContent->SetLocalScale(Vec3(Lerp(kCentreScale, 1.0f, distance / kGrowingDistance)));
        const int index = Wrap(MinIdx + position);
        // With a Width of 200, a ball takes the centre once it is less than 100 from the middle.
        // Until then the former one keeps it.
        if (index != CenterIdx && 2 * distance < static_cast<float>(Width)) OnCenter(index);
        ++moved;
    }
}

void SelectBallForm::Recycle(SelectBallItem* item, bool toStart) {
    DespawnItem(item);
    if (toStart) {
        MaxIdx = Wrap(MaxIdx - 1);
        Place(true, XOf(ActiveItem.front()) - Pitch(), MinIdx - 1);
    } else {
        MinIdx = Wrap(MinIdx + 1);
        Place(false, XOf(ActiveItem.back()) + Pitch(), MaxIdx + 1);
    }
}

void SelectBallForm::OnDrag() {
    AutoMoving = false;
    MoveItem(EventSystem::Current().Event().delta.x);
}

void SelectBallForm::OnPointerUp() {
    if (AutoMoving || ActiveItem.empty()) return;
    const float seconds = Clock::DeltaTime();
    StartToCenter(seconds > 0 ? -EventSystem::Current().Event().delta.x / seconds : 0.0f);
}

void SelectBallForm::StartToCenter(float speed) {
    StartMove(SelectionRules::FlickOffset(speed, AccelerationFactor, CenterX(), Pitch()));
}

void SelectBallForm::StartToCenter(int targetIdx) {
    StartMove(SelectionRules::ShortestOffset(CenterIdx, targetIdx, TotalCount));
}

void SelectBallForm::StartMove(int offset) {
    m_move.Stop();
    // A routine stopped halfway leaves the flag set, and ToCenter returns without touching it when
    // there is no distance to go.
    AutoMoving = false;
    m_move = StartRoutine(ToCenter(offset));
}

// The speed falls evenly to nothing, and the last step lands exactly.
Routine SelectBallForm::ToCenter(int TargetIdxOffset) {
    // Where the target ball lies now, and so what is left to cover. The row moves the opposite
    // way.
    float distance = CenterX() + static_cast<float>(TargetIdxOffset) * Pitch();
    const float duration = TargetIdxOffset == 0 ? std::sqrt(std::abs(distance / AccelerationFactor)) : kMoveSeconds;
    if (duration == 0) co_return;

    AutoMoving = true;
    const int target = Wrap(CenterIdx + TargetIdxOffset);
    const double start = Clock::Time();
    // A speed that falls evenly to nothing averages half its start, hence the 2.
    const float startSpeed = -2 * distance / duration;
    for (float step = startSpeed; AutoMoving && distance * step <= 0; distance += step) {
        const float elapsed = static_cast<float>(Clock::Time() - start);
        const float frame = Clock::DeltaTime();
        // Uses the speed at the middle of the frame, which gives the exact distance for an even
        // slowdown.
        step = frame * startSpeed * (duration - elapsed + frame / 2) / duration;
        // With 10 left, a step of -4 is taken whole. With 3 left it would pass the target, so the
        // row moves by -3 and the sign change of `distance` ends the loop.
        MoveItem(step * (distance + step) < 0 ? step : -distance);
        co_await NextFrame();
    }
    // Removes the rounding left by the many small steps, unless another ball holds the centre.
    if (AutoMoving && CenterIdx == target) MoveItem(-CenterX());
    AutoMoving = false;
}

}  // namespace Tarvok
