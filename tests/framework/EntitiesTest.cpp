/*
 * Checks how entities are shown, hidden, reused, attached and released. A show is only requested
 * at first and completes in a later step; Thing logs its callbacks, and the fixture collects the
 * success and failure events. Hidden instances go back to a pool, so the tests compare pointers
 * and logs to tell a reused instance from a fresh one.
 */
#include "engine/core/Timer.h"
#include "engine/scene/NodeTweens.h"
#include "framework/EventComponent.h"
#include "framework/Framework.h"
#include "framework/entity/EntityComponent.h"
#include "support/BuildYaml.h"
#include "support/RunTest.h"
#include "support/TestAssets.h"

namespace Tarvok {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kThing = "Assets/GameMain/Thing.template";

struct Thing : EntityLogic {
    using Action = std::function<void(Thing&)>;

    std::string calls;

    void OnInit(const UserData&) override { calls += "init "; }
    void OnShow(const UserData& userData) override {
        calls += "show ";
        // Lets a test run its own code inside OnShow, by passing an Action as the user data.
        if (const auto* action = UserDataAs<Action>(userData)) (*action)(*this);
    }
    void OnHide(const UserData&) override { calls += "hide "; }
    void OnDetachFrom(EntityLogic&, const UserData&) override { calls += "detach "; }
};

class EntitiesTest : public RunTest {
protected:
    EntitiesTest() {
        assets.WriteTemplate(kThing, "{name: Thing, scale: 2, children: [{name: Part}]}");
        Framework::Event().Subscribe<ShowEntitySuccessEventArgs>(
            group, [this](const ShowEntitySuccessEventArgs& args) { shown.push_back(args.EntityId); });
        Framework::Event().Subscribe<ShowEntityFailureEventArgs>(
            group, [this](const ShowEntityFailureEventArgs& args) { failures.push_back(args.ErrorMessage); });
    }

    void Ask(int id, UserData userData = {}, const char* asset = kThing, const char* groupName = "Things") {
        entities.ShowEntity(id, EntityLogicType::Of<Thing>(), asset, groupName, 0, std::move(userData));
    }
    // The entity must not exist before the step, even when a pooled instance is ready.
    Ref<Thing> Show(int id) {
        Ask(id);
        EXPECT_FALSE(entities.HasEntity(id));
        Step();
        return entities.GetEntity<Thing>(id);
    }

    TestAssets assets;
    Node* group = BuildYaml("{name: Things, EntityGroup: {}}");
    EntityComponent& entities = Framework::Entity();
    std::vector<int> shown;
    std::vector<std::string> failures;
};

TEST_F(EntitiesTest, AHiddenEntityComesBackAsNew) {
    const Ref<Thing> thing = Show(-3);
    Node* part = thing->GetNode()->Require("Part");
    // Leaves marks on the instance that hiding and the next show have to undo: another parent,
    // another scale, a running tween and a running timer.
    thing->GetNode()->SetParent(Node::Create("Elsewhere"));
    thing->GetNode()->SetLocalScale(Vec3(0.1f));
    const Tween tween = TweenLocalY(part, 5, 10);
    const Timer timer = Timer::After(thing.Get(), 10, [] {});
    entities.HideEntity(-3);
    EXPECT_FALSE(tween.IsPlaying() || timer.IsRunning() || part->IsActive());

    ASSERT_EQ(Show(-4).Get(), thing.Get());
    EXPECT_EQ(thing->calls, "init show hide show ");
    EXPECT_EQ(thing->Id(), -4);
    EXPECT_EQ(thing->GetNode()->Parent(), group);
    EXPECT_EQ(thing->GetNode()->LocalScale(), Vec3(2));
    // Events are queued, so the one for -4 may need one more step to arrive.
    Step();
    EXPECT_THAT(shown, ElementsAre(-3, -4));
}

TEST_F(EntitiesTest, HidingWhileLoadingCancelsOnlyThatShow) {
    Ask(-3, Thing::Action([](Thing&) { ADD_FAILURE(); }));
    entities.HideEntity(-3);
    // Takes the id again while the cancelled load is pending. The Action of the first request must
    // not run.
    Ask(-3);
    Ask(-4);
    entities.HideEntity(-4);
    Step(2);
    EXPECT_THAT(shown, ElementsAre(-3));
    EXPECT_EQ(group->ChildCount(), 1);
    EXPECT_TRUE(failures.empty());
}

TEST_F(EntitiesTest, AnEntityMayHideItselfAndShowItsIdAgainFromOnShow) {
    // The second request carries no Action, so this doesn't repeat. It reuses the instance just
    // hidden, hence the single init in the log.
    Ask(-3, Thing::Action([this](Thing&) {
        entities.HideEntity(-3);
        Ask(-3);
    }));
    Step();
    EXPECT_FALSE(entities.HasEntity(-3));
    Step();
    EXPECT_EQ(entities.GetEntity<Thing>(-3)->calls, "init show hide show ");
}

TEST_F(EntitiesTest, FailuresAreAnnouncedAndFreeTheId) {
    Ask(-3);
    // Fails because the id is taken, and must leave the first request intact.
    Ask(-3);
    Ask(-4, {}, kThing, "Nowhere");
    Ask(-5, {}, "Assets/GameMain/Missing.template");
    Step(2);
    EXPECT_THAT(failures, ElementsAre(HasSubstr("'-3'"), HasSubstr("'Nowhere'"), HasSubstr("Missing")));
    EXPECT_TRUE(entities.HasEntity(-3));
    // The failed load has given its id back, so a good template can be shown under it.
    EXPECT_TRUE(Show(-5));
}

TEST_F(EntitiesTest, AttachedEntitiesHideWithTheirParentAndDetachedOnesStay) {
    const Ref<Thing> parent = Show(-1), child = Show(-3), freed = Show(-4);
    entities.AttachEntity(-3, -1, parent->GetNode()->Require("Part"));
    entities.AttachEntity(-4, -1);
    EXPECT_TRUE(child->GetNode()->IsUnder(parent->GetNode()));
    entities.DetachEntity(-4);
    // The child is detached before it is hidden, and it returns to its group's node.
    entities.HideEntity(-1);
    EXPECT_EQ(child->calls, "init show detach hide ");
    EXPECT_EQ(child->GetNode()->Parent(), group);
    EXPECT_THAT(entities.GetAllLoadedEntities(), ElementsAre(freed.Get()));
    EXPECT_TRUE(freed->GetNode()->IsActive());
}

TEST_F(EntitiesTest, IdleInstancesAreReleasedUnlessLocked) {
    const Ref<Thing> plain = Show(-3), locked = Show(-4);
    locked->SetInstanceLocked(true);
    entities.HideAllLoadedEntities();
    // Runs one second past the expiry, at 60 steps to the second. A Ref doesn't keep its object
    // alive, so plain turns false once the instance is released.
    Step(RoundTo<int>(InstancePool::kExpireSeconds + 1) * 60);
    EXPECT_FALSE(plain);
    EXPECT_EQ(Show(-5).Get(), locked.Get());
}

}  // namespace
}  // namespace Tarvok
