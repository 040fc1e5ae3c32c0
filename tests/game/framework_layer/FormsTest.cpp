/*
 * Opens, covers, fades and closes forms through UIExtension and checks what the forms and their
 * nodes look like afterwards. The fixture supplies two form groups, a table of four form rows and
 * templates for three of them, and ProbeForm records the callbacks it receives. Opening is
 * asynchronous: a request returns a serial id at once, and the form exists only after a step. The
 * second group of tests works on UGuiForm's static helpers and the glide routines, with nodes
 * built directly and no form table.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/LocalizationComponent.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/framework_layer/DataNodeHelper.h"
#include "game/framework_layer/UIExtension.h"
#include "game/shell/AssetUtility.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/AssetRows.h"
#include "support/BuildYaml.h"
#include "support/FormParts.h"
#include "support/RunTest.h"
#include "support/TestAssets.h"

namespace Tarvok {
namespace {

using namespace UIExtension;
using testing::ElementsAre;
using testing::HasSubstr;

// The values are the row ids of the table text in the FormsTest constructor and have to stay in
// step with it.
enum { kSingle = 1, kMany, kPausing, kMissing };

// Writes each lifecycle callback into calls, so one string shows their order and how often the
// same instance was used. An Action passed as user data runs inside OnOpen, after "open " is
// recorded; whenCovered does the same for OnCover. Both let a test open or close forms in the
// middle of a callback.
struct ProbeForm : UGuiForm {
    using Action = std::function<void(ProbeForm&)>;

    std::string calls;
    std::function<void()> whenCovered;
    int updates = 0;

    void OnInit(const UserData& userData) override {
        UGuiForm::OnInit(userData);
        calls += "init ";
    }
    void OnOpen(const UserData& userData) override {
        UGuiForm::OnOpen(userData);
        calls += "open ";
        if (const auto* action = UserDataAs<Action>(userData)) (*action)(*this);
    }
    void OnClose(const UserData&) override { calls += "close "; }
    void OnCover() override {
        calls += "cover ";
        if (whenCovered) whenCovered();
    }
    void OnReveal() override { calls += "reveal "; }
    void OnUpdate(float, float) override { ++updates; }
};
TARVOK_COMPONENT(ProbeForm)

class FormsTest : public RunTest {
protected:
    FormsTest() {
        BuildYaml(R"({name: Root, size: [1080, 1920], children: [{name: Middle, UGuiGroupHelper: {m_Depth: 1}},
                                                                 {name: Middle2, UGuiGroupHelper: {m_Depth: 2}}]})");
        // The first flag allows several instances of a form, the second pauses the forms it
        // covers. Only Many has the first and only Pausing the second.
        GameEntry::DataTable().AddDataTable(
            {.Table = std::make_shared<DataTable<DRUIForm>>(), .Form = LoadType::Text},
            "\t1\t\tSingle\tMiddle\tFalse\tFalse\n\t2\t\tMany\tMiddle\tTrue\tFalse\n"
            "\t3\t\tPausing\tMiddle\tFalse\tTrue\n\t4\t\tMissing\tMiddle\tFalse\tFalse\n");
        // Missing gets no template on purpose, so that its row is found but its load fails.
        for (const char* name : {"Single", "Many", "Pausing"})
            assets.WriteTemplate(AssetUtility::GetUIFormAsset(name), R"(
name: Form
ProbeForm: {}
Canvas: {sortingOrder: 3}
Animator: {clips: {FormOut: {length: 0.5}}}
children:
  - {name: bgImage, anchor: fill}
  - {name: Nested, active: false, Canvas: {sortingOrder: 8}, children: [{name: Number, tag: Form, Text: {}}]}
)");
    }

    // Steps once so that the load can finish. The result is null if the load failed or the form
    // closed itself while opening; a refused request throws from value().
    static ProbeForm* Open(int id, UserData userData = {}) {
        const int serialId = OpenUIForm(id, std::move(userData)).value();
        Step();
        return static_cast<ProbeForm*>(GameEntry::UI().GetUIForm(serialId));
    }

    TestAssets assets;
};

TEST_F(FormsTest, OnlySomeFormsOpenTwiceAndAClosedOneIsReused) {
    EXPECT_TRUE(OpenUIForm(kSingle));
    // The first request is still loading here. It already blocks a second one, although HasUIForm
    // does not count it yet.
    EXPECT_FALSE(OpenUIForm(kSingle));
    EXPECT_FALSE(HasUIForm(kSingle));
    Step();
    EXPECT_FALSE(OpenUIForm(kSingle));
    auto* form = static_cast<ProbeForm*>(GetUIForm(kSingle, "Middle"));
    EXPECT_FALSE(HasUIForm(kSingle, "Middle2"));
    form->Close(true);
    // A repeated close must do nothing, which is why "close " appears only once in the record
    // below. The missing second "init " shows that the instance was reused.
    form->Close(true);
    EXPECT_EQ(Open(kSingle), form);
    EXPECT_EQ(form->calls, "init open close open ");

    EXPECT_NE(Open(kMany), Open(kMany));
    EXPECT_EQ(GetUIForms(kMany).size(), 2u);
    EXPECT_EQ(GetIUIGroup(), 3);
}

TEST_F(FormsTest, AFailedOrCancelledOpeningLeavesNothingLoading) {
    EXPECT_FALSE(OpenUIForm(99));
    EXPECT_THAT(TakeWarnings(), ElementsAre("Can not load UI form '99' from data table."));
    // Closes the form by its serial id before any step, so the load is cancelled while under way.
    GameEntry::UI().CloseUIForm(*OpenUIForm(kSingle));
    EXPECT_EQ(Open(kMissing), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing")));
    EXPECT_EQ(GetIUIGroup(), 0);
    EXPECT_TRUE(GameEntry::UI().GetAllLoadingUIFormSerialIds().empty());
}

TEST_F(FormsTest, CanvasesSortByGroupAndPlace) {
    ProbeForm* lower = Open(kSingle);
    ProbeForm* upper = Open(kMany);
    // The order is 10000 * group depth 1 + 100 * place 2 + the canvas's own 3. The nested canvas
    // adds its own 8 instead, even though its node is inactive.
    EXPECT_EQ(upper->Depth(), 10203);
    EXPECT_EQ(PartOf<Canvas>(*upper, "Nested")->SortingOrder(), 10208);
    GameEntry::UI().RefocusUIForm(lower);
    EXPECT_EQ(lower->Depth(), 10203);
    lower->Close(true);
    // With the lower form gone, the upper one moves down to place 1: 10000 + 100 + 8.
    EXPECT_EQ(PartOf<Canvas>(*upper, "Nested")->SortingOrder(), 10108);
    // The reused form still adds its original 3; adding to its previous order would give a larger
    // number.
    EXPECT_EQ(Open(kSingle)->Depth(), 10203);
}

TEST_F(FormsTest, APausingFormHidesThoseBelowUntilItCloses) {
    ProbeForm* lower = Open(kSingle);
    // Taken after the opening step, so that any update in the two steps that follow would show.
    const int updates = lower->updates;
    ProbeForm* pausing = Open(kPausing);
    // Many does not pause what it covers and is not paused itself, but the form below Pausing
    // stays hidden with it on top.
    EXPECT_TRUE(Open(kMany)->IsLive());
    EXPECT_FALSE(lower->IsLive());
    EXPECT_EQ(lower->updates, updates);
    pausing->Close(true);
    Step();
    EXPECT_TRUE(lower->IsLive());
    EXPECT_EQ(lower->updates, updates + 1);
}

TEST_F(FormsTest, FormsMayOpenAndCloseFromInsideCallbacks) {
    // The form has to close first, since Single refuses a second instance. Open returns null
    // because the serial id it asked for is closed by then; the new opening arrives with the next
    // step.
    EXPECT_FALSE(Open(kSingle, ProbeForm::Action([](ProbeForm& form) {
                          form.Close(true);
                          OpenUIForm(kSingle);
                      })));
    Step();
    auto* lower = static_cast<ProbeForm*>(GetUIForm(kSingle));
    // Closes the covering form while the cover is still being announced, so the group's list
    // changes during its own refresh. The lower form must still get the matching reveal.
    lower->whenCovered = [] { CloseUIForm(GetUIForm(kPausing)); };
    EXPECT_FALSE(Open(kPausing));
    EXPECT_EQ(lower->calls, "init open close open cover reveal ");
    EXPECT_TRUE(lower->IsLive());
}

TEST_F(FormsTest, AFailureInACallbackIsLoggedUnderTheFormAndTheCallback) {
    // RequireUserData throws, and the exception is caught around the callback, so it ends as a log
    // line and the steps go on.
    Open(kSingle, ProbeForm::Action([](ProbeForm&) { RequireUserData<int>(std::string("3")); }));
    Open(kMany, ProbeForm::Action([](ProbeForm&) { RequireUserData<int>({}); }));
    EXPECT_THAT(TakeErrors(), ElementsAre("Form.OnOpen: the user data is std::string, not int.",
                                          "Form.OnOpen: the user data is empty, not int."));
}

TEST_F(FormsTest, TheFadeClosesAtItsEndAndNeverALaterOpening) {
    ProbeForm* form = Open(kSingle);
    form->Close();
    // The FormOut clip lasts 0.5 seconds: after 25 steps it is still playing, after 35 it is over.
    Step(25);
    EXPECT_TRUE(form->IsOpen() && form->IsLeave);
    Step(10);
    EXPECT_FALSE(form->IsOpen());

    Open(kSingle)->Close();
    // Cuts the fade short and opens the same instance again. The 60 steps below outlast the old
    // fade, so a leftover of it would close the new opening.
    form->Close(true);
    Open(kSingle);
    Step(60);
    EXPECT_TRUE(form->IsOpen() && !form->IsLeave);
}

TEST_F(FormsTest, ANotchInsetsTheFormButNotItsBackground) {
    EXPECT_EQ(Open(kSingle)->GetNode()->WorldRect(), (Rect{{-540, -960}, {540, 960}}));
    DataNodeHelper::Instance().SetValue("IsIphoneX", true);
    ProbeForm* form = Open(kMany);
    // The notch takes 64 from the top (960 to 896) and 16 from the bottom (-960 to -944). bgImage
    // is a child of the inset form and must be stretched back to the full screen.
    EXPECT_EQ(form->GetNode()->WorldRect(), (Rect{{-540, -944}, {540, 896}}));
    EXPECT_EQ(PartOf(*form, "bgImage")->WorldRect(), (Rect{{-540, -960}, {540, 960}}));
}

TEST_F(FormsTest, ANumberRollsUpAndEndsExactly) {
    GameEntry::Localization().AddRawString("Form.Number", "x{0}");
    ProbeForm* form = Open(kSingle);
    auto* number = PartOf<Text>(*form, "Number");
    form->StartRoutine(UGuiForm::JumpNumber(number->GetNode(), 10, 110, 0.5f));
    // The routine runs its first part as soon as it starts: a sixtieth of a second out of 0.5 adds
    // 100 / 30 = 3.3 to 10, shown as 13.
    EXPECT_EQ(number->GetText(), "x13");
    Step(32);
    EXPECT_EQ(number->GetText(), "x110");
}

using FormHelpersTest = RunTest;

TEST_F(FormHelpersTest, PicturesArriveLaterAndAFailedLoadKeepsTheOldOne) {
    const auto* form = BuildYaml("{name: Form, ProbeForm: {}, children: [{name: Icon, size: 7, Image: {}}]}")
                           ->GetComponent<UGuiForm>();
    Image* icon = PartOf<Image>(*form, "Icon");
    UGuiForm::ChangeSourceImage(icon->GetNode(), "Title/logo");
    EXPECT_FALSE(icon->GetSprite());
    Step();
    const auto coin = icon->GetSprite();
    EXPECT_TRUE(coin);
    // ChangeSourceImage leaves the node's size alone, whereas UpdataImage, used below, sets it to
    // the picture's native size.
    EXPECT_EQ(icon->GetNode()->Size(), Vec2(7));

    UGuiForm::UpdataImage(icon->GetNode(), "None");
    UGuiForm::UpdateAtlasImage(icon->GetNode(), "UIBallAtlas", "None");
    Step();
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(icon->GetSprite(), coin);

    UGuiForm::UpdataImage(icon->GetNode(), "Title/clouds");
    Step();
    EXPECT_NE(icon->GetSprite(), coin);
    EXPECT_EQ(icon->GetNode()->Size(), icon->NativeSize());
}

TEST_F(FormHelpersTest, OnlyALoopThatIsPlayingIsNotStartedAgain) {
    Node* node = BuildYaml("{name: Star, Animator: {clips: {Spin: {length: 1, loop: true}, Pop: {length: 1}}}}");
    // Ten steps leave both one-second clips part way. No step follows the second call, so a time
    // above zero means it was ignored, and zero means the clip was restarted.
    for (const auto& [state, goesOn] : {std::pair{"Spin", true}, {"Pop", false}}) {
        UGuiForm::PlayAnimator(node, state);
        Step(10);
        UGuiForm::PlayAnimator(node, state);
        EXPECT_EQ(node->GetComponent<Animator>()->NormalizedTime() > 0, goesOn) << state;
    }
    UGuiForm::PlayAnimator(node, "Spin");
    node->SetActive(false);
    UGuiForm::PlayAnimator(node, "Spin");
    EXPECT_TRUE(node->GetComponent<Animator>()->IsPlaying());
}

TEST_F(FormHelpersTest, GlidesStartFromThePresentValueAndEndExactly) {
    Node* node = BuildYaml("{name: Panel, scale: 2, CanvasGroup: {}, Slider: {}}");
    auto* group = node->GetComponent<CanvasGroup>();
    auto* slider = node->GetComponent<Slider>();
    group->StartRoutine(FadeToAlpha(group, 0, 1));
    group->StartRoutine(SclaeTo(group, 4, 1));
    group->StartRoutine(SmoothValue(slider, 0.5f, 1));
    const auto values = [&] { return Vec3(group->Alpha(), node->LocalScale().z, slider->Value()); };
    // Half way, each value is the mean of its start and target: alpha 1 to 0 gives 0.5, scale 2 to
    // 4 gives 3, slider 0 to 0.5 gives 0.25.
    Step(29);
    EXPECT_LT(glm::distance(values(), Vec3(0.5f, 3, 0.25f)), 0.05f);
    Step(35);
    EXPECT_EQ(values(), Vec3(0, 4, 0.5f));
}

}  // namespace
}  // namespace Tarvok
