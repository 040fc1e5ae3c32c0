/*
 * Swipes through the pages of the active tab with a few page nodes used as a ring. LeftPageId and
 * LeftPageIndex say which node is leftmost and which page it shows, and the other nodes follow
 * from them. OnDrag moves the nodes with the pointer and records the steps; OnPointerUp turns
 * those into a page offset and starts Settle. Both move through MoveItem, which refills the nodes
 * and updates the page marks.
 */
#include "engine/core/Clock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/merge/selection/TagSelectBallForm.h"
#include "game/merge/selection/TagSelectBallItem.h"

namespace Tarvok {
namespace {

using SelectionRules::Wrap;

constexpr size_t kRememberedSteps = 5;
constexpr float kPageSeconds = 0.3f;

}  // namespace

int TagSelectBallForm::PageIdAt(int place) const {
    // With 3 nodes and LeftPageId 2, place 1 is node 0. Place -1 gives the rightmost node.
    return Wrap(LeftPageId + place, static_cast<int>(BallPage.size()));
}

void TagSelectBallForm::ResetPages() {
    AutoMoving = false;
    LeftPageId = centerPageId = 0;
    LeftPageIndex = PageIndex();
    // Rounds up, so 13 balls take (13 + 5) / 6 = 3 pages.
    TotalPageNum = (static_cast<int>(TypeBallDataArray[ActiveTagId].size()) + StylePageBallNum - 1) / StylePageBallNum;

    // Refers to the node and not to the vector's element, so it stays valid while PageMarks grows.
    // Marks are never removed, only hidden, and a single page shows none.
    const Node& firstMark = *PageMarks.front()->GetNode();
    while (std::ssize(PageMarks) < TotalPageNum)
        PageMarks.emplace_back(firstMark.Clone(firstMark.Parent())->GetComponent<Image>());
    for (int i = 0; i < std::ssize(PageMarks); ++i) PageMarks[i]->SetActive(i < TotalPageNum && TotalPageNum > 1);
    OnPageChange(PageIndex());

    for (size_t i = 0; i < BallPage.size(); ++i)
        BallPage[i]->SetLocalPosition({static_cast<float>(i) * RectWidth, 0, 0});
    // The other nodes start a full page width or more to the right, and MoveItem fills them as
    // they move.
    FillPage(0, PageIndex());
}

void TagSelectBallForm::OnPageChange(int page) {
    PageIndex() = page;
    for (int i = 0; i < std::ssize(PageMarks); ++i)
        PageMarks[i]->SetSprite(i == page ? ActivePageMark : InactivePageMark);
}

void TagSelectBallForm::FillPage(int pageId, int pageIndex) {
    const std::vector<const DRBall*>& balls = TypeBallDataArray[ActiveTagId];
    for (int i = 0; i < StylePageBallNum; ++i) {
        const int number = pageIndex * StylePageBallNum + i;
        Node* item = BallPage[pageId]->Child(i);
        // The last page may be partly empty: with 13 balls, page 2 shows ball 12 and hides its
        // other five items.
        item->SetActive(number < std::ssize(balls));
        if (item->IsActiveSelf()) item->GetComponent<TagSelectBallItem>()->Init(*balls[number], this);
    }
}

// Begins with the page that leads, so that one put back at the other end is moved later in the same walk.
void TagSelectBallForm::MoveItem(float dx) {
    const bool rightwards = dx >= 0;
    const int count = static_cast<int>(BallPage.size());
    for (int moved = 0; moved < count;) {
        const int place = rightwards ? count - 1 - moved : moved;
        const int pageId = PageIdAt(place);
        const float x = PageX(pageId) + dx;
        if (rightwards ? x > RectWidth : x < -RectWidth) {
            // Worked out before LeftPageId changes. With a width of 700, nodes at 0, 700 and 1400
            // moved by 50 first send two nodes round to -700 and -1400, then shift all three.
            const float farEnd = rightwards ? PageX(LeftPageId) - RectWidth : PageX(PageIdAt(count - 1)) + RectWidth;
            BallPage[pageId]->SetLocalPosition({farEnd, 0, 0});
            const int turn = rightwards ? -1 : 1;
            LeftPageId = PageIdAt(turn);
            LeftPageIndex = Wrap(LeftPageIndex + turn, TotalPageNum);
            continue;
        }
        BallPage[pageId]->SetLocalPosition({x, 0, 0});
        const int pageIndex = Wrap(LeftPageIndex + place, TotalPageNum);
        FillPage(pageId, pageIndex);
        // Less than half a width from the middle fits one node at most. At exactly half, the
        // former page stays current.
        if (std::abs(x) < RectWidth / 2) {
            centerPageId = pageId;
            if (pageIndex != PageIndex()) OnPageChange(pageIndex);
        }
        ++moved;
    }
}

void TagSelectBallForm::RecordDrag() {
    // A drag and a release in the same frame carry the same movement, which must count once.
    if (!LastMove.empty() && LastMove.back().frame == Clock::FrameCount()) return;
    LastMove.push_back({Clock::FrameCount(), EventSystem::Current().Event().delta.x});
    if (LastMove.size() > kRememberedSteps) LastMove.erase(LastMove.begin());
}

void TagSelectBallForm::OnDrag() {
    if (TotalPageNum < 2) return;
    RecordDrag();
    MoveItem(EventSystem::Current().Event().delta.x);
    AutoMoving = false;
}

void TagSelectBallForm::OnPointerUp() {
    if (TotalPageNum < 2 || AutoMoving) return;
    // After a pause the release stands alone in a later frame, so the older steps no longer count
    // towards a fling.
    RecordDrag();
    const int offset = SelectionRules::FlingOffset(LastMove);
    LastMove.clear();
    m_settling.Stop();
    m_settling = StartRoutine(Settle(offset));
}

Routine TagSelectBallForm::Settle(int offset) {
    AutoMoving = true;
    // At -200 with a width of 700, an offset of 1 leaves -500 to go and takes 500 / 700 of
    // kPageSeconds.
    const float distance = -PageX(centerPageId) - RectWidth * static_cast<float>(offset);
    const float duration = std::abs(distance) / RectWidth * kPageSeconds;
    const double end = Clock::Time() + duration;
    const int target = Wrap(PageIndex() + offset, TotalPageNum);
    float covered = 0;
    // With no distance the end is already reached, so the division by `duration` is never made
    // with 0.
    while (Clock::Time() < end && AutoMoving) {
        const float left = static_cast<float>(end - Clock::Time()) / duration;
        // Fast at first, then slowing: halfway through the time, 1 - 0.25 = 75 percent is covered.
        const float reached = distance * (1 - left * left);
        MoveItem(reached - covered);
        covered = reached;
        co_await NextFrame();
    }
    // The last frame rarely falls on the end time, so the remainder is made up here, provided the
    // target page holds the centre.
    if (AutoMoving && PageIndex() == target) MoveItem(-PageX(centerPageId));
    AutoMoving = false;
}

}  // namespace Tarvok
