/*
 * Drives the real game frame by frame and times it. Everything rests on Frame, which steps,
 * perhaps draws, and throws on a logged error; FramesUntil repeats it until a condition holds. The
 * other methods start an action and then wait through FramesUntil for the game to reach the next
 * known state. Stages go in a fixed order: EnterStage, PlayStage, GoHome.
 */
#include "bench/TimedGame.h"

#include <cstdlib>

#include "drive/TowerPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"
#include "engine/ui/CanvasScaler.h"
#include "game/framework_layer/UIData.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/GuideForm.h"
#include "game/merge/PrizeInfo.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/player/GridDataList.h"
#include "game/player/PlayerService.h"
#include "game/shell/Constant.h"
#include "game/tower/GameHelper.h"
#include "game/tower/StageForms.h"

namespace Tarvok {
namespace {

constexpr int64_t kDate = 1'700'020'800;
constexpr const char* kSettings = R"({"SkinRetroPercent": 0, "LocalServer": {"notices": []}})";
constexpr int kPastTheTutorial = 100;
constexpr int kPlayerLevel = 1000;  // beyond the last, so that no level-up interrupts
constexpr int kBallLevel = 20;
constexpr int kCells = 12;
constexpr int kSettleFrames = 40;
constexpr int kFramesPerGlimpse = 30;
constexpr int kMostFrames = 20000;

// For Sometimes, one frame in thirty is drawn, picked by the game's own frame counter.
bool IsDrawn(Drawing drawing) {
    return drawing == Drawing::On || (drawing == Drawing::Sometimes && Clock::FrameCount() % kFramesPerGlimpse == 0);
}

}  // namespace

std::vector<FormOpening> HomeForms() {
    using enum UIFormId;
    const PrizeInfo prize{.PrizeType = PrizeKind::Diamonds, .PrizeCount = 10, .AdGetDouble = true};
    return {{ShopLayer},
            {GetBallLayer, std::string("5")},
            {TaskForm},
            {UFOForm},
            {OfflineForm},
            {SettingForm},
            {FeedbackForm},
            {GashaponForm},
            {FreeUpdataDialog, UIData(0, 5)},
            {SelectBallForm},
            {UFOEntity},
            {ProposalForm},
            {CapsuleDialog},
            {ShowMsgForm, std::string("请检查您的网络...")},
            {PlayerLevelupDialog},
            {IncomeSpeedDialog},
            {GuideForm, GuideViewData{}},
            {GameUpdateForm},
            {CheatForm},
            {MailDialog},
            {GetPrizeForm, prize},
            {TagSelectBallForm},
            {NoticeForm},
            {GetMultiPrizeForm, std::vector{prize, prize, prize}},
            {EventForm},
            {EventGashaForm},
            {EventTipForm},
            {PuzzleForm, 1},
            {SkinRetroEventForm}};
}

void OpenSilentSoundCard() {
    setenv("ALSOFT_DRIVERS", "null", true);
    Audio::Instance().OpenDevice();
}

// The temporary folder is declared before the driver, so it exists first and is removed last. The
// tutorial mark and the window have to be in place before Launch. The board can be filled only
// once the game has loaded, and dialogs that turn up meanwhile are closed at the end.
TimedGame::TimedGame(Drawing drawing)
    : m_driver({.home = m_home.Path(), .date = kDate}, GameSettings::Parse(kSettings)), m_drawing(drawing) {
    Preferences().SetInt(Constant::DataKey::guideIndex, kPastTheTutorial);
    if (drawing != Drawing::Off) Window::OpenOffscreen();
    OpenSilentSoundCard();
    m_driver.Launch();
    FramesUntil(Driver::HasLoaded);
    Frames(kSettleFrames);
    FillBoard();
    Frames(kSettleFrames);
    CloseDialogs();
}

void TimedGame::FillBoard() {
    PlayerService& player = PlayerService::Instance();
    player.UserData().Level = kPlayerLevel;
    player.UserData().BallLevel = kBallLevel;
    player.GetLevelupInfo(true);
    GridDataList cells;
    // Balls 1 to 12, one each, so no two cells hold the same ball.
    for (int cell = 0; cell < kCells; ++cell) cells.AddData({.BallId = cell + 1}, false);
    GridDataList::Instance().CopyData(cells);
    // Comes after the copy, since the board is to show the new cells.
    SynthesisHelper::Instance().UpDataGridAndBall();
}

bool TimedGame::IsOpen(UIFormId form) {
    return UIExtension::HasUIForm(form);
}

Cost TimedGame::Frame() {
    // Outside the measured part, so waiting for transfers does not count as frame time.
    Driver::AwaitTransfers();
    const Cost cost = Measure([this] {
        m_driver.App().Step();
        // An undrawn frame ends here, and its cost is the game's step alone.
        if (!IsDrawn(m_drawing)) return;
        Window::Draw();
        Rendering::Capture({0, 0, 1, 1});  // waits for the picture
        Window::Present();
    });
    m_driver.TakeNativeCalls();
    // Checked after each frame, so an error stops the run at the frame that logged it.
    for (const LogLine& line : m_driver.TakeLog())
        if (line.type != LogType::Log && line.type != LogType::Warning) throw std::runtime_error(line.text);
    return cost;
}

Costs TimedGame::Frames(int count) {
    // Tested before each frame: a count of 2 runs two frames, and 0 runs none and returns empty
    // costs.
    return FramesUntil([&] { return count-- == 0; });
}

Costs TimedGame::FramesUntil(const std::function<bool()>& condition) {
    Costs costs;
    while (!condition()) {
        // Keeps a run from hanging when the awaited state never comes. Conditions are tested
        // first, so one that holds at once costs no frame.
        if (costs.Count() == kMostFrames) throw std::runtime_error("the game does not go on");
        costs.Add(Frame());
    }
    return costs;
}

// The press is handled within the one frame run here, but the release is only queued. The caller
// has to run further frames before the tap is complete. The costs of waiting and pressing are
// dropped.
void TimedGame::Tap(std::string_view target) {
    FramesUntil([&] { return CanPress(target); });
    Input::QueuePress(CanvasScaler::CanvasToScreen(FindPressPoint(target)));
    Frame();
    Input::QueueRelease();
}

Costs TimedGame::AwaitForm(UIFormId form) {
    Costs costs = FramesUntil([&] { return IsOpen(form); });
    costs.Add(Frames(kSettleFrames));
    return costs;
}

Costs TimedGame::Open(const FormOpening& opening) {
    UIExtension::OpenUIForm(opening.form, opening.data);
    return Frames(kSettleFrames);
}

// The level must be set before the tap that starts the stage. The returned costs begin after the
// frame of the press.
Costs TimedGame::EnterStage(int level) {
    PlayerService::Instance().SetGameLevel(level, GameMode::Survival);
    Tap("OnPlayGame");
    return Frames(kSettleFrames);
}

Costs TimedGame::PlayStage() {
    TowerPlayer player(m_driver);
    // The player acts once before every frame, and the state is read after that, so an act that
    // ends the stage runs no further frame.
    return FramesUntil([&] {
        player.Act();
        return GameHelper::Instance().PlayState() != PlayState::Start;
    });
}

void TimedGame::GoHome() {
    FramesUntil([] { return IsOpen(UIFormId::BattleResultForm) || IsOpen(UIFormId::BlackMaskForm); });
    // The two endings have different buttons. Tap waits until the chosen one can be pressed, as
    // the form may still be moving in.
    Tap(IsOpen(UIFormId::BattleResultForm) ? "OnBtnClick" : "OnBackMergeBtnClick");
    FramesUntil([] { return IsOpen(UIFormId::HomeLayer); });
    Frames(kSettleFrames);
    CloseDialogs();
}

void TimedGame::CloseDialogs() {
    // Closing one dialog can let another open during the settling frames, so this repeats until
    // none is left. The home layer is itself in the list of forms and has to be spared.
    while (UIExtension::GetIUIGroup() > 0) {
        for (const int form : m_driver.Forms())
            if (UIFormId(form) != UIFormId::HomeLayer) StageForms::Close(UIFormId(form));
        Frames(kSettleFrames);
    }
}

}  // namespace Tarvok
