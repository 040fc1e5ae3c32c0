/*
 * Feeds pointer and keyboard input through the engine's queues and checks which interface node
 * receives it. A test builds a canvas from YAML, queues presses, moves or keystrokes, steps the
 * engine so that they are handled, and reads the clicks, events or field text that result. Later
 * siblings lie above earlier ones, which several tests use to stack their targets.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Tarvok {
namespace {

using testing::ElementsAre;

class PointerTest : public InterfaceTest {
protected:
    // Takes a canvas point and asks for the hit directly, so no press is queued and no step is
    // needed. A miss gives the empty text.
    static std::string HitAt(Vec2 point) {
        const Graphic* hit = EventSystem::HitTest(CanvasScaler::kCentre + point);
        return hit ? hit->GetNode()->Name() : "";
    }
    void CountClicks(std::string_view name) {
        Get<Button>(name)->onClick.Connect(m_root.Get(), [this] { ++m_clicks; });
    }
    void Record(std::string_view name, std::initializer_list<PointerEventType> types) {
        for (const PointerEventType type : types)
            Find(name)->GetOrAddComponent<EventTrigger>()->AddListener(
                type, m_root.Get(), [this](const PointerEvent& event) { m_heard.emplace_back(EnumName(event.type)); });
    }
    static void Type(std::initializer_list<Keystroke> keystrokes) {
        for (const Keystroke& keystroke : keystrokes) Input::QueueKeystroke(keystroke);
        Step();
    }

    int m_clicks = 0;
    std::vector<std::string> m_heard;
};

TEST_F(PointerTest, TheTopmostGraphicThatTakesPressesIsHit) {
    Build(R"([
        {name: Raised, at: [400, 0], size: [100, 100], Image: {}, Canvas: {overrideSorting: true, sortingOrder: 5}},
        {name: Back, anchor: fill, Image: {}},
        {name: Sunk, at: [-400, 0], size: [100, 100], Image: {}, Canvas: {overrideSorting: true, sortingOrder: -1}},
        {name: Parent, size: [200, 200], Image: {}, children: [{name: Child, size: [50, 50], Image: {}}]},
        {name: Caption, size: [300, 300], Text: {text: a}},
        {name: Flat, size: [300, 300], scale: 0, Image: {}},
        {name: Off, size: [300, 300], active: false, Image: {}},
        {name: Ghost, CanvasGroup: {blocksRaycasts: false}, children: [
            {name: Nested, size: [300, 300], Image: {}, Canvas: {overrideSorting: true, sortingOrder: 9}}]},
        {name: Window, at: [0, 500], size: [100, 100], Mask: {}, children: [{name: Wide, size: [400, 50], Image: {}}]},
        {name: Turned, at: [0, -500], size: [400, 20], rotation: 45, Image: {}}])");
    // Caption, Flat, Off and Nested are all placed over (140, 0), yet Back is hit: text lets
    // presses through, and so do a zero scale, an inactive node and a group that blocks no
    // raycasts, even below a canvas sorted higher. Wide reaches x = 200, but its mask cuts it at
    // 50. Turned lies along the diagonal, so an offset of (100, 100) from its centre is on it and
    // (100, -100) is not. The canvas ends at x = 540.
    const std::pair<Vec2, std::string> cases[] = {
        {{0, 0}, "Child"},  {{80, 0}, "Parent"},  {{400, 0}, "Raised"},    {{-400, 0}, "Back"},   {{140, 0}, "Back"},
        {{0, 500}, "Wide"}, {{100, 500}, "Back"}, {{100, -400}, "Turned"}, {{100, -600}, "Back"}, {{600, 0}, ""}};
    for (const auto& [point, name] : cases) EXPECT_EQ(HitAt(point), name) << point.x << ", " << point.y;
}

TEST_F(PointerTest, ATallerWindowMovesWhatIsAnchoredToItsEdges) {
    Build("[{name: Top, anchor: top, pivot: top, size: [100, 100], Image: {}, Button: {}}]");
    CountClicks("Top");
    // A width of 540 pixels shows 1080 units, so a pixel is two units and the canvas becomes 2340
    // tall. Its top is 1170 above the centre at 960, and a press 10 pixels below it is 20 units
    // inside the button.
    Screen::SetWindowSize({540, 1170});
    Step();
    Input::QueuePress({270, 1160});
    Step();
    Up();
    EXPECT_EQ(m_clicks, 1);
    EXPECT_FLOAT_EQ(Find("Top")->WorldRect().max.y, 960 + 1170);
}

TEST_F(PointerTest, AButtonClicksOnlyWhenPressedAndReleasedOnItWhileInteractable) {
    Build(R"([{name: Veil, anchor: fill, Image: {}, CanvasGroup: {}, children: [
        {name: Go, size: [200, 100], Button: {}, children: [{name: Face, anchor: fill, Image: {}}]}]}])");
    CountClicks("Go");
    Record("Veil", {PointerEventType::Click});

    // Go reaches x = 100. Held down, it shrinks below 0.95, so its edge falls under 95 and the
    // finger at 98 is outside it. The click must still count.
    Down({98, 0});
    Step(20);
    EXPECT_LT(Find("Go")->LocalScale().x, 0.95f);
    Up();
    EXPECT_EQ(m_clicks, 1) << "though it has sunk away from under the finger";
    Step(20);
    EXPECT_EQ(Find("Go")->LocalScale(), Vec3(1));

    // Released off the button, then tapped while its group isn't interactable: neither clicks, and
    // Veil hears no click in its place.
    Down({0, 0});
    Move({300, 0});
    Up();
    Get<CanvasGroup>("Veil")->Interactable = false;
    Tap({0, 0});
    EXPECT_EQ(m_clicks, 1);
    EXPECT_THAT(m_heard, testing::IsEmpty());
}

TEST_F(PointerTest, ADragFromAButtonGoesToTheAreaAroundIt) {
    Build(
        "[{name: Area, size: [900, 400], Image: {}, children: [{name: Go, size: [400, 100], Image: {}, Button: {}}]}]");
    CountClicks("Go");
    using enum PointerEventType;
    // The enumerators brought in above hide the fixture's Down and Up, hence the InterfaceTest::
    // in front of those calls.
    Record("Area", {Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag});
    InterfaceTest::Down({0, 0});
    // Four units are too few to begin a drag. The delta is then 60 - 4 = 56, counted from the last
    // move and not from the press. The finger is released over Go, but the drag has cancelled its
    // click.
    Move({4, 0});
    Move({60, 0});
    EXPECT_EQ(EventSystem::Current().Event().delta, Vec2(56, 0));
    InterfaceTest::Up();
    Move({0, 800});
    EXPECT_EQ(m_clicks, 0);
    EXPECT_THAT(std::exchange(m_heard, {}), ElementsAre("Enter", "BeginDrag", "Drag", "EndDrag", "Exit"));

    InterfaceTest::Down({300, 0});
    Move({360, 0});
    InterfaceTest::Up();
    EXPECT_THAT(m_heard, ElementsAre("Enter", "Down", "BeginDrag", "Drag", "Up", "Click", "EndDrag"));
}

TEST_F(PointerTest, TheSceneMayChangeUnderAPress) {
    Build(R"([{name: Under, size: [200, 200], Image: {}, Button: {}},
              {name: Doomed, size: [200, 200], Image: {}, Button: {}},
              {name: Closer, size: [200, 200], Image: {}, Button: {}},
              {name: Dialog, anchor: fill, active: false, Image: {}}])");
    CountClicks("Under");
    CountClicks("Doomed");
    Record("Closer", {PointerEventType::Click});
    Get<Button>("Closer")->onClick.Connect(m_root.Get(), [this] {
        Find("Closer")->SetActive(false);
        throw std::runtime_error("broken");
    });
    Tap({0, 0});
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
    EXPECT_THAT(m_heard, ElementsAre("Click")) << "its other handlers still hear the click that closed it";
    EXPECT_EQ(Find("Closer")->LocalScale(), Vec3(1));

    // With Closer gone, the press lands on Doomed. Once that is destroyed, the release falls on
    // Under, which wasn't pressed and so must not click. Then Under is pressed, and Dialog covers
    // it before the release.
    Down({0, 0});
    Find("Doomed")->Destroy();
    Step();
    Up();
    Down({0, 0});
    Find("Dialog")->SetActive(true);
    Up();
    EXPECT_EQ(m_clicks, 0);
}

TEST_F(PointerTest, ASliderFollowsThePointerBetweenItsEnds) {
    Build(R"([{name: Volume, size: [400, 60], Image: {}, Slider: {min: 10, max: 20, fill: Fill, handle: Knob},
               children: [{name: Fill}, {name: Knob}]}])");
    // The pointer is (100 + 200) / 400 = 0.75 of the way along, so the value is 10 + 0.75 * 10 =
    // 17.5.
    Down({100, 0});
    EXPECT_FLOAT_EQ(Get<Slider>("Volume")->Value(), 17.5f);
    EXPECT_FLOAT_EQ(Find("Fill")->Size().x, 300);
    Move({-500, 300});
    EXPECT_EQ(Get<Slider>("Volume")->Value(), 10);
    EXPECT_EQ(Find("Knob")->LocalPosition().x, -200);
}

constexpr const char* kFields = R"([
    {name: Name, size: [200, 80], Image: {}, Mask: {}, InputField: {label: Label, placeholder: Hint, limit: 8},
     children: [{name: Label, anchor: fill, Text: {size: 40}}, {name: Hint}]},
    {name: Notes, at: [0, 400], size: [200, 100], Image: {}, InputField: {label: Lines, multiline: true},
     children: [{name: Lines, anchor: fill, Text: {size: 40}}]}])";

TEST_F(PointerTest, AFieldEditsWholeCharactersUpToItsLimit) {
    Build(kFields);
    InputField& field = *Get<InputField>("Name");
    Type({"unheard"});
    Tap({0, 0});
    // Left puts the caret before the a, the first Backspace removes 好 whole, and the one after
    // Home has nothing to remove.
    Type({"你好a", EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Backspace, "<b>"});
    EXPECT_EQ(field.GetText(), "<b>你a");
    EXPECT_FALSE(Find("Hint")->IsActive());

    Input::QueueComposition("ni");
    Step();
    EXPECT_EQ(Get<Text>("Label")->GetText(), "<b>ni你a");
    EXPECT_EQ(field.GetText(), "<b>你a");
    Input::QueueComposition("");
    Step();

    // The single-line field turns the line break into one space, which counts: 2 + 1 + 5
    // characters reach the limit of 8.
    Input::SetClipboard("一二\r\n三四五六七八九");
    Type({EditKey::SelectAll, EditKey::Paste});
    EXPECT_EQ(field.GetText(), "一二 三四五六七");
    EXPECT_LE(Find("Label/Caret")->WorldRect().max.x, Find("Name")->WorldRect().max.x + 0.01f);
    // Enter ends the editing of a single-line field, so the text typed after it is lost.
    Type({EditKey::SelectAll, EditKey::Cut, EditKey::Enter, "late"});
    EXPECT_EQ(field.GetText(), "");
    EXPECT_TRUE(Find("Hint")->IsActive());
    EXPECT_EQ(Find("Label")->AnchoredPosition(), Vec2(0));
}

TEST_F(PointerTest, OneFieldAtATimeHasTheKeyboard) {
    Build(kFields);
    Tap({0, 0});
    Tap({0, 400});
    ASSERT_TRUE(Input::TextInputField());
    Type({"a", EditKey::Enter, "b", EditKey::Enter, "c"});
    EXPECT_EQ(Get<InputField>("Name")->GetText(), "");
    EXPECT_EQ(Get<InputField>("Notes")->GetText(), "a\nb\nc");
    EXPECT_GE(Find("Lines/Caret")->WorldRect().min.y, Find("Notes")->WorldRect().min.y);
    Tap({400, 0});
    EXPECT_FALSE(Input::TextInputField());
}

}  // namespace
}  // namespace Tarvok
