/*
 * Checks the interface helpers on small node trees built from text: pictures that arrive some
 * steps after they were asked for, grey materials, sorting orders, placement, and path and web
 * text conversion. The picture tests depend on what is loaded already, since a loaded sprite is
 * set at once and another hides its image until it arrives.
 */
#include "game/common/UIUtils.h"

#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/Text.h"
#include "game/common/StringUtils.h"
#include "game/common/WebUtility.h"

namespace Tarvok {
namespace {

using namespace UIUtils;

class UIUtilsTest : public InterfaceTest {
protected:
    void SetUp() override {
        Build(R"([{name: Picture, Image: {}, children: [{name: Off, active: false, Image: {}}]}])");
        m_image = Get<Image>("Picture");
    }

    Image* m_image = nullptr;
};

TEST_F(UIUtilsTest, ASpriteHidesItsImageOnlyWhileItIsFirstLoaded) {
    UpdateImage(m_image, "Balls/3", true);
    EXPECT_FALSE(m_image->IsEnabled());
    Step(2);
    EXPECT_TRUE(m_image->IsEnabled());
    EXPECT_EQ(Find("Picture")->Size(), Vec2(360));

    // No step follows: the sprite was loaded for the first image, so it is set at once, even on an
    // inactive node.
    UpdateImage(Find("Off"), "Balls/3");
    EXPECT_EQ(Get<Image>("Off")->GetSprite(), m_image->GetSprite());

    UpdateImage(m_image, "Balls/none");
    Step(2);
    EXPECT_FALSE(m_image->IsEnabled());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Balls/none")));
}

TEST_F(UIUtilsTest, ALateLoadDoesNotReplaceANewerPicture) {
    // Loads the atlas beforehand, so that the next request for this icon is met at once and
    // overtakes the slower picture.
    UpdateImageInAtlas(m_image, "Common", "icon_coin");
    Step(2);

    UpdateImage(m_image, "Balls/3");
    UpdateImageInAtlas(m_image, "Common", "icon_coin");
    EXPECT_TRUE(m_image->IsEnabled());
    Step(2);
    EXPECT_EQ(m_image->GetSprite(), Sprite::Named("Common/icon_coin"));

    // A picture not used before in this test: Balls/3 is loaded by now and would leave nothing to
    // arrive late.
    UpdateImage(m_image, "Balls/4");
    // Set past the helper, so the pending load has to notice the change from the image itself, and
    // still has to show it again.
    m_image->SetSprite(Sprite::Named("Common/icon_star"));
    Step(2);
    EXPECT_TRUE(m_image->IsEnabled());
    EXPECT_EQ(m_image->GetSprite(), Sprite::Named("Common/icon_star"));

    UpdateImageInAtlas(m_image, "Common", "none");
    EXPECT_EQ(m_image->GetSprite(), nullptr);
}

TEST_F(UIUtilsTest, GreyReachesInactiveImagesAndIsNotAppliedAfterItWasTakenBack) {
    SetGray(Find("Picture"), true);
    // Withdrawn before the material has arrived; the late arrival must not turn the image grey.
    SetGray(Find("Picture"), false);
    Step(2);
    EXPECT_EQ(m_image->GetMaterial(), nullptr);

    // Now the material is at hand and applies without a step, to the inactive child as well.
    SetGray(Find("Picture"), true);
    ASSERT_NE(Get<Image>("Off")->GetMaterial(), nullptr);
    EXPECT_EQ(Get<Image>("Off")->GetMaterial()->shader, Shader::Gray);
}

TEST_F(UIUtilsTest, SortsParticlesAndPlacesAnIconBesideAText) {
    Build(R"([{name: Form, Canvas: {overrideSorting: true, sortingOrder: 300}, children: [
        {name: Sparks, active: false, ParticleSystem: {}},
        {name: Icon, at: [0, 7], Image: {sprite: Common/icon_coin}}, {name: Label, Text: {text: 金币, size: 50}}]}])");
    SetParticleOrder(Find("Form"), Find("Form"), 5);
    EXPECT_EQ(Get<ParticleSystem>("Sparks")->SortingOrder(), 305);

    CalculateTheLocation(Get<Image>("Icon"), Get<Text>("Label"), 12);
    // Icon, gap and text are centred as one row. With a text 100 wide the icon's centre is at
    // -(100 + 12) / 2 = -56, and the label's 70 is half of a 128 wide icon plus the gap. Heights
    // stay as they were.
    EXPECT_EQ(Find("Icon")->AnchoredPosition(), Vec2(-56, 7));
    EXPECT_EQ(Find("Label")->AnchoredPosition(), Vec2(70, 0));

    EXPECT_EQ(GetHeightScale(), 1);
    Screen::SetWindowSize({1080, 2880});
    EXPECT_EQ(GetHeightScale(), 1.5f);
}

TEST_F(UIUtilsTest, PathsAndWebTextsConvertBothWays) {
    const std::string table = "Assets/GameMain/DataTables/Ball.bytes";
    EXPECT_TRUE(std::filesystem::exists(PathExtension::Assets2SystemPath(table)));
    EXPECT_EQ(PathExtension::System2AssetsPath(PathExtension::Assets2SystemPath(table)), table);

    EXPECT_EQ(WebUtility::EscapeString("a-~ /球"), "a-~%20%2F%E7%90%83");
    // Lower-case digits are accepted, a plus stays a plus, and broken or cut-off escapes are kept
    // as text.
    EXPECT_EQ(WebUtility::UnescapeString("%e7%90%83+%4z%2F%2"), "球+%4z/%2");
}

}  // namespace
}  // namespace Tarvok
