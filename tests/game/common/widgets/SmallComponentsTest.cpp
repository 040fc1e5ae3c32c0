/*
 * Checks small components that sit beside a canvas, camera, button or animator and adjust it or
 * pass on its events. Each test builds a tree from text, brings about a change such as a new
 * order, a press or a hidden camera, and reads the neighbour's state. Steps between change and
 * check matter, as several components act during an update and not at once.
 */
#include "engine/animation/Animator.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InterfaceTest.h"
#include "framework/Framework.h"
#include "framework/sound/SoundComponent.h"
#include "game/common/widgets/Adapters.h"
#include "game/common/widgets/CanvasOrder.h"
#include "game/common/widgets/GraphicRect.h"
#include "game/common/widgets/TaskEntity.h"
#include "game/framework_layer/CustomEventHandler.h"
#include "game/shell/DataTableExtension.h"

namespace Tarvok {
namespace {

using SmallComponentsTest = InterfaceTest;
using testing::ElementsAre;

TEST_F(SmallComponentsTest, OrdersFollowTheCanvasAboveAFrameAfterBeingSwitchedOn) {
    Build(R"([{name: Form, active: false, Canvas: {overrideSorting: true}, CanvasControll: {}, children: [
        {name: Nested, Canvas: {}, CanvasOrder: {sortingOrder: 10}},
        {name: Figure, Canvas: {}, Animator: {}, DragonBoneOrder: {sortingOrder: 2}},
        {name: Fixed, UIDepth: {order: 7}},
        {name: Effect, UIDepth: {order: 9, isUI: false}, children: [{name: Sparks, active: false, ParticleSystem: {}}]}]}])");
    Find("Form")->SetActive(true);
    // Changed after the form was switched on but before the first step, so the children must read
    // the order late to get this value.
    Get<Canvas>("Form")->SetSortingOrder(32760);
    Step(2);
    // 32760 + 10 would pass 32767, the largest 16-bit order, and is held there. The figure's 32760
    // + 2 still fits.
    EXPECT_EQ(Get<Canvas>("Nested")->SortingOrder(), 32767);
    EXPECT_EQ(Get<Canvas>("Figure")->SortingOrder(), 32762);
    EXPECT_TRUE(Get<Canvas>("Figure")->SortsItself());
    // This order is absolute and not added to that of the form.
    EXPECT_EQ(Get<Canvas>("Fixed")->SortingOrder(), 7);
    EXPECT_EQ(Get<ParticleSystem>("Sparks")->SortingOrder(), 9);

    Get<Canvas>("Form")->SetSortingOrder(100);
    // After their first sorting, the children take up a new order of the form when asked to.
    Get<CanvasOrder>("Nested")->Resort();
    EXPECT_EQ(Get<Canvas>("Nested")->SortingOrder(), 110);
}

TEST_F(SmallComponentsTest, AdaptersActOnlyOnTallScreensAndListedPhones) {
    // Screen and model are set before the tree is built, so that the adapters find them when they
    // start.
    const auto build = [this](PixelSize screen, const char* model) {
        Screen::SetWindowSize(screen);
        Device::SetModel(model);
        m_root = BuildYaml(R"({name: UI, scale: 2, Canvas: {camera: Eye}, AspectRatioAdapter: {}, DeviceAdapter: {},
                               children: [{name: Eye, Camera: {orthographic: true}}]})");
        Step();
    };
    build({1080, 2340}, "iPhone11,8");
    // Half of the height of 2340, which shows the full height at one unit to a pixel.
    EXPECT_FLOAT_EQ(Get<Camera>("Eye")->orthographicSize, 1170);
    // The listed phone shrinks the scale of 2 to nine tenths.
    EXPECT_FLOAT_EQ(m_root->LocalScale().x, 1.8f);
    // The adapter removes itself once its work is done.
    EXPECT_EQ(m_root->GetComponent<AspectRatioAdapter>(), nullptr);

    build({1920, 1080}, "Desktop");
    EXPECT_NEAR(Get<Camera>("Eye")->orthographicSize, 960, 1);
    EXPECT_EQ(m_root->LocalScale().x, 2);
}

