#pragma once

#include "framework/ui/UIGroup.h"

namespace Tarvok {

// A UI group that fills the screen, with a canvas that sorts below its forms and above those of lower groups.
class UGuiGroupHelper : public UIGroup {
public:
    static constexpr int DepthFactor = 10000;

    void SetDepth(int depth) override;

protected:
    void Awake() override;
};

}  // namespace Tarvok
