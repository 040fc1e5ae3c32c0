#include "bake/data/templates/TemplateExpander.h"
#include "engine/core/Random.h"
#include "engine/render/Decal.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "support/AssetSources.h"
#include "support/BuildYaml.h"
#include "support/RunTest.h"

namespace Tarvok {
namespace {

using EffectsTest = RunTest;

ParticleSystem* Particles(const std::string& fields) {
    return BuildYaml("ParticleSystem: {" + fields + "}")->GetComponent<ParticleSystem>();
}

TEST_F(EffectsTest, ParticlesComeWhenTheyAreDueAndLeaveTheGamesChanceAlone) {
    const std::pair<std::string, int> afterASecond[] = {
        {"burst: 7", 7},
        {"burst: 7, playOnAwake: false", 0},
        {"burst: 7, delay: 1.5", 0},
        {"burst: 7, maxParticles: 4", 4},
        {"burst: 2, loop: true, duration: 0.3", 8},
        {"bursts: [{time: 0.5, count: 3}, {time: 1.5, count: 9}], duration: 2", 3},
        {"rate: 21, duration: 0.5", 10},
    };
    Random::Seed(5);
    const float undisturbed = Random::Value();
    Random::Seed(5);
    for (const auto& [fields, count] : afterASecond) {
        const ParticleSystem* system = Particles("lifetime: [5, 6], " + fields);
        Step(60);
        EXPECT_EQ(system->ParticleCount(), count) << fields;
    }
    EXPECT_EQ(Random::Value(), undisturbed);
}

TEST_F(EffectsTest, AStoppedSystemReportsOnceWhenItsLastParticleHasGone) {
    Node* root = BuildYaml(R"(
ParticleSystem: {playOnAwake: false, loop: true, rate: 60, lifetime: 0.5}
children: [{name: Inner, ParticleSystem: {playOnAwake: false, loop: true, rate: 60}}])");
    auto *outer = root->GetComponent<ParticleSystem>(), *inner = root->Child(0)->GetComponent<ParticleSystem>();
    int stops = 0;
    outer->onStopped.Connect(root, [&] { ++stops; });
    outer->Play();
    Step(10);
    outer->Stop(Children::Exclude);
    Step(10);
    EXPECT_TRUE(outer->IsPlaying());
    EXPECT_EQ(stops, 0);
    Step(60);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(inner->IsPlaying());
    root->SetActive(false);
    EXPECT_FALSE(inner->IsPlaying());
}

TEST_F(EffectsTest, ADecalEndsAtTheEdgeOfItsReceiverAndIsNotStretchedByIt) {
    Node* slab = BuildYaml("{rotation: [90, 0, 0], scale: [8, 4, 1], MeshRenderer: {mesh: Quad}}");
    TemplateExpander expander(AssetSources());
    const Template splat(JsonValue(expander.Expand(
        ParseYaml("{scale: 2, children: [{name: PROC_PLANE, MeshRenderer: {material: Lit}}]}", "splat"))));
    const Node* decal = ProjectDecal(splat, slab, {3.5f, 0, 0}, kUp);
    const auto* print = decal->Require("PROC_PLANE")->GetComponent<MeshRenderer>();

    Vec3 least(100), most(-100);
    for (const Vec3& position : print->mesh->positions) {
        least = glm::min(least, print->GetNode()->TransformPoint(position));
        most = glm::max(most, print->GetNode()->TransformPoint(position));
    }
    EXPECT_LT(glm::distance(least, Vec3(2.5f, 0, -1)), 0.01f);
    EXPECT_LT(glm::distance(most, Vec3(4, 0, 1)), 0.01f);
    EXPECT_GT(least.y, 0);
    EXPECT_EQ(decal->Parent(), slab);
    EXPECT_NE(print->material, Material::Named("Lit"));
}

}  // namespace
}  // namespace Tarvok
