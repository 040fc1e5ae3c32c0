#pragma once

#include "engine/scene/Component.h"

namespace Tarvok {

// Holds the nodes that the task centre works with.
class TaskEntity final : public Component {
public:
    Ref<Node> root;
    Ref<Node> signTab;
    Ref<Node> dailyTab;
    Ref<Node> AchieveTab;
    Ref<Node> back;

    void Bind(Binder& binder) override;
};

}  // namespace Tarvok
