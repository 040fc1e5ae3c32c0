#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/framework_layer/UGuiForm.h"
#include "game/merge/selection/SelectionRules.h"

namespace Tarvok {

class Image;
class Text;
struct DRBall;
struct Sprite;

// Picks the ball to play with, and unlocks skins, on three tabs of pages under the home screen's model.
// A tab may have any number of pages; the few page nodes of the template show them in turn, as a ring.
class TagSelectBallForm : public UGuiForm {
public:
    void Bind(Binder& binder) override;

    void OnTag(int tagId);
    // A ball that is not usable is only shown.
    void OnSelect(int ballId, bool usable);
    void OnClickClose();
    // Brings every item's mark and lock up to date.
    void RefreshItems() const;

    // The pager's pointer events.
    void OnPointerDown() { AutoMoving = false; }
    void OnBeginDrag() { AutoMoving = false; }
    void OnDrag();
    void OnPointerUp();
    void OnEndDrag() { OnPointerUp(); }

    // The balls of a page.
    static constexpr int StylePageBallNum = 6;

    // The owned ball that was chosen last.
    const DRBall* UserBall = nullptr;

protected:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;

private:
    static constexpr int kTagCount = 3;

    static int TypeMarkToTagId(int typeMark);
    void ResetCenter(const DRBall& ball);
    void ShowTag(int tagId);
    void ShowBall(const DRBall& ball, bool usable) const;

    void ResetPages();
    void OnPageChange(int page);
    void FillPage(int pageId, int pageIndex);
    void MoveItem(float dx);
    void RecordDrag();
    Routine Settle(int offset);

    int& PageIndex() { return CachePageIndex[ActiveTagId]; }
    // The node at that place of the ring, counted from its left end.
    int PageIdAt(int place) const;
    float PageX(int pageId) const { return BallPage[pageId]->LocalPosition().x; }

    std::vector<Ref<Node>> BallPage;
    std::vector<Ref<Image>> PageMarks;
    std::vector<Ref<Image>> Tags;
    Ref<Image> MainImage;
    Ref<Node> MainLock;  // over the preview of a ball not yet won
    Ref<Node> DragRect;  // where a page is swiped
    Ref<Text> BallName;
    Ref<Text> BallProfile;
    Ref<Text> SkillDescription;
    std::shared_ptr<Sprite> ActivePageMark, InactivePageMark;
    std::shared_ptr<Sprite> ActiveTag, InactiveTag;
    float RectWidth = 0;  // of one page

    std::array<std::vector<const DRBall*>, kTagCount> TypeBallDataArray;
    std::array<int, kTagCount> CachePageIndex{};
    int ActiveTagId = 0;
    int TotalPageNum = 0;
    int centerPageId = 0;
    int LeftPageId = 0;
    int LeftPageIndex = 0;  // the page of the tab that LeftPageId shows
    std::vector<SelectionRules::DragStep> LastMove;
    bool AutoMoving = false;
    RoutineHandle m_settling;
};

}  // namespace Tarvok
