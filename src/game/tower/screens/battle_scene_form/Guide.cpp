/*
 * Shows the hint of the first stage and leads the player through endless play by cutting a hole in
 * a veil. RoadHelper holds the step: ShowEndlessGuide puts up its panel, EndlessGuideSight finds
 * the spot to look at, and ClickGuide moves on. FollowEndlessGuide keeps the hole on that spot
 * while the veil is up.
 */
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/GuideForm.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/tower/PropEntity.h"
#include "game/tower/road/RoadHelper.h"
#include "game/tower/screens/BattleSceneForm.h"
#include "game/tower/screens/Spotlight.h"

namespace Tarvok {
namespace {

constexpr int kAfterHomeSteps = GuideStep::kPlay + 1;

// The endless tutorial counts down.
constexpr int kBombStep = 2;
constexpr int kPropStep = 1;
constexpr float kBombHoleRadius = 100;
constexpr float kPropHoleRadius = 120;
constexpr int kFloorOfGuideProp = 1;

}  // namespace

void BattleSceneForm::ShowFirstStageGuide() const {
    if (GuideForm::Progress() > kAfterHomeSteps || RoadHelper::Mode() == GameMode::Time) return;
    // The test above lets this same value through, so the hint can come back until the progress
    // has gone further.
    GuideForm::SetProgress(kAfterHomeSteps);
    UIExtension::OpenUIForm(UIFormId::GuideForm, GuideViewData{GuideStep::kBlackPieces, false,
                                                               startText->GetNode()->Position(), startText->GetNode()});
}

void BattleSceneForm::ShowEndlessGuide() {
    const RoadHelper* road = RoadHelper::Instance();
    const int step = road ? road->EndlessGuideState() : 0;
    for (int panel = 0; panel < std::ssize(EndlessGuide); ++panel) EndlessGuide[panel]->SetActive(step == panel + 1);
    if (step <= 0) CloseNoticeHole();
    // The bomb's sight never comes back empty, so its value can be taken without a test.
    if (step == kBombStep) SetNoticeHole(EndlessGuideSight().value(), kBombHoleRadius);
}

std::optional<Vec3> BattleSceneForm::EndlessGuideSight() const {
    const RoadHelper* road = RoadHelper::Instance();
    const int step = road ? road->EndlessGuideState() : 0;
    // Bomb and prop are seen by different cameras; viewport coordinates let SetNoticeHole treat
    // them alike.
    if (step == kBombStep) return GameEntry::UICamera()->WorldToViewportPoint(BombImg->GetNode()->Position());
    const PropEntity* prop = step == kPropStep ? road->FirstPropOf(kFloorOfGuideProp) : nullptr;
    if (!prop) return std::nullopt;
    return GameEntry::MainCamera()->WorldToViewportPoint(prop->GetNode()->Position());
}

void BattleSceneForm::FollowEndlessGuide() {
    // SetNoticeHole switches the veil on, so a hidden one must be left alone here.
    if (!NoticeHole->GetNode()->Parent()->IsActiveSelf()) return;
    if (const std::optional<Vec3> sight = EndlessGuideSight()) SetNoticeHole(*sight, NoticeHole->Radius());
}

void BattleSceneForm::ClickGuide() {
    RoadHelper* road = RoadHelper::Instance();
    if (!road || road->EndlessGuideState() <= 0) return;
    road->TakeEndlessGuideStep();
    ShowEndlessGuide();

    PropEntity* prop = road->FirstPropOf(kFloorOfGuideProp);
    if (road->EndlessGuideState() == kPropStep) {
        if (const std::optional<Vec3> sight = EndlessGuideSight()) SetNoticeHole(*sight, kPropHoleRadius);
        return;
    }
    Preferences().SetInt(Constant::DataKey::EndlessGuide, 0);
    if (prop) prop->DoRotate();
}

void BattleSceneForm::SetNoticeHole(Vec3 ViewPos, float Radiu) {
    const Node& veil = *NoticeHole->GetNode();
    veil.Parent()->SetActive(true);
    // Viewport coordinates have their middle at 0.5, and the hole is placed from the middle of the
    // veil: on a veil 1000 wide, 0.75 becomes 250.
    NoticeHole->SetHole((Vec2(ViewPos) - 0.5f) * veil.Size(), Radiu);
}

void BattleSceneForm::CloseNoticeHole() {
    NoticeHole->GetNode()->Parent()->SetActive(false);
}

}  // namespace Tarvok
