#pragma once

#include "game/framework_layer/UGuiForm.h"

namespace Tarvok {

class InputField;

// The testers' panel, which changes money, balls and stages at will. The server's switch 2 shows the way to it.
class CheatForm : public UGuiForm {
public:
    void Bind(Binder& binder) override;

    void OnGetDiamond();
    void OnGetGold();
    void OnGetExp();
    void OnGetBall();
    void OnSetCurrentLevel();
    // Every ball, skin and board cell.
    void OnUnlock();
    // Sets the skin lottery's pieces to a hundred.
    void OnFinishEventTask();
    // Quits, so that the next start is a first start.
    void OnDeletePlayerInfo();
    void OnReturn();

protected:
    void OnInit(const UserData& userData) override;
    // A dialog that an action opens, such as a level-up, has the screen to itself until it closes.
    void OnCover() override { SetActive(false); }
    void OnReveal() override { SetActive(true); }

private:
    Ref<InputField> DiamondInput;
    Ref<InputField> GoldInput;
    Ref<InputField> ExpInput;
    Ref<InputField> BallInput;
    Ref<InputField> CurrentLevelInput;
    int BallLevelLimit = 0;
};

}  // namespace Tarvok
