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

// Carries the name of the link.
using HrefClickEvent = Signal<const std::string&>;

// A text with links, <a href=name>words</a>, and pictures, <quad name=Common/icon_coin size=40 width=1 />.
class LinkImageText final : public Text, public PointerHandler {
public:
    LinkImageText() { RaycastTarget = true; }

    HrefClickEvent onHrefClick;
    // Finds a picture by its name, in place of Sprite::Named.
    std::function<std::shared_ptr<Sprite>(const std::string& name)> funLoadSprite;

    // Where a link can be clicked, in the node's space: one box for each line that it runs over.
    std::vector<Rect> BoxesOf(const HrefInfo& link);
    const std::vector<HrefInfo>& Links();

private:
    const std::string& ShownText() override { return GetOutputText(); }
    void OnPointerClick(const PointerEvent& event) override;
    void Update() override;

    // Reads the tags anew when the text has changed.
    const std::string& GetOutputText();
    void FillImages();
    void PlaceImages();
    Image* PooledImage(size_t index);
    std::shared_ptr<Sprite> LoadSprite(const std::string& name) const;

    std::string m_source;  // what the next three were read from
    std::string m_OutputText;
    std::vector<HrefInfo> m_HrefInfos;
    std::vector<InlineImage> m_images;
    bool m_imagesStale = true;
    std::vector<Ref<Image>> m_ImagesPool;
};

}  // namespace Tarvok
