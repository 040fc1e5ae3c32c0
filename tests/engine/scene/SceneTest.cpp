#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "support/BuildYaml.h"
#include "support/RunTest.h"

namespace Tarvok {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Writes down everything that happens to it.
class Witness : public Component {
public:
    std::shared_ptr<std::string> trace = std::make_shared<std::string>();
    std::function<void()> whenEnabled;
    Ref<Node> target;
    Ref<Witness> other;
    Handler action;
    int number = 0;

    std::string Take() const { return std::exchange(*trace, ""); }
    void OnPick(int index) { *trace += "pick" + std::to_string(index) + " "; }
    Routine Tick() {
        for (;;) {
            co_await NextFrame();
            *trace += "tick ";
        }
    }

    void Bind(Binder& binder) override {
        Component::Bind(binder);
        TARVOK_BIND(binder, target, other, action, number);
        TARVOK_HANDLER(binder, OnPick);
    }

private:
    void Awake() override { *trace += "awake "; }
    void OnEnable() override {
        *trace += "enable ";
        if (whenEnabled) whenEnabled();
    }
    void Start() override { *trace += "start "; }
    void OnDisable() override { *trace += "disable "; }
    void OnDestroy() override { *trace += "destroy "; }
};
TARVOK_COMPONENT(Witness)

using SceneGraph = RunTest;

TEST_F(SceneGraph, ComponentsFollowTheirNodesThroughLife) {
    Node* root = Node::Create("Root", nullptr, false);
    const Ref<Witness> witness = Node::Create("Child", root)->AddComponent<Witness>();
    const auto trace = witness->trace;
    Step();
    EXPECT_EQ(witness->Take(), "");

    root->SetActive(true);
    witness->StartRoutine(witness->Tick());
    Step(2);
    EXPECT_EQ(witness->Take(), "awake enable start tick tick ");

    root->SetActive(false);
    root->SetActive(true);
    Step();
    EXPECT_EQ(witness->Take(), "disable enable ");

    root->Destroy();
    root->Destroy();
    EXPECT_TRUE(witness);
    Step();
    EXPECT_FALSE(witness);
    EXPECT_EQ(*trace, "disable destroy ");
}

TEST_F(SceneGraph, ANodeSwitchedOffWhileWakingLeavesTheRestAsleep) {
    Node* root = Node::Create("Root", nullptr, false);
    Witness* first = root->AddComponent<Witness>();
    Witness* second = Node::Create("Child", root)->AddComponent<Witness>();
    first->whenEnabled = [&] { root->SetActive(false); };
    root->SetActive(true);
    Step();
    EXPECT_EQ(first->Take(), "awake enable disable ");
    EXPECT_EQ(second->Take(), "");
}

TEST_F(SceneGraph, RectanglesFollowTheirAnchorsAndANewParentCanKeepTheWorldPlace) {
    Node* root = BuildYaml(R"(
        size: [1000, 2000]
        at: [500, 1000]
        children:
          - {name: Panel, anchor: fill, margin: [10, 20, 30, 40], children: [{name: Corner, anchor: top-right, at: [-5, -5]}]}
          - {name: Turned, at: [100, 0], rotation: 90, scale: 2})");
    Node* corner = root->FindDeep("Corner");
    EXPECT_EQ(root->Find("Panel")->WorldRect(), (Rect{{10, 20}, {970, 1960}}));
    root->SetSizeDelta({1000, 3000});
    EXPECT_EQ(corner->Position(), Vec3(965, 2455, 0));

    corner->SetParent(root->Find("Turned"), Keep::World);
    EXPECT_LT(glm::distance(corner->Position(), Vec3(965, 2455, 0)), 0.01f);
    EXPECT_EQ(corner->LocalScale(), Vec3(0.5f));
    EXPECT_THROW(root->SetParent(corner), std::logic_error);
}

TEST_F(SceneGraph, TemplateNamesMeanTheNearestNodeInCopiesToo) {
    Node* root = BuildYaml(R"(
        name: List
        Witness: {}
        children:
          - {name: Icon}
          - name: Row${n}
            each: [{size: 7}, {size: 9}]
            Witness: {number: $size, target: Icon, other: List}
            children: [{name: Icon}, {name: Extra, if: false}])");
    Node* copy = root->Find("Row2")->Clone(nullptr);
    EXPECT_EQ(copy->GetComponent<Witness>()->number, 9);
    EXPECT_EQ(copy->GetComponent<Witness>()->target, copy->Find("Icon"));
    EXPECT_EQ(copy->GetComponent<Witness>()->other, root->GetComponent<Witness>());
    EXPECT_EQ(copy->ChildCount(), 1);
}

TEST_F(SceneGraph, AMistakeInATemplateIsNamedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{Nothing: {}}", "unknown component 'Nothing'"},
        {"{Witness: {colour: 1}}", "unknown field 'colour'"},
        {"{Witness: {number: many}}", "'number': expected a whole number"},
        {"{Witness: {target: Nowhere}}", "'target': there is no node 'Nowhere'"},
        {"{Witness: {other: Root}}", "'other': the node 'Root' has no"},
        {"{Witness: {action: OnNothing}}", "'action': unknown handler 'OnNothing'"},
        {"{Animator: {play: Dance}}", "unknown clip 'Dance'"},
        {"{use: Kit/Nothing}", "unknown piece 'Kit/Nothing'"},
        {"{name: $who}", "unknown parameter 'who'"},
        {"{position: [1, 2]}", "unknown field 'position'"}};
    for (const auto& [node, reason] : cases)
        EXPECT_THAT([&node = node] { BuildYaml(fmt::format("name: Root\nchildren:\n  - {}", node)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(fmt::format("test:3: {}", reason))));
}

TEST_F(SceneGraph, AMisspeltHandlerIsNamedWhereItIsGivenAndWhereThePieceUsesIt) {
    for (const char* node : {"{use: Kit/Button, with: {onClick: OnNothing}}",
                             "{use: Kit/Dialog, with: {title: x, size: [800, 600], onClose: OnNothing}}"})
        EXPECT_THAT([node] { BuildYaml(fmt::format("name: Root\nchildren:\n  - {}", node)); },
                    ThrowsMessage<std::runtime_error>(ContainsRegex(
                        R"(assets/pieces/Kit/\w+\.yaml:[0-9]+ \(onClick from test:3\):.*unknown handler 'OnNothing')")))
            << node;
}

TEST_F(SceneGraph, ClipsPoseNodesFireEventsOnceAndPutThingsBack) {
    Node* root = BuildYaml(R"(
        Witness: {}
        Animator:
          play: Hop
          clips:
            Hop: {next: Idle, tracks: {Ball.move: [[0, 0], [1, [0, 100]]]}, events: [[0, OnPick(1)], [1, OnPick(2)]]}
            Idle: {loop: true, tracks: {Ball.scale: [[0, 1], [0.5, 2]]}, events: [[0.25, OnPick(3)]]}
        children: [{name: Ball, at: [5, 5]}])");
    Node* ball = root->Find("Ball");
    Step(30);
    EXPECT_NEAR(ball->AnchoredPosition().y, 55, 0.01);
    Step(31 + 60);
    EXPECT_EQ(root->GetComponent<Witness>()->Take(), "awake enable start pick1 pick2 pick3 pick3 ");
    EXPECT_EQ(ball->AnchoredPosition(), Vec2(5, 5));
    Step(10);
    EXPECT_GT(ball->LocalScale().x, 1);
    root->SetActive(false);
    EXPECT_EQ(ball->LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace Tarvok
