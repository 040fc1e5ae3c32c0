/*
 * Checks the visual widgets by building small node trees from inline YAML, stepping frames and
 * reading back positions, materials or mesh vertices. A test usually steps past a duration written
 * in its own YAML or constructor arguments, so the step counts and those durations belong
 * together. References to live data, such as the lightning's points, are copied before a step when
 * old and new values are compared. Expected log lines are taken out of the log and compared whole.
 */
#include "engine/core/Clock.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/Text.h"
#include "game/common/EffectController.h"
#include "game/common/widgets/MaterialTools.h"
#include "game/common/widgets/MeshEffects.h"
#include "game/common/widgets/UVChainLightning.h"

namespace Tarvok {
namespace {

using testing::ElementsAre;

class WidgetEffectsTest : public InterfaceTest {
protected:
    // Returns a reference into the graphic's own mesh, so tests call it again after changing the
    // graphic instead of keeping an earlier result.
    const std::vector<UIVertex>& Vertices(std::string_view name) { return Get<Graphic>(name)->GetMesh().vertices; }
};

TEST_F(WidgetEffectsTest, TimedEffectsWaitForOneAnotherUnlessMarkedNext) {
    Build("[{name: Ball, Rigidbody: {}, EffectController: {}}]");
    Find("Ball")->SetPosition(Vec3(0));
    EffectController& effects = *Get<EffectController>("Ball");
    EXPECT_EQ(effects.BackEffect(), nullptr);
    // The true flag lets the next effect start alongside this wait, so the rise is already running
    // after one step although 0.1 seconds have not passed.
    effects.AddEffect(std::make_unique<EffectComponentUtil>(0.1f, true));
    const auto* rise = effects.AddEffect(std::make_unique<RigidMoveComponentControll>(Vec3(0, 10, 0), 1));
    const auto* slide = effects.AddEffect(std::make_unique<RigidMoveComponentControll>(Vec3(4, 10, 0), 0.5f));

    Step();
    EXPECT_TRUE(rise->isStarted());
    Step(30);
    // About half of the one-second rise is over. A steady climb would be at 5; 10 * sin(45°) =
    // 7.071 shows that it eases out along a sine.
    EXPECT_NEAR(Find("Ball")->Position().y, 7.071f, 0.01f);
    EXPECT_FALSE(slide->isStarted());
    // Rise and slide take 1 + 0.5 seconds one after the other, and the 91 steps so far outlast
    // both.
    Step(60);
    EXPECT_FALSE(effects.HasEffects());
    EXPECT_NEAR(glm::distance(Find("Ball")->Position(), Vec3(4, 10, 0)), 0, 0.01f);
}

TEST_F(WidgetEffectsTest, TheLightSweepsOnceEachTimeItIsSwitchedOn) {
    Build("[{name: Coin, Image: {sprite: Common/icon_coin}, SetFlowTexMaterial: {moveTime: 0.5, length: 3}}]");
    const Image& coin = *Get<Image>("Coin");
    ASSERT_NE(coin.GetMaterial(), nullptr);
    EXPECT_EQ(coin.GetMaterial()->floats.at("_Lengthlitandlar"), 0.5f);
    // The sprite covers only part of its texture, so the material is given the width of that part
    // to scale the light by.
    EXPECT_EQ(coin.GetMaterial()->floats.at("_WidthRate"), coin.GetSprite()->uv.Width());
    Step(32);
    EXPECT_EQ(coin.GetMaterial(), nullptr);
    // No step follows the switch, so the material must be set again while the node is being
    // activated.
    Find("Coin")->SetActive(false);
    Find("Coin")->SetActive(true);
    EXPECT_NE(coin.GetMaterial(), nullptr);
}

TEST_F(WidgetEffectsTest, LightningFlickersBetweenItsEndsWhileTimeRuns) {
    Build(R"([{name: Bolt, LineRenderer: {}, UVChainLightning: {start: A, target: B, yOffset: 5}},
              {name: A}, {name: B, at: [300, 0]}])");
    const std::vector<Vec3>& points = Get<LineRenderer>("Bolt")->positions;
    // 17 points bound 16 segments, the number that four halvings of the line give. A sits at (540,
    // 960), and yOffset raises both ends by 5.
    ASSERT_EQ(points.size(), 17u);
    EXPECT_EQ(points.front(), Vec3(540, 965, 0));
    EXPECT_EQ(points.back(), Vec3(840, 965, 0));

    Get<UVChainLightning>("Bolt")->detail = 0;
    Step();
    // A copy is needed here, because points refers to the renderer's own list and changes with the
    // next step.
    const std::vector<Vec3> before = points;
    Step();
    EXPECT_NE(points, before);

