/*
 * Shows one puzzle and turns its waiting pieces into uncovered places. Opening the form and
 * finishing an advertisement both lead to CheckPuzzle, which redraws the covers, places what
 * waits, updates the count and wins the skin once no cover is left. The progress lives in
 * PieceData, as a waiting count and a list of uncovered places, and the form edits both through
 * references. PlacePieces saves them together.
 */
#include "game/features/puzzle/PuzzleForm.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "framework/EventComponent.h"
#include "game/common/GMDebug.h"
#include "game/common/UIUtils.h"
#include "game/common/WeightRandomUtility.h"
#include "game/features/GreenButton.h"
#include "game/features/Prizes.h"
#include "game/features/festival/EventForm.h"
#include "game/features/puzzle/Puzzles.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/BallDisplay.h"
#include "game/online/SDKComponent.h"
#include "game/online/StatisticsManager.h"
#include "game/player/Amounts.h"
#include "game/player/HintEvents.h"
#include "game/player/PieceData.h"
#include "game/player/PlayerService.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

constexpr float kFadeSeconds = 0.6f;
constexpr float kCelebrationSeconds = 0.7f;

// Does nothing when GetUIForm finds no event form.
void RefreshFestivalMarks() {
    if (auto* festival = UIExtension::GetUIForm<EventForm>(UIFormId::EventForm)) festival->RedMarkCheck();
}

}  // namespace

TARVOK_COMPONENT(PuzzleForm)

void PuzzleForm::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_BIND(binder, PuzzleRoot, PuzzleItem, PuzzleImage, NewPuzzleEffect, GteBallEF, AdGetButton, CloseButton);
    TARVOK_BIND(binder, MainPuzzleImage);
    TARVOK_BIND(binder, PictureBall, PrizeIcon, CountText);
    TARVOK_HANDLER(binder, OnAdGet);
    TARVOK_HANDLER(binder, OnClickClose);
}

void PuzzleForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    const int* puzzleId = UserDataAs<int>(userData);
    PuzzleId = puzzleId ? *puzzleId : Puzzles::Current();
    // An unknown id must stop here, because Waiting() and ShowPicture() build on it without a
    // check of their own.
    if (!Puzzles::Exists(PuzzleId)) {
        GMDebug::LogError("There is no puzzle {}.", PuzzleId);
        return Close(true);
    }
    // OnGetBall switches this button off until its wait is over, so each opening begins by
    // switching it on.
    CloseButton->Interactable = true;
    ShowPicture();
    CheckPuzzle();
    if (AdGetButton->Interactable) StatisticsManager::TeaAdEvent(StatisticsManager::kAdButtonShow, AdPlace::Puzzle);
}

void PuzzleForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    UGuiForm::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    UIUtils::SetParticleOrder(GetNode(), GetNode(), 1);
}

void PuzzleForm::ShowPicture() {
    const int skin = Puzzles::SkinOf(PuzzleId);
    // The pictures are numbered from 1 and the puzzles from 0, so puzzle 0 shows
    // activity_qiupintu_1.
    UIUtils::UpdateImage(MainPuzzleImage.Get(), fmt::format("Activity/activity_qiupintu_{0}", PuzzleId + 1), true);
    UIUtils::UpdateImage(PictureBall.Get(), fmt::format("Balls/{}", skin));
    BallDisplay::ShowIcon(PrizeIcon.Get(), BallDisplay::Row(skin));
}

// Gives a reference into the stored list, so an assignment to Waiting() changes the player's data
// directly. It still needs a Save.
int32_t& PuzzleForm::Waiting() const {
    return PieceData::Instance().GetCommonPieceList(PieceData::kPuzzlePieces)->at(PuzzleId);
}

std::vector<int32_t>& PuzzleForm::Uncovered() const {
    return *PieceData::Instance().GetUniquePieceList(PuzzleId);
}

// With places 0 and 3 uncovered the weights begin 0, 1, 1, 0, 1, and CoveredCount gives 10. The
// weights also serve as the odds in PlacePieces, where each covered place is equally likely.
std::vector<int> PuzzleForm::CoverWeights() const {
    std::vector<int> weights;
    weights.reserve(Puzzles::kPieceCount);
    for (int place = 0; place < Puzzles::kPieceCount; ++place)
        weights.push_back(std::ranges::count(Uncovered(), place) > 0 ? 0 : 1);
    return weights;
}

int PuzzleForm::CoveredCount() const {
    return static_cast<int>(std::ranges::count(CoverWeights(), 1));
}

