/*
 * Looks up sprites, atlases and materials in a cache held for the run and loads what is not there
 * yet. Each image carries counters on its node: a request raises one and keeps the number, and a
 * late answer applies only if its number is still the newest. Sprite requests, by path or through
 * an atlas, all end in the closure that RequestSprite makes, so a new way to show a sprite has to
 * go through it too. The rest sorts particles against a canvas and does small layout sums.
 */
#include "game/common/UIUtils.h"

#include <map>
#include <set>

#include "engine/core/Run.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ResourceComponent.h"
#include "game/common/GMDebug.h"
#include "game/shell/AssetUtility.h"
#include "game/shell/GameEntry.h"

namespace Tarvok::UIUtils {
namespace {

constexpr const char* kGrayMaterialPath = "UI/gray_image_001m";

// One instance serves the run, and it is also what Load passes to LoadAsset as the first argument.
struct Cache : Object {
    std::map<std::string, std::shared_ptr<Sprite>> SpriteDict;
    std::map<std::string, std::shared_ptr<SpriteAtlas>> AtlasDict;
    std::shared_ptr<Material> GrayMaterial;
    std::set<std::string> failed;  // asset names, each logged the first time only
};

// Numbers the requests made of the image on its node, so that a late answer can tell that it is no longer wanted.
struct ImageRequests : Component {
    int lastSprite = 0;
    int lastMaterial = 0;
    bool hiddenWhileLoading = false;
};

Cache& Cached() {
    return Run::Get<Cache>();
}

// The counters are added on first use, so an image needs no preparation.
ImageRequests& RequestsOf(const Image* image) {
    return *image->GetNode()->GetOrAddComponent<ImageRequests>();
}

// On failure onLoaded is not called, so callers must leave things in a state that can last. A
// failed asset is still requested again next time; only the log entry is held back.
template <class T>
void Load(const std::string& path, const std::string& assetName, std::function<void(std::shared_ptr<T>)> onLoaded) {
    // A file that is missing stays missing, and every image that names it would say so again.
    const auto onFailure = [path, assetName](const std::string& errorMessage) {
        if (Cached().failed.insert(assetName).second)
            GMDebug::LogError("Can not load '{}' from '{}' with error message '{}'.", path, assetName, errorMessage);
    };
    GameEntry::Resource().LoadAsset<T>(&Cached(), assetName, std::move(onLoaded), onFailure);
}

// What to call with the sprite once it is at hand.
std::function<void(std::shared_ptr<Sprite>)> RequestSprite(Ref<Image> image, bool setNativeSize) {
    // If A and then B are requested, they get numbers 1 and 2. Should A arrive last, it finds 2 in
    // the counter and leaves B's sprite alone.
    const int request = ++RequestsOf(image).lastSprite;
    // The Ref tells whether the image still exists when the answer comes. The sprite shown at the
    // time of the request is kept to notice a change made without a request.
    return [image, setNativeSize, request, shownBefore = image->GetSprite()](std::shared_ptr<Sprite> sprite) {
        if (!image || RequestsOf(image).lastSprite != request) return;
        // This comes before the sprite check, so an image hidden for loading reappears even when
        // its sprite was set directly meanwhile. The flag limits this to hiding done here: an
        // image that other code disabled is not switched on.
        if (std::exchange(RequestsOf(image).hiddenWhileLoading, false)) image->SetEnabled(true);
        if (image->GetSprite() != shownBefore) return;
        image->SetSprite(std::move(sprite));
        // An atlas may have given a null sprite, which has no size to take.
        if (setNativeSize && image->GetSprite()) image->SetNativeSize();
    };
}

Image* ImageOn(const Node* node) {
    Image* image = node->GetComponent<Image>();
    if (!image) ThrowMissingComponent(*node, typeid(Image));
    return image;
}

}  // namespace

// The request is numbered before the cache is searched, so that even an immediate hit cancels an
// older load still under way.
void UpdateImage(Image* image, const std::string& imagePath, bool setNativeSize) {
    const auto show = RequestSprite(image, setNativeSize);
    const auto& sprites = Cached().SpriteDict;
    if (const auto found = sprites.find(imagePath); found != sprites.end()) return show(found->second);

    image->SetEnabled(false);
    // Set before the load starts, so the flag is in place whenever the answer comes. After a
    // failure it stays set, and the next sprite request that succeeds shows the image again.
    RequestsOf(image).hiddenWhileLoading = true;
    Load<Sprite>(imagePath, AssetUtility::GetUISpriteAsset(imagePath), [imagePath, show](auto sprite) {
        // Two loads of one path can overlap. try_emplace keeps the first sprite, and both images
        // then share it.
        show(Cached().SpriteDict.try_emplace(imagePath, sprite).first->second);
    });
}

void UpdateImage(Node* node, const std::string& imagePath, bool setNativeSize) {
    UpdateImage(ImageOn(node), imagePath, setNativeSize);
}

void UpdateImageInAtlas(Image* image, const std::string& atlasPath, const std::string& spriteName, bool setNativeSize) {
    const auto show = RequestSprite(image, setNativeSize);
    UpdataAtlas(atlasPath, [show, spriteName](auto atlas) { show(atlas->GetSprite(spriteName)); });
}

void UpdateImageInAtlas(Node* node, const std::string& atlasPath, const std::string& spriteName, bool setNativeSize) {
    UpdateImageInAtlas(ImageOn(node), atlasPath, spriteName, setNativeSize);
}

void UpdateImageInAtlas(Component* component, const std::string& atlasPath, const std::string& spriteName,
                        bool setNativeSize) {
    UpdateImageInAtlas(component->GetNode(), atlasPath, spriteName, setNativeSize);
}

// The callback runs before this returns if the atlas is cached, later if it has to load, and not
// at all if the load fails. Callers must cope with all three.
void UpdataAtlas(const std::string& tag, SpriteAtlas::Receiver callback) {
    const auto& atlases = Cached().AtlasDict;
    if (const auto found = atlases.find(tag); found != atlases.end()) return callback(found->second);
    Load<SpriteAtlas>(tag, AssetUtility::GetAtlasAsset(tag), [tag, callback](auto atlas) {
        callback(Cached().AtlasDict.try_emplace(tag, atlas).first->second);
    });
}

void UpdataImageMaterial(Image* image, const std::string& materialPath) {
    // Raised even when the material is at hand, so that an older load cannot set its material
    // afterwards.
    const int request = ++RequestsOf(image).lastMaterial;
    if (Cached().GrayMaterial) return image->SetMaterial(Cached().GrayMaterial);
    const auto onLoaded = [image = Ref(image), request](std::shared_ptr<Material> material) {
        // The material is kept even if this image no longer wants it, since other images will ask
        // for it.
        if (!Cached().GrayMaterial) Cached().GrayMaterial = std::move(material);
        if (image && RequestsOf(image).lastMaterial == request) image->SetMaterial(Cached().GrayMaterial);
    };
    Load<Material>(materialPath, AssetUtility::GetMaterialAsset(materialPath), onLoaded);
}

void SetGray(Node* root, bool isGray) {
    for (Image* image : root->GetComponentsInChildren<Image>()) {
        if (isGray) {
            UpdataImageMaterial(image, kGrayMaterialPath);
        } else {
            // An image may be restored while its grey material still loads. Raising the number
            // makes that answer stale; otherwise the image would turn grey after all.
            ++RequestsOf(image).lastMaterial;
            image->SetMaterial(nullptr);
        }
    }
}

// The order is worked out once: with the canvas at 100 and an offset of 5 the particles get 105,
// and they do not follow if the canvas moves later.
void SetParticleOrder(Node* canvasNode, Node* target, int orderOffset) {
    const Ref<Canvas> canvas = canvasNode->GetComponentInParent<Canvas>();
    for (ParticleSystem* particles : target->GetComponentsInChildren<ParticleSystem>())
        particles->SetSortingOrder(canvas->SortingOrder() + orderOffset);
}

void SetParticleOrder(Node* canvasNode, ParticleSystem* target, int orderOffset) {
    SetParticleOrder(canvasNode, target->GetNode(), orderOffset);
}

float GetHeightScale() {
    // With the reference height of 1920, a height of 2400 gives 1.25, while 1600 would give 0.83
    // and is raised to 1.
    return std::max(1.0f, Screen::Size().y / CanvasScaler::kReferenceSize.y);
}

// For an image 40 wide, a spacing of 10 and a text 50 wide, the row runs from -50 to 50, which
// puts the image at -30 and the text at 25. These are midpoints, so both nodes need their pivots
// in the middle; y is left as it was.
void CalculateTheLocation(Image* image, Text* text, float spacing) {
    const float imageWidth = image->PreferredWidth();
    const float textWidth = text->PreferredWidth();
    const float left = -(imageWidth + spacing + textWidth) / 2;
    const auto setX = [](Node* node, float x) { node->SetAnchoredPosition({x, node->AnchoredPosition().y}); };
    setX(image->GetNode(), left + imageWidth / 2);
    setX(text->GetNode(), left + imageWidth + spacing + textWidth / 2);
}

}  // namespace Tarvok::UIUtils
