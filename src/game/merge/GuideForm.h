#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Tween.h"
#include "engine/ui/PointerHandler.h"
#include "game/framework_layer/UGuiForm.h"

namespace Tarvok {

class Animator;
class Graphic;
class Image;
class Text;
class VerticalLayoutGroup;

// The tutorial's steps. The progress is the number of the home step that comes next, so while one shows it is one more.
namespace GuideStep {
inline constexpr int kBlackPieces = 1;  // on the play screen, after the others
inline constexpr int kQuickBuy = 3;
inline constexpr int kMerge = 4;
inline constexpr int kRecycle = 5;
inline constexpr int kChooseBall = 6;
inline constexpr int kPlay = 7;
}  // namespace GuideStep

// How one step looks.
struct GuideData {
    Vec3 PointerRotation;
    std::string DescribeStr;
    Vec2 TextPos;
};

// What the tutorial form is opened with.
struct GuideViewData {
    int GuideIndex = GuideStep::kBlackPieces;
    bool IsMust = false;
    Vec3 PointerPos{0};  // in the world
    // The control that the step explains, to which the finger keeps when the layout changes; PointerPos without one.
    // The merge step's is the quick purchase, where it sends a player whose board holds no pair.
    Ref<Node> Target;
};

enum class GuideEventType { ShowGuide, CloseGuide };

struct GuideEventArgs {
    GuideEventType EventType = GuideEventType::ShowGuide;
    Tarvok::UserData UserData;
};

// One step of the tutorial: a finger and a text over the control that it explains. Presses go through it.
class GuideForm : public UGuiForm {
public:
    void Bind(Binder& binder) override;

    // The stored progress.
    static int Progress();
    static void SetProgress(int guideIndex);

    // Whether the board can give the merge step's lesson: a pair to merge, or room to buy a ball that may make one.
    // While it can, the step waits for a merge.
    static bool CanLearnMerge();

    // A pointer listener that closes the open step, and the way to hang one on a component's node.
    static void CallBack(const PointerEvent& eventData);
    void AddEventTriggerEvent(const Component& component, PointerEventType eventType,
                              std::function<void(const PointerEvent&)> callback);

protected:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    enum class Gesture { Tap, Merge, Recycle };

    void InitGuideData();
    void ShowGuide(int progress);
    // Places the finger, its gesture and the light on what the step explains, and starts the gesture when it has
    // changed. Done in every frame, since the layout and the board can change under the step.
    void Aim();
    Gesture AimAtMerge();
    void AimAtRecycle();
    // Leaves a hole in the veil that takes in both points of the world, with that much room around them.
    void Light(Vec2 from, Vec2 to, Vec2 room) const;
    // The same for the two balls of a pair, each in a hole of its own unless they are neighbours, so that no other
    // cell is lit.
    void LightPair(Vec2 from, Vec2 to, Vec2 room) const;
    Tween ShowTap();
    Tween ShowDrag(float moveSeconds, float holdSeconds, float fadeOutSeconds);
    Vec2 PointAt(Vec3 worldPos) const;
    Vec2 InWorld(Vec2 pointerPos) const;

    Ref<Node> finger;
    Ref<Graphic> eventStop;
    Ref<Text> describeText;
    Ref<Animator> fingerAni;
    GuideViewData viewData;
    Ref<VerticalLayoutGroup> TextBox;
    Ref<Node> SkinMark;
    std::vector<GuideData> guideDataList;  // by step, from 1
    Ref<Node> m_veil;
    Ref<Node> m_spotlight;
    Ref<Node> m_secondLight;
    Ref<Image> Pointer;
    Tween sequence;
    int m_progress = 0;  // when the step opened, which chooses its gesture
    std::optional<Gesture> m_gesture;
    Vec2 m_dragFrom{0}, m_dragTo{0};  // of the pointer, in its parent's space
};

}  // namespace Tarvok
