#pragma once

#include "engine/scene/Component.h"

namespace Tarvok {

// Widens the view of its canvas's camera on a screen that is taller than the design, and then removes itself.
class AspectRatioAdapter final : public Component {
public:
    float prefOrthographicSize = 960;
    float prefWidth = 1080;
    float prefHeight = 1920;

    void Bind(Binder& binder) override;

private:
    void Awake() override;
};

// Shrinks its node on the phones whose screens have a notch and round corners.
class DeviceAdapter final : public Component {
public:
    float scale = 0.9f;

    void Bind(Binder& binder) override;

private:
    void Awake() override;

    std::vector<std::string> mModels{"iPhone10,3", "iPhone10,6", "iPhone11,2",
                                     "iPhone11,4", "iPhone11,6", "iPhone11,8"};
};

// Marks a canvas that needs no adapting.
class CanvasControll final : public Component {};

}  // namespace Tarvok
