/*
 * Steps small scenes and checks which contact and trigger callbacks arrive, in what order, and
 * which collider a cast or a point query finds. Contacts builds the shared floor, a child of a
 * body, before each test. A Toucher turns the callbacks of its node into one string, so a missing,
 * doubled or swapped callback shows when a test compares it after a Step.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "support/BuildYaml.h"
#include "support/RunTest.h"

namespace Tarvok {
namespace {

struct Toucher : Component, ContactListener, TriggerListener2D {
    std::string trace;

    void OnContactBegin(Collider& other) override { trace += other.GetNode()->Name(); }
    void OnTriggerEnter2D(Collider2D& other) override { trace += "+" + other.GetNode()->Name(); }
    void OnTriggerStay2D(Collider2D& other) override { trace += "=" + other.GetNode()->Name(); }
    void OnTriggerExit2D(Collider2D& other) override { trace += "-" + other.GetNode()->Name(); }
};

class Contacts : public RunTest {
protected:
    // A flat triangle over +x and +z, on the child of a body.
    Contacts() {
        auto mesh = std::make_shared<Mesh>();
        // Scaled by 2 along x and z, it covers x + z <= 2 at height 0.
        mesh->positions = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
        mesh->indices = {0, 1, 2};
        surface->SetMesh(mesh);
    }

    Node* piece = BuildYaml("{Rigidbody: {}, children: [{name: P, layer: Floor, scale: [2, 1, 2], MeshCollider: {}}]}");
    MeshCollider* surface = piece->GetComponentInChildren<MeshCollider>();
};

TEST_F(Contacts, BeginOncePerPairAndAgainAfterASwitch) {
    Toucher* toucher = piece->AddComponent<Toucher>();
    Node* ball = BuildYaml("{name: B, at: [1.2, 0.3, 0.3], Rigidbody: {}, BoxCollider: {size: 0.2, probe: true}}");
    // The box's underside starts 0.2 above the floor, so at a speed of 1 it needs 0.2 seconds: 11
    // steps must fall short and 16 must pass.
    ball->GetComponent<Rigidbody>()->velocity = {0, -1, 0};
    Step(11);
    EXPECT_EQ(toucher->trace, "");
    Step(5);
    EXPECT_EQ(toucher->trace, "B");

    ball->GetComponent<Rigidbody>()->SetFrozen(true);
    surface->SetEnabled(false);
    surface->SetEnabled(true);
    Step(5);
    EXPECT_EQ(toucher->trace, "BB");

    // Half a turn takes the floor to negative x and z, away from the ball. The step between the
    // turns is where the pair is seen apart.
    piece->Rotate({0, 180, 0});
    Step();
    piece->Rotate({0, 180, 0});
    Step();
    EXPECT_EQ(toucher->trace, "BBB");
}

TEST_F(Contacts, CastsGiveTheNearestHitOnTheirLayers) {
    BuildYaml("{name: Lid, at: [0.5, 1, 0.5], BoxCollider: {}}");
    EXPECT_EQ(Physics::Raycast({0.5f, 3, 0.5f}, -kUp, 5)->collider->GetNode()->Name(), "Lid");
    const LayerMask floors = LayerMask::Of("Floor");
    const auto hit = Physics::Raycast({0.5f, 3, 0.5f}, -kUp, 5, floors);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 3, 1e-3);
    EXPECT_NEAR(hit->normal.y, 1, 1e-3);
    // 1.5 + 1.5 is past the edge at x + z = 2.
    EXPECT_FALSE(Physics::Raycast({1.5f, 3, 1.5f}, -kUp, 5, floors));
    // The sphere touches when its centre is one radius above the floor: 3 - 0.5 = 2.5.
    EXPECT_NEAR(Physics::SphereCast({0.5f, 3, 0.5f}, 0.5f, -kUp, 5, floors)->distance, 2.5f, 0.01);
}

TEST_F(Contacts, AFlatProbeLeavesOneAreaBeforeItEntersTheNext) {
    BuildYaml(
        "{children: [{name: A, size: [100, 100], Collider2D: {}}, {name: B, at: [200, 0], Collider2D: {radius: 50}}]}");
    EXPECT_EQ(Collider2D::AtPoint({49, 49})->GetNode()->Name(), "A");
    // Inside the square around B but 69 from its centre, beyond the radius of 50.
    EXPECT_EQ(Collider2D::AtPoint({249, 49}), nullptr);

    Node* probe = BuildYaml("{Collider2D: {radius: 5, probe: true}}");
    Toucher* toucher = probe->AddComponent<Toucher>();
    Step(2);
    probe->SetPosition({147, 0, 0});
    Step();
    // At 147 the probe reaches 152, past B's near edge at 150. Entered in this step, B gets no
    // stay yet.
    EXPECT_EQ(toucher->trace, "+A=A-A+B");
}

}  // namespace
}  // namespace Tarvok
