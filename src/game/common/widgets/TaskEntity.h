#pragma once

#include "engine/scene/Component.h"
#include "game/common/widgets/TabFaces.h"

namespace Tarvok {

// Holds the nodes that the task centre works with.
class TaskEntity final : public Component {
public:
    Ref<Node> root;
    Ref<TabFaces> signTab;
    Ref<TabFaces> dailyTab;
    Ref<TabFaces> AchieveTab;
    Ref<Node> back;

    void Bind(Binder& binder) override;
};

}  // namespace Tarvok
