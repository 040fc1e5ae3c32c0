#pragma once

#include "game/framework_layer/UGuiForm.h"

namespace Tarvok {

// Asks the player to rate the game on the platform's page.
class FeedbackForm : public UGuiForm {
public:
    void Bind(Binder& binder) override;

    void OnFeedbackClick();
    void OnCloseClick();
};

}  // namespace Tarvok
