#pragma once

#include <functional>
#include <string_view>

#include "bench/Meter.h"
#include "drive/Driver.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/shell/UIFormId.h"

namespace Tarvok {

// Sometimes is often enough to load all that is shown, in a run too long to draw in full.
enum class Drawing { Off, Sometimes, On };

struct FormOpening {
    UIFormId form;
    UserData data{};
};

// Every form that opens over the home screen, with something to show.
std::vector<FormOpening> HomeForms();

// A run of the game whose frames are timed, on the home screen of a player past the tutorials with a full board.
// Whatever fails throws, and so does a frame that logs an error.
class TimedGame {
public:
    explicit TimedGame(Drawing drawing);

    Driver& Drive() { return m_driver; }
    static bool IsOpen(UIFormId form);

    // A drawn frame counts until its last pixel is done.
    Cost Frame();
    Costs Frames(int count);
    Costs FramesUntil(const std::function<bool()>& condition);
    // Waits until the target can be pressed.
    void Tap(std::string_view target);
    // Both go on until the form has settled.
    Costs Open(const FormOpening& opening);
    Costs AwaitForm(UIFormId form);
    void CloseDialogs();

    // From the home screen, up to the first frames of play.
    Costs EnterStage(int level);
    // Until the stage is passed or the ball is dead.
    Costs PlayStage();
    // From either end of a stage, and past the dialogs that wait at home.
    void GoHome();

private:
    void FillBoard();

    TemporaryFolder m_home;
    Driver m_driver;
    Drawing m_drawing;
};

// Sounds are decoded and mixed as for a sound card, whether or not there is one.
void OpenSilentSoundCard();

}  // namespace Tarvok
