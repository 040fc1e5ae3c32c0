#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"
#include "game/common/widgets/LinkMarkup.h"

namespace Tarvok {

class Image;
struct Sprite;

// A text with links, <a href=name>words</a>, and pictures, <quad name=Common/icon_coin size=40 width=1 />.
class LinkImageText final : public Text, public PointerHandler {
public:
    LinkImageText() { RaycastTarget = true; }

    // With the name of the link.
    Signal<const std::string&> onHrefClick;
    // Finds a picture by its name, in place of Sprite::Named.
    std::function<std::shared_ptr<Sprite>(const std::string& name)> funLoadSprite;

    // Where a link can be clicked, in the node's space: one box for each line that it runs over.
    std::vector<Rect> BoxesOf(const HrefInfo& link);
    const std::vector<HrefInfo>& Links() { return Markup().links; }

private:
    const std::string& ShownText() override { return Markup().outputText; }
    void OnPointerClick(const PointerEvent& event) override;
    void Update() override;

    const LinkMarkup& Markup();
    void FillImages();
    void PlaceImages();
    Image* PooledImage(size_t index);
    std::shared_ptr<Sprite> LoadSprite(const std::string& name) const;

    std::string m_source;  // that the markup was read from
    LinkMarkup m_markup;
    bool m_imagesStale = true;
    std::vector<Ref<Image>> m_ImagesPool;
};

}  // namespace Tarvok