    const std::vector<Vec3> last = points;
    Clock::SetTimeScale(0);
    Step();
    EXPECT_EQ(points, last);
}

TEST_F(WidgetEffectsTest, MaterialToolsSwapWhatTheyCanAndNameTheRest) {
    Build(R"([{name: Tool, ResetPrafebMaterial: {MaterialList: [{name: glow, blend: Additive}]},
               ShaderHelper: {SpriteDefaultMat: {name: flat}}, children: [
        {name: Good, ParticleSystem: {material: {name: glow}}},
        {name: Bad, children: [{name: Smoke, active: false, ParticleSystem: {material: {name: soot}}}]},
        {name: Solid, MeshRenderer: {material: {texture: Particles/dot}}}]}])");
    Get<ResetPrafebMaterial>("Tool")->ResetPrafebs();
    EXPECT_EQ(Get<ParticleSystem>("Good")->material->blend, Blend::Additive);
    // Smoke is inactive and is still visited. Its material soot has no namesake in MaterialList,
    // so it is reported by node names and material.
    EXPECT_THAT(TakeWarnings(), ElementsAre("[Tarvok] Bad:Smoke:soot"));

    Get<ShaderHelper>("Tool")->ConvertGradientMat(std::vector{Find("Good"), Find("Solid")});
    // Good has no MeshRenderer, which costs one error but does not stop the loop: Solid, later in
    // the list, is still converted.
    EXPECT_THAT(TakeErrors(), ElementsAre("[Tarvok] Good身上没有挂在MeshRenderer组件"));
    EXPECT_EQ(Get<MeshRenderer>("Solid")->material->name, "flat");
    // The flat material brings no texture of its own, so the one seen here was carried over from
    // the replaced material.
    EXPECT_NE(Get<MeshRenderer>("Solid")->material->texture, nullptr);
}

TEST_F(WidgetEffectsTest, SpacingMovesEachCharacterOfALineFurther) {
    Build(
        R"([{name: Plain, Text: {text: "a球c\nde"}}, {name: Spaced, Text: {text: "a球c\nde"}, TextSpacing: {textSpacing: 2}}])");
    // Indices count characters, not bytes: 球 is one step although UTF-8 needs three bytes. Index 3
    // is the line break, which has four vertices too, so d is 4 and starts again at a shift of 0.
    for (const auto& [character, shift] : {std::pair{0, 0}, {1, 2}, {2, 4}, {4, 0}, {5, 2}}) {
        const size_t corner = character * 4 + 2;
        EXPECT_NEAR(Vertices("Spaced").at(corner).position.x - Vertices("Plain").at(corner).position.x, shift, 0.001f);
    }
}

TEST_F(WidgetEffectsTest, GradientsBlendAlongTheirAxis) {
    struct Case {
        std::string size, fields;
        float topLeftRed, bottomRightRed;
    };
    // The box has red 0.5 and the gradient's red runs from 0 to 1. Multiplying gives 0 and 0.5.
    // With Add and an offset of 0.75 the right edge samples 1 - 0.75 = 0.25, giving 0.75, while
    // the left edge is held at 0. The last box has no width, so there is no axis to divide by and
    // both corners take the gradient's start.
    const Case cases[] = {{"100", "", 0, 0.5f},
                          {"100", "BlendMode: Override, GradientGradientType: Vertical", 1, 0},
                          {"100", "BlendMode: Add, Offset: 0.75", 0.5f, 0.75f},
                          {"[0, 100]", "BlendMode: Add", 0.5f, 0.5f}};
    for (const Case& c : cases) {
        Build("[{name: Box, size: " + c.size + ", Image: {color: [0.5, 0, 0, 1]}, Gradient: {" + c.fields + "}}]");
        UIMesh mesh;
        mesh.AddQuad(Find("Box")->LocalRect(), {}, {0.5f, 0, 0, 1});
        Get<Gradient>("Box")->ModifyMesh(mesh);
        EXPECT_FLOAT_EQ(mesh.vertices.at(0).color.r, c.topLeftRed) << c.fields;
        EXPECT_FLOAT_EQ(mesh.vertices.at(2).color.r, c.bottomRightRed) << c.fields;
    }
}

TEST_F(WidgetEffectsTest, AMirrorMakesAWholeOfASimpleImageOnly) {
    Build(R"([{name: Wing, size: [100, 100], Image: {sprite: Common/icon_coin}, Mirror: {}},
              {name: Plate, size: [400, 400], Image: {sprite: Common/panel}, Mirror: {}}])");
    ASSERT_EQ(Vertices("Wing").size(), 8u);
    // The picture is squeezed into the left half, so its top right corner lies at x = 0. The
    // copy's first vertex is at the outer right edge because its corners run in mirrored order.
    EXPECT_EQ(Vertices("Wing")[1].position, Vec2(0, 50));
    EXPECT_EQ(Vertices("Wing")[4].position, Vec2(50, 50));
    // 36 vertices are the nine quads of a sliced image, which the mirror leaves as they are.
    EXPECT_EQ(Vertices("Plate").size(), 9u * 4);

    Get<Mirror>("Wing")->SetMirrorType(MirrorType::Quarter);
    EXPECT_EQ(Vertices("Wing").size(), 16u);
    Get<Mirror>("Wing")->SetMirrorType(MirrorType::Vertical);
    // Only the mirrored axis is doubled, so a vertical mirror makes the native size twice as high.
    Get<Mirror>("Wing")->SetNativeSize();
    EXPECT_EQ(Find("Wing")->Size(), Vec2(128, 256));
}

}  // namespace
}  // namespace Tarvok
