/*
 * Runs the board's timed work: balls earn gold, capsules drop at two intervals and the UFO form
 * opens now and then. InitData sets the starting points of these clocks and connects the
 * player-data signals, so it has to come before Update and TimeRepeat. The drop clocks compare
 * time stamps and do not add up frames. The numbers that float over earning cells are taken from a
 * pool and go back to it when their animation ends.
 */
#include <optional>

#include "engine/core/Timer.h"
#include "engine/scene/NodeTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/common/MathUtils.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/OfflineIncome.h"
#include "game/merge/board/BoardRules.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/board/UIBallEntity.h"
#include "game/merge/board/UICellEntity.h"
#include "game/merge/home/HomeLayer.h"
#include "game/online/TimeUtils.h"
#include "game/player/BoardSignals.h"
#include "game/player/CommonDao.h"
#include "game/player/PlayerService.h"

namespace Tarvok {
namespace {

constexpr float kUploadSeconds = 30;
constexpr int maxUFOTime = 90;
constexpr int kFirstUfoSeconds = 20;
constexpr int kFirstUfoBallLevel = 4;

constexpr int kPreparedNumbers = 10;
const Vec3 kNumberStart{0, 50, 1};
constexpr float kNumberEndY = 200;
constexpr float kNumberSeconds = 1;

// Restarts the clock when the interval has passed.
bool IsDue(double& lastTime, double milliseconds) {
    const auto now = static_cast<double>(GMTimeUtils::RunMilliseconds());
    if (now - lastTime < milliseconds) return false;
    // Restarts from now, not from the missed due time, so a long gap yields one event. With an
    // interval of 1000, a last time of 5000 and a call at 8500, it is due once and then again at
    // 9500.
    lastTime = now;
    return true;
}

}  // namespace

void SynthesisHelper::InitData() {
    // Starting at 90 - 20 = 70, the first round is over after 20 counted calls of TimeRepeat
    // instead of 90.
    curUFOTime = maxUFOTime - kFirstUfoSeconds;
    // Both drop clocks start now, so the first capsule of either kind comes after a full interval.
    m_dropTime = m_dropTime2 = static_cast<double>(GMTimeUtils::RunMilliseconds());
    ReadStoredValues();
    Timer::Every(this, kUploadSeconds, [] { PlayerService::Instance().SendUpodataUserData(); });
    BoardSignals& signals = BoardSignals::Instance();
    signals.DataMerged.Connect(this, [this] { UpDataGridAndBall(); });
    signals.CellOpened.Connect(this, [this] {
        if (m_HomeLayer) ShowStoredCells();
    });
    signals.TutorialSkipped.Connect(this, [this](int step) { CloseGuide(step, true); });
    signals.IncomeSkillsEnded.Connect(this, [this] { ShowMoneyEffect(false); });
}

void SynthesisHelper::Update() {
    CheckPressCutOff();
    // A time away is measured in the first frame that has the server's time, however late. During a stage the home
    // screen offers it as it opens again.
    if (OfflineIncome::Measure() && IsHomeActive()) m_HomeLayer->SetPopOfflineIncome(true);
    if (IsHomeActive()) m_HomeLayer->CheckDoubleTime();
    PlayerService& player = PlayerService::Instance();
    // The home layer only has to exist here, not be active, so balls go on earning and capsules
    // dropping while it is hidden.
    if (m_HomeLayer && player.IsLoadFnishData()) {
        CheckBallOutput();
        CheckDropTime();
    }
    player.SetSkillTime();
}

void SynthesisHelper::TimeRepeat() {
    UfoCheckShow();
}

// Summed afresh: adding and taking off single outputs would lose the small balls in the rounding of the large ones.
void SynthesisHelper::RecountIncome() const {
    double income = 0;
    for (const UICellEntity* cell : Cells())
        if (const UIBallEntity* ball = cell->BallEntity()) income += ball->Output();
    PlayerService& player = PlayerService::Instance();
    // The setter takes a change, not a total. With an income of 500 this passes -500, and the next
    // call adds the fresh sum to 0.
    player.SetCurrentGoldIncome(-player.CurrentGoldIncome());
    player.SetCurrentGoldIncome(income);
}

void SynthesisHelper::CheckBallOutput() {
    PlayerService& player = PlayerService::Instance();
    // Decides only whether the earning is displayed. The gold is credited either way.
    const bool isSeen = m_isHomeLayer && IsHomeActive();
    for (const UICellEntity* cell : Cells()) {
        UIBallEntity* ball = cell->BallEntity();
        // CheckTimeAddGold is asked last, so a ball that is not in a valid state never reaches it.
        if (!ball || !ball->BallData().IsValidState() || !ball->CheckTimeAddGold()) continue;
        // An output of 5 with a profit time of 3 and an income skill of 2 gives 30 gold.
        const double gold = ball->Output() * ball->BallInfo().ProfitTime * player.GetSkillProperty(SkillID::INCOME);
        player.AddGold(gold);
        ball->ShowAddGold(isSeen);
        if (isSeen) ShowOutputNuber(*cell, gold);
    }
}

void SynthesisHelper::InitOutputNuber(Node* source) {
    source->SetActive(false);
    // The source node stays at the front as the template for clones and is never handed out
    // itself.
    m_outputNumberList = {source};
    for (int i = 0; i < kPreparedNumbers; ++i) m_outputNumberList.emplace_back(MakeOutputNuber());
}

Node* SynthesisHelper::MakeOutputNuber() const {
    const Node& source = *m_outputNumberList.front();
    Node* number = source.Clone(source.Parent());
    number->SetName("OutputNuber");
    number->SetActive(false);
    return number;
}

void SynthesisHelper::ShowOutputNuber(const UICellEntity& cell, double gold) {
    // A size of 1 means that only the template is left, so a clone is made before the back of the
    // list is taken.
    if (m_outputNumberList.size() == 1) m_outputNumberList.emplace_back(MakeOutputNuber());
    // While it flies, the number is in no list. The callback below holds this reference and puts
    // it back.
    const Ref<Node> number = m_outputNumberList.back();
    m_outputNumberList.pop_back();

    auto* group = number->GetComponent<CanvasGroup>();
    // The last flight left a reused number fully faded.
    group->SetAlpha(1);
    number->Require("OutpotText")->GetComponent<Text>()->SetText("+" + MathUtils::GetFormattedData(gold, 2));
    number->SetParent(cell.GetNode());
    number->SetLocalPosition(kNumberStart);
    number->SetActive(true);
    // The number rises from 50 to 200 in one second and fades during the second half of it.
    Tween::Sequence(this)
        .Append(TweenLocalY(number, kNumberEndY, kNumberSeconds))
        .Insert(kNumberSeconds / 2, TweenAlpha(group, 0, kNumberSeconds / 2))
        .OnComplete([this, number] {
            number->SetActive(false);
            // Going back under the template's parent keeps a pooled number from staying attached
            // to a cell that may be hidden later.
            number->SetParent(m_outputNumberList.front()->Parent());
            m_outputNumberList.push_back(number);
        });
}

void SynthesisHelper::CheckDropTime() {
    const int highestBall = PlayerService::Instance().UserData().BallID();
    // IsDue restarts its clock even if the drop then fails. With a full board that capsule is
    // skipped, and the next chance comes an interval later.
    if (IsDue(m_dropTime, kCapsuleMilliseconds)) DropBallAction(highestBall, BallStatus::BS_CAPSULE);
    if (IsDue(m_dropTime2, kGiftCapsuleMilliseconds)) DropBallAction(highestBall, BallStatus::BS_CAPSULE2);
}

void SynthesisHelper::DropBallAction(int ballId, BallStatus status) {
    const DRDropInfo* drops = CommonDao::Instance().GetDropInfo(ballId);
    UICellEntity* cell = GetEmptyGrid(false);
    if (!drops || !cell) return;
    const std::optional<size_t> pick =
        BoardRules::PickDrop(drops->Probability, [](int count) { return MathUtils::GetRandNumber(0, count); });
    // Drop ids are one above ball ids, so a DropID of 5 adds ball 4. The index is checked because
    // it was picked from the separate probability list.
    if (pick && *pick < drops->DropID.size()) AddBall(drops->DropID[*pick] - 1, status, cell);
}

void SynthesisHelper::UfoCheckShow() {
    // The counter sits last in the condition, so calls made while the home screen is out of view
    // do not count.
    if (!m_isHomeLayer || !IsHomeActive() || ++curUFOTime < maxUFOTime) return;
    // Restarts below the required ball level too, so a player who reaches level 4 midway still
    // waits out the current round.
    curUFOTime = 0;
    if (PlayerService::Instance().UserData().BallLevel >= kFirstUfoBallLevel)
        UIExtension::OpenUIForm(UIFormId::UFOEntity);
}

void SynthesisHelper::UfoClose() {
    UIExtension::CloseUIForm(UIExtension::GetUIForm(UIFormId::UFOEntity));
}

}  // namespace Tarvok
