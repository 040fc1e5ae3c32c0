#pragma once

#include "engine/scene/Component.h"

namespace Tarvok {

// Saves every record that is in use when the game goes to the background.
class GamePlayerData : public Component {
protected:
    void OnApplicationPause(bool paused) override;
};

}  // namespace Tarvok
