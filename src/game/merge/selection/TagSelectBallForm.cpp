/*
 * Shows the balls sorted onto three tabs, with a large preview of the one last tapped. OnInit
 * sorts the table's rows by tab once, and OnOpen shows the ball in use and turns to its tab and
 * page. A tap on an item comes back through OnSelect, which previews the ball and, if it is
 * usable, makes it UserBall. The items take their marks from UserBall, so it has to be set before
 * pages are filled or refreshed.
 */
#include "game/merge/selection/TagSelectBallForm.h"

#include "engine/core/Timer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/common/StringUtils.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/merge/BallDisplay.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/selection/TagSelectBallItem.h"
#include "game/online/SDKComponent.h"
#include "game/player/PlayerService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/BallRows.h"

namespace Tarvok {
namespace {

enum Tag { kMergeTag, kSkinTag, kAdvertisementTag };

constexpr Color kActiveOutline{12 / 255.0f, 64 / 255.0f, 118 / 255.0f, 1};
constexpr Color kInactiveOutline{98 / 255.0f, 98 / 255.0f, 98 / 255.0f, 1};
constexpr float kHideSeconds = 0.35f;

// A locked advertisement ball stays recognisable in the preview, while other locked balls show as
// a silhouette.
Color PreviewTint(const DRBall& ball, bool usable) {
    if (usable) return kWhite;
    return ball.TypeMark == BallTypeMark::kAdvertisement ? BallDisplay::kDimmed : BallDisplay::kSilhouette;
}

}  // namespace

TARVOK_COMPONENT(TagSelectBallForm)

void TagSelectBallForm::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_BIND(binder, BallPage, PageMarks, Tags, MainImage, MainLock, DragRect, BallName, BallProfile,
                SkillDescription);
    TARVOK_HANDLER(binder, OnTag);
    TARVOK_HANDLER(binder, OnClickClose);
    TARVOK_HANDLER(binder, OnPointerDown);
    TARVOK_HANDLER(binder, OnBeginDrag);
    TARVOK_HANDLER(binder, OnDrag);
    TARVOK_HANDLER(binder, OnPointerUp);
    TARVOK_HANDLER(binder, OnEndDrag);
}

int TagSelectBallForm::TypeMarkToTagId(int typeMark) {
    if (typeMark == BallTypeMark::kMerge) return kMergeTag;
    // The skin tab takes every remaining kind, such as the balls sold for gold or diamonds.
    return typeMark == BallTypeMark::kAdvertisement ? kAdvertisementTag : kSkinTag;
}

void TagSelectBallForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    for (const DRBall* ball : GameEntry::DataTable().GetDataTable<DRBall>()->GetAllDataRows())
        TypeBallDataArray[TypeMarkToTagId(ball->TypeMark)].push_back(ball);
    RectWidth = DragRect->Size().x;
    // The template's first two marks, and likewise its first two tabs, serve as samples of the
    // active and inactive look. They are read here because ShowTag and OnPageChange overwrite
    // those sprites.
    ActivePageMark = PageMarks.at(0)->GetSprite();
    InactivePageMark = PageMarks.at(1)->GetSprite();
    ActiveTag = Tags.at(0)->GetSprite();
    InactiveTag = Tags.at(1)->GetSprite();
}

void TagSelectBallForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    CachePageIndex = {};
    // Must precede ResetCenter, because filling a page makes the items read UserBall.
    UserBall = &BallDisplay::Row(PlayerService::Instance().GetCurrentBallId());
    ShowBall(*UserBall, true);
    ResetCenter(*UserBall);
    // Items that still show the same ball from the last opening skip their set-up in Init, so
    // their marks and locks are renewed here.
    RefreshItems();
}

void TagSelectBallForm::ResetCenter(const DRBall& ball) {
    const int tagId = TypeMarkToTagId(ball.TypeMark);
    const std::vector<const DRBall*>& balls = TypeBallDataArray[tagId];
    // Compares addresses, so `ball` has to be the table's own row. The ball at position 14 is on
    // page 14 / 6 = 2.
    CachePageIndex[tagId] = static_cast<int>(std::ranges::find(balls, &ball) - balls.begin()) / StylePageBallNum;
    ShowTag(tagId);
}

void TagSelectBallForm::OnTag(int tagId) {
    // Showing the active tab again would lay out its pages anew and break off a swipe.
    if (tagId == ActiveTagId) return;
    SoundExtension::PlayUISound(UISoundId::Click);
    ShowTag(tagId);
}

void TagSelectBallForm::ShowTag(int tagId) {
    // Comes before ResetPages, which picks the balls and the remembered page by this tab. Each tab
    // keeps its page until the form is opened again.
    ActiveTagId = tagId;
    for (int i = 0; i < kTagCount; ++i) {
        Image* tab = Tags.at(i);
        tab->SetSprite(i == tagId ? ActiveTag : InactiveTag);
        for (Text* label : tab->GetNode()->GetComponentsInChildren<Text>())
            label->SetOutlineColor(i == tagId ? kActiveOutline : kInactiveOutline);
    }
    ResetPages();
}

void TagSelectBallForm::ShowBall(const DRBall& ball, bool usable) const {
    BallDisplay::ShowIcon(MainImage, ball);
    MainImage->SetColor(PreviewTint(ball, usable));
    MainLock->SetActive(!usable);
    BallName->SetText(ball.BallName);
    // For a locked ball the special description takes the place of the usual one.
    BallProfile->SetText(StringUtils::Wrap(usable ? ball.Describe : ball.SpecialDesc));
    SkillDescription->SetText(ball.SkillDescription);
}

void TagSelectBallForm::OnSelect(int ballId, bool usable) {
    const DRBall& ball = BallDisplay::Row(ballId);
    ShowBall(ball, usable);
    SoundExtension::PlayBallSound(ballId, BallSoundSlot::Newopenball);
    // A preview leaves UserBall alone, so the marks stay on the chosen ball and OnClickClose can
    // return to it.
    if (usable) {
        UserBall = &ball;
        GameEntry::SDK().OnEvent(BallChosenEvent(ball.Level, ball.TypeMark));
        RefreshItems();
    }
    SynthesisHelper::Instance().SetUserBall(ballId, false, usable);
}

void TagSelectBallForm::RefreshItems() const {
    // Also reaches items that have not been given a ball yet; both calls return early for those.
    for (TagSelectBallItem* item : GetNode()->GetComponentsInChildren<TagSelectBallItem>()) {
        item->ResetSelectMark();
        item->RefleshUsable();
    }
}

// A ball that was only previewed leaves the home screen with the form.
void TagSelectBallForm::OnClickClose() {
    SynthesisHelper::Instance().SetUserBall(UserBall->Id, false, true);
    // Takes no more input while the hide animation plays, so a second tap cannot start another
    // close.
    m_CanvasGroup->Interactable = false;
    PlayAnimator(GetNode(), "Hide");
    Timer::After(this, kHideSeconds, [this] {
        SynthesisHelper::Instance().ShowHomeLayerButton(true);
        Close(true);
    });
    SoundExtension::PlayUISound(UISoundId::Click);
}

}  // namespace Tarvok