TEST_F(SmallComponentsTest, UnseenGraphicsTakePresses) {
    for (const std::string kind : {"GraphicRect", "DragRect", "EmptyImage"}) {
        Build("[{name: Area, size: [100, 100], " + kind + ": {}}]");
        EXPECT_EQ(EventSystem::HitTest(CanvasScaler::kCentre), Get<Graphic>("Area")) << kind;
        EXPECT_THAT(Get<Graphic>("Area")->GetMesh().vertices, testing::IsEmpty());
        // Without this, the area of one kind could take the press meant for the next.
        m_root->Destroy();
    }
}

TEST_F(SmallComponentsTest, AClickSoundsBesideItsButton) {
    // Loaded before the press, as the button's sound is looked up in this table.
    DataTableExtension::LoadDataTable(Framework::DataTable(), "UISound", LoadType::Bytes);
    Build("[{name: Key, size: [100, 100], Image: {}, Button: {}, ButtonSound: {}}]");
    int sounds = 0;
    // Connected after the build, because the listener is the root that the build creates.
    Run::Get<SoundComponent>().PlaySoundSuccess.Connect(m_root.Get(), [&](const auto&) { ++sounds; });
    Tap({0, 0});
    // The button reaches 50 from the centre, so this press misses it and must stay silent.
    Tap({300, 0});
    EXPECT_EQ(sounds, 1);
}

TEST_F(SmallComponentsTest, PointerEventsReachTheirCallbacks) {
    Build("[{name: Pad, size: [400, 400], GraphicRect: {}, CustomEventHandler: {}}]");
    // Goes through the events with no callback set, which must do no harm. Leaving the pad
    // afterwards lets the recorded run begin with an Enter.
    Tap({0, 0});
    Move({500, 0});

    std::vector<std::string> heard;
    CustomEventHandler& pad = *Get<CustomEventHandler>("Pad");
    for (auto* action : {&pad.ActionDrag, &pad.ActionEndDrag, &pad.ActionPointerClick, &pad.ActionPointerDown,
                         &pad.ActionPointerUp, &pad.ActionPointerEnter, &pad.ActionPointerExit})
        *action = [&](const PointerEvent& event) { heard.emplace_back(EnumName(event.type)); };
    Down({0, 0});
    // Still on the pad, which reaches 200 from its centre, so the release counts as a click in
    // spite of the drag. The click comes before the end of the drag.
    Move({100, 0});
    Up();
    Move({500, 0});
    EXPECT_THAT(heard, ElementsAre("Enter", "Down", "Drag", "Up", "Click", "EndDrag", "Exit"));
}

TEST_F(SmallComponentsTest, AnAnimatorRunsOnlyWhileItsRendererIsSeen) {
    Build(R"([{name: Shown, ParticleSystem: {}, Animator: {}, AnimatorProfile: {}},
              {name: Unseen, Animator: {}, AnimatorProfile: {}}])");
    EXPECT_TRUE(Get<Animator>("Shown")->IsEnabled());
    // It has no renderer at all, which counts as not seen.
    EXPECT_FALSE(Get<Animator>("Unseen")->IsEnabled());
    // With the camera off nothing is seen any more, so the running animator has to stop too.
    Find("Camera")->SetActive(false);
    Step();
    EXPECT_FALSE(Get<Animator>("Shown")->IsEnabled());
}

TEST_F(SmallComponentsTest, TheTaskCentresHolderFindsItsNodes) {
    // A dot stands for the node itself, the other names for its children, and two fields may share
    // one child.
    Build(R"([{name: Centre, TaskEntity: {root: ., signTab: A, dailyTab: A, AchieveTab: B, back: B},
               children: [{name: A, TabFaces: {}}, {name: B, TabFaces: {}}]}])");
    EXPECT_EQ(Get<TaskEntity>("Centre")->AchieveTab->GetNode(), Find("B"));
}

}  // namespace
}  // namespace Tarvok