void PuzzleForm::CheckPuzzle() {
    const bool isWon = Puzzles::IsWon(PuzzleId);
    ShowCovers();
    // A won puzzle ignores the waiting count and lifts every cover that is left: with 9 places
    // uncovered it places 3. A count of zero skips PlacePieces, and with it the sound, the save
    // and the event.
    if (const int count = isWon ? CoveredCount() : Waiting(); count > 0) PlacePieces(count);

    // Counted again, since PlacePieces may have lifted covers since the first count.
    const int covered = CoveredCount();
    CountText->SetText(fmt::format("{}/{}", Puzzles::kPieceCount - covered, Puzzles::kPieceCount));
    ShowGreenButton(*AdGetButton, !isWon && covered > 0);
    // `isWon` was read before the pieces were placed, so only the pass that completes the picture
    // wins the skin. In that case the festival marks are refreshed by the callback in ShowSkin.
    if (covered == 0 && !isWon)
        WinSkin();
    else
        RefreshFestivalMarks();
}

// The skin is saved with the last piece. Its pop-up comes after the celebration, or at once for a piece that an
// advertisement brought after the puzzle was left.
void PuzzleForm::WinSkin() {
    PlayerService::Instance().GetSkin(Puzzles::SkinOf(PuzzleId));
    if (GetNode()->IsActive())
        StartRoutine(OnGetBall());
    else
        ShowSkin();
}

void PuzzleForm::ShowSkin() const {
    Prizes::Give(Prizes::Skin(Puzzles::SkinOf(PuzzleId)), RefreshFestivalMarks);
}

// Has to run before PlacePieces, as it ends running fades and makes the images opaque again. A
// cover lifted by PlacePieces only fades; its node stays active until the next call here hides it.
void PuzzleForm::ShowCovers() {
    const std::vector<int> weights = CoverWeights();
    for (int place = 0; place < Puzzles::kPieceCount; ++place) {
        NewPuzzleEffect.at(place)->Stop();
        PuzzleItem.at(place)->SetActive(weights[place] > 0);
        Tween::KillAll(PuzzleImage[place]->GetNode());
        PuzzleImage[place]->SetColor(kWhite);
    }
}

void PuzzleForm::PlacePieces(int count) {
    std::ranges::sort(Uncovered());
    for (int i = 0; i < count; ++i) {
        // The weights are built anew in each round, so a place taken a moment ago has weight 0 and
        // is not drawn twice.
        const int place = WeightRandomUtility::WeightRandom(CoverWeights());
        if (place < 0) {
            GMDebug::LogError("碎片数据错误");
            continue;
        }
        Uncovered().push_back(place);
        TweenAlpha(PuzzleImage[place].Get(), 0, kFadeSeconds);
        NewPuzzleEffect[place]->Play();
    }
    SoundExtension::PlayUISound(UISoundId::PuzzlePiece);
    // Cleared after the loop and before the save, so that the stored count and the stored places
    // agree.
    Waiting() = 0;
    PieceData::Instance().Save();
    GameEntry::Event().Fire(this, EventHintEventArgs{});
}

// Keeps the close button off for 0.7 seconds, so that the pop-up follows the effect. WinSkin has
// granted the skin before this starts.
Routine PuzzleForm::OnGetBall() {
    CloseButton->Interactable = false;
    GteBallEF->Play();
    SoundExtension::PlayUISound(UISoundId::PuzzleComplete);
    co_await Seconds(kCelebrationSeconds);
    CloseButton->Interactable = true;
    ShowSkin();
}

void PuzzleForm::OnAdGet() {
    GameEntry::SDK().ShowAD(this, AdPlace::Puzzle, [this] {
        // The button may ask again while an advertisement loads, and each that ends pays. Once the puzzle has all its
        // pieces, a late one would find no cover to lift and pay the skin a second time.
        if (!Puzzles::LacksPieces(PuzzleId)) return;
        GameEntry::SDK().OnEvent(AnalyticsEvent::PuzzlePieceByAd);
        // With 11 places uncovered and none waiting, this makes the count 1; CheckPuzzle then
        // places that piece and wins the skin. The saturating sum keeps a huge count from wrapping
        // round.
        Waiting() = SaturatingAdd(Waiting(), 1);
        CheckPuzzle();
    });
    SoundExtension::PlayUISound(UISoundId::Click);
}

void PuzzleForm::OnClickClose() {
    SoundExtension::PlayUISound(UISoundId::Click);
    Close(true);
}

}  // namespace Tarvok
