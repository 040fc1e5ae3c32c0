#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "game/framework_layer/UGuiForm.h"

namespace Tarvok {

class BaseHudEntity;
class Button;
class CurrencyView;
class CustomEventHandler;
class Image;
class ParticleSystem;
class Slider;
class Spotlight;
class Text;
struct BattleEventArgs;
struct ChangeDataEventArgs;
struct CurrentScoreUpdateArgs;
struct FlyDiamondBattleEventArgs;
struct FlyLiveEventArgs;

// The play screen: takes the player's presses, shows score and progress, and runs the countdown of endless play.
class BattleSceneForm final : public UGuiForm {
public:
    // Before the first press; in play; under the revive screen; under the result screen.
    enum class State { Ready, Playing, Failed, Finished };

    BattleSceneForm();
    ~BattleSceneForm() override;
    void Bind(Binder& binder) override;

    // But for the first, these do nothing in a state that they do not lead out of.
    void ReadyGameStart();
    void GameStart();
    void GameFail();
    void GameResurgence();
    void GameFinish();

    void UpdateCurrentScoreAndSlider();
    // Lets the progress bar bob with the ball, whose height is given from 0 to 1.
    void JumpSlider(float abs);

    // Endless play: a time prop adds that many seconds; a prize is won.
    void GetTimeProp(float getTime);
    void EndlessGetPrize();

    // Darkens all but a circle about a point of the viewport.
    void SetNoticeHole(Vec3 ViewPos, float Radiu);
    void CloseNoticeHole();

    // A time label over a point of the world.
    void ShowTimePropUI(Vec3 pos);
    void HideTimePropUI(int HudId);

private:
    // How a pop-up label moves: the heights at which it appears, rests and vanishes.
    struct Rise {
        float start, rest, end;
    };

    // Screen.cpp
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(const UserData& userData) override;
    void InitView();
    void ShowLevels();
    void ShowDiamonds();
    void ShowReviveProps();
    void PaintColorButtons();
    void SubscribeEvent();
    void UnsubscribeEvent();
    void OnCurrentScoreUpdate(const CurrentScoreUpdateArgs& args);
    void OnChangeData(const ChangeDataEventArgs& args);
    void OnBattleEvent(const BattleEventArgs& args);
    void OnFlyDiamond(const FlyDiamondBattleEventArgs& args);
    void OnFlyLive(const FlyLiveEventArgs& args);

    // Play.cpp
    void Update() override;
    void SetStartGroupActive(bool active);
    void DownOnClickDown();
    void OnBackBtnClick();
    void GetResurgencePropBtnClick();
    void GrantReviveProps();
    static void ChangeColor(int id);

    // Countdown.cpp
    void ResetBomb();
    void CalmBomb();
    Routine PlayTimer();
    void LightFuse();
    void RequestTimeProps();
    void ShowSecondsLeft();
    void BurnFuse();
    void Explode();
    static Routine BreakRemainingFloors();

    // Labels.cpp
    void ShowPopUp(Rise rise, std::function<void(BaseHudEntity&)> fill);
    void ShowTimeGain(float seconds);
    void HideEndlessPrizeHud(int hudId);
    void HideLabels();

    // Guide.cpp
    void ShowFirstStageGuide() const;
    void ShowEndlessGuide();
    void ClickGuide();
    // Where the endless tutorial's step shows what it explains, in the viewport; none while it shows nothing.
    std::optional<Vec3> EndlessGuideSight() const;
    // Keeps the hole over it, which a window of another shape moves.
    void FollowEndlessGuide();

    Ref<Text> CurrentScoreText, MaxScoreText, CurrentLevelText, NextLevelText;
    Ref<Text> RecurgenceCountText, DiamondText, PlayTimeText, startText;
    Ref<Slider> LevelSlider;
    Ref<Node> HideParent;  // what is shown only before the first press
    // In HideParent, and hidden in a game without the board.
    std::vector<Ref<Node>> BoardButtons;
    Ref<Node> DiamondGO, RecurgenceGO, MaxScoreGO;
    Ref<CustomEventHandler> btn_down;
    Curve BombLineCurve;                  // the fuse's height, from its tip to the bomb
    std::vector<Ref<Node>> EndlessGuide;  // the panel of the last step comes first
    Ref<Spotlight> NoticeHole;
    std::vector<Ref<Button>> ColorButton;
    std::vector<int> ColorId;

    std::unique_ptr<CurrencyView> mCurrencyView;
    Ref<Node> TimeProcess;  // the bomb of the timed mode, in place of the level bar
    Ref<Slider> TimeModeSlider;
    Ref<Image> BombImg, RedBombImg;
    Ref<Text> TimeModeText;
    Ref<ParticleSystem> BombBurningEffect, BombExplodeEffect;

    State PlayingState = State::Ready;
    float m_LevelSliderValue = 0;  // the progress without the bobbing
    double GameStartTime = 0;      // moved on by the time spent under the revive screen
    double GameStopTime = 0;

    double GameFinishTime = 0;
    float GameLeftTime = 0;
    float TimeSLiderMax = 0;  // the seconds that a whole fuse stands for
    int m_shownSeconds = 0;
    int m_tickLevel = 0;  // silent, ticking, urgent; it never goes back
    double m_propPhase = 0;
    std::optional<int> spillSoundId;  // the hiss of the fuse

    std::vector<int> TimeHudList;
    std::vector<int> EndlessPrizeHudList;
};

// "07.25", and from a minute on "1:07.25".
std::string PlayClockText(double seconds);

}  // namespace Tarvok
