#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasScaler.h"
#include "support/BuildYaml.h"
#include "support/RunTest.h"

namespace Tarvok {

// A root canvas with its camera, and a finger. Points are counted from the centre of the canvas.
class InterfaceTest : public RunTest {
protected:
    // Takes the canvas's children, as a YAML list.
    void Build(const std::string& children) {
        m_root = BuildYaml(R"({name: UI, children: [
            {name: Camera, at: [540, 960, -100], Camera: {orthographic: true, backgroundColor: "#000000"}},
            {name: Canvas, Canvas: {camera: Camera}, CanvasScaler: {}, children: )" +
                           children + "}]}");
        Step(2);
    }
    Node* Find(std::string_view name) const { return m_root->FindDeep(name); }
    template <class T>
    T* Get(std::string_view name) const {
        return Find(name)->GetComponent<T>();
    }

    static Vec2 OnScreen(Vec2 point) { return CanvasScaler::CanvasToScreen(CanvasScaler::kCentre + point); }
    static void Down(Vec2 point) {
        Input::QueuePress(OnScreen(point));
        Step();
    }
    static void Move(Vec2 point) {
        Input::QueueMove(OnScreen(point));
        Step();
    }
    static void Up() {
        Input::QueueRelease();
        Step();
    }
    static void Tap(Vec2 point) {
        Down(point);
        Up();
    }

    Ref<Node> m_root;
};

}  // namespace Tarvok
