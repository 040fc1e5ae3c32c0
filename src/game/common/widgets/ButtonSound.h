#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace Tarvok {

// Plays the common click when its node is clicked.
class ButtonSound final : public Component, public PointerHandler {
private:
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Tarvok
