#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace Tarvok {
class Component;
class Image;
class Node;
class ParticleSystem;
class Text;
}  // namespace Tarvok

// Puts sprites and materials on images. What has been loaded once is kept for the run and shows in the same frame;
// anything else comes in a later one, unless the image has been asked to show something newer by then.
namespace Tarvok::UIUtils {

// A sprite under UI/Sprites. The image is not drawn while it loads, and stays so when the load fails.
void UpdateImage(Image* image, const std::string& imagePath, bool setNativeSize = false);
void UpdateImage(Node* node, const std::string& imagePath, bool setNativeSize = false);

// The image keeps what it shows while the atlas loads, and gets no sprite when the atlas has none of that name.
void UpdateImageInAtlas(Image* image, const std::string& atlasPath, const std::string& spriteName,
                        bool setNativeSize = false);
void UpdateImageInAtlas(Node* node, const std::string& atlasPath, const std::string& spriteName,
                        bool setNativeSize = false);
void UpdateImageInAtlas(Component* component, const std::string& atlasPath, const std::string& spriteName,
                        bool setNativeSize = false);
// Hands the atlas to the callback, loading it first if need be.
void UpdataAtlas(const std::string& tag, SpriteAtlas::Receiver callback);

// The first material loaded serves every later request, whatever its path.
void UpdataImageMaterial(Image* image, const std::string& materialPath);
// Greys or restores every image on and under the root, inactive ones included.
void SetGray(Node* root, bool isGray);

// Sorts every particle system on and under the target that far above the canvas on `canvasNode`.
void SetParticleOrder(Node* canvasNode, Node* target, int orderOffset);
void SetParticleOrder(Node* canvasNode, ParticleSystem* target, int orderOffset);

// How much taller than 1920 pixels the screen is; never below 1.
float GetHeightScale();
// Places the image and the text side by side, centred on their anchor.
void CalculateTheLocation(Image* image, Text* text, float spacing);

}  // namespace Tarvok::UIUtils
