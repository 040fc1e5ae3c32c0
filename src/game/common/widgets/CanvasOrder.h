#pragma once

#include "engine/scene/Component.h"

namespace Tarvok {

// Keeps the canvas on its node a fixed distance above the nearest canvas over it.
class RelativeOrder : public Component {
public:
    int sortingOrder = 0;

    // Happens by itself a frame after it is switched on, when the form around it has found its own place.
    void Resort();

    void Bind(Binder& binder) override;

private:
    void OnEnable() override;
    Routine ResortNextFrame();
};

// For a canvas nested in a form.
class CanvasOrder final : public RelativeOrder {};

// For a skeletal animation: an animator over a tree of images, under a canvas of its own.
class DragonBoneOrder final : public RelativeOrder {};

// Gives a fixed sorting order to its node's canvas, or else to every renderer on and under the node.
class UIDepth final : public Component {
public:
    int order = 0;
    bool isUI = true;

    void Bind(Binder& binder) override;

private:
    void Start() override;
};

}  // namespace Tarvok
