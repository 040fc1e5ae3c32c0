/*
 * Checks that events and resource loads answer in a later step and not inside the call that asked.
 * Both take an owner, and an owner that has been destroyed gets no more calls. An exception in a
 * handler must not stop the rest, so the tests collect the errors and compare them afterwards.
 */
#include "framework/EventComponent.h"
#include "framework/Framework.h"
#include "framework/ResourceComponent.h"
#include "support/RunTest.h"
#include "support/TestAssets.h"

namespace Tarvok {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Ping {
    int number = 0;
};

struct Hearer : Object {
    std::vector<int> heard;
    std::function<void()> then;

    void OnPing(const Ping& ping) {
        heard.push_back(ping.number);
        // The function is taken out before it is called, so it runs once even if it throws or
        // leads back here.
        if (then) std::exchange(then, {})();
    }
    // The minus sign shows in heard which of the two methods ran.
    void OnPingNegated(const Object* /*sender*/, const Ping& ping) { heard.push_back(-ping.number); }
};

class EventPoolTest : public RunTest {
protected:
    EventComponent& events = Framework::Event();
    Hearer first, second, third;
};

TEST_F(EventPoolTest, ASubscriptionIsAnOwnerAndAMethod) {
    events.Subscribe<Ping>(&first, &Hearer::OnPing);
    // A repeat of the same owner and method adds nothing, while another method of that owner is a
    // subscription of its own.
    events.Subscribe<Ping>(&first, &Hearer::OnPing);
    events.Subscribe<Ping>(&first, &Hearer::OnPingNegated);
    events.Subscribe<Ping>(&second, &Hearer::OnPing);
    events.Fire(nullptr, Ping{1});
    events.Fire(nullptr, Ping{2});
    EXPECT_THAT(first.heard, IsEmpty());
    Step();
    events.Unsubscribe<Ping>(&first, &Hearer::OnPing);
    events.Fire(nullptr, Ping{3});
    Step();
    EXPECT_THAT(first.heard, ElementsAre(1, -1, 2, -2, -3));
    EXPECT_THAT(second.heard, ElementsAre(1, 2, 3));
}

TEST_F(EventPoolTest, HandlersMayChangeEverythingDuringDelivery) {
    auto doomed = std::make_unique<Hearer>();
    for (Hearer* hearer : {&first, &second, doomed.get()}) events.Subscribe<Ping>(hearer, &Hearer::OnPing);
    // Runs while Ping 1 is being delivered. The second hearer and the doomed one are dropped
    // before their turn, the third starts with Ping 2, and Ping 3 waits for the next step. The
    // exception ends only this handler's call, so Ping 2 still arrives.
    first.then = [&] {
        events.Unsubscribe<Ping>(&second, &Hearer::OnPing);
        events.Subscribe<Ping>(&third, &Hearer::OnPing);
        events.Fire(nullptr, Ping{3});
        doomed.reset();
        throw std::runtime_error("broken handler");
    };
    events.Fire(nullptr, Ping{1});
    events.Fire(nullptr, Ping{2});
    Step();
    EXPECT_THAT(first.heard, ElementsAre(1, 2));
    Step();
    EXPECT_THAT(second.heard, IsEmpty());
    EXPECT_THAT(third.heard, ElementsAre(2, 3));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken handler"));
}

using ResourcesTest = RunTest;

TEST_F(ResourcesTest, AnswersComeLaterByPriorityAndOnlyToLivingOwners) {
    const TestAssets assets;
    const Object owner;
    auto doomed = std::make_unique<Object>();
    std::vector<std::string> answers;
    const auto note = [&](const std::string& answer) { answers.push_back(answer); };
    ResourceComponent& resources = Framework::Resource();
    for (const std::string name : {"low", "high"}) assets.Write("Assets/GameMain/" + name, name);

    resources.LoadBytes(&owner, "Assets/GameMain/low", [&](const std::string& bytes) {
        note(bytes);
        // Asked for from inside a callback, this load is answered one step later than the others.
        resources.LoadBytes(&owner, "Assets/GameMain/missing", note, note);
    });
    // Would add another "low" to the answers if its owner were still alive.
    resources.LoadBytes(doomed.get(), "Assets/GameMain/low", note);
    resources.LoadBytes(&owner, "Assets/GameMain/high", note, note, 10);
    doomed.reset();
    EXPECT_THAT(answers, IsEmpty());
    Step();
    EXPECT_THAT(answers, ElementsAre("high", "low"));
    Step();
    EXPECT_THAT(answers, ElementsAre("high", "low", HasSubstr("missing' does not exist")));
}

TEST_F(ResourcesTest, AnErrorInTheCallbackIsNoFailureToLoad) {
    const TestAssets assets;
    const Object owner;
    // An empty file still counts as loaded.
    assets.Write("Assets/GameMain/file", "");
    Framework::Resource().LoadBytes(
        &owner, "Assets/GameMain/file", [](const auto&) { throw std::runtime_error("broken callback"); },
        [](const std::string& reason) { ADD_FAILURE() << reason; });
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("broken callback"));
}

}  // namespace
}  // namespace Tarvok
