/*
 * Turns marked-up text into output text, clickable links and pictures. GetOutputText parses the
 * source and caches the three results, and clicks, layout and updates all read that cache. Update
 * then fills the pooled images after a new parse and moves them onto their placeholder characters,
 * so filling has to come before placing.
 */
#include "game/common/widgets/LinkImageText.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "game/common/GMDebug.h"

namespace Tarvok {
namespace {

// The room that a character takes on its line.
Rect BoxOf(const TextLayout::Character& character, Vec2 origin) {
    // The pen stands on the baseline, so the box begins a descent below it.
    const Vec2 corner = origin + character.pen - Vec2(0, TextLayout::kDescent * character.size);
    return {corner, corner + Vec2(character.advance, TextLayout::kLineHeight * character.size)};
}

}  // namespace

TARVOK_COMPONENT(LinkImageText)

std::vector<Rect> LinkImageText::BoxesOf(const HrefInfo& link) {
    const std::vector<TextLayout::Character>& characters = Layout().characters;
    const Vec2 origin = LayoutOrigin();
    std::vector<Rect> boxes;
    // No line has this number, so the first character that takes room opens a box. Characters
    // without advance are skipped, and a link of nothing else has no boxes.
    int line = -1;
    for (size_t index = link.startIndex; index < std::min(link.endIndex, characters.size()); ++index) {
        const TextLayout::Character& character = characters[index];
        if (character.advance <= 0) continue;
        const Rect box = BoxOf(character, origin);
        if (std::exchange(line, character.line) != character.line) boxes.push_back(box);
        boxes.back() = {glm::min(boxes.back().min, box.min), glm::max(boxes.back().max, box.max)};
    }
    return boxes;
}

const std::vector<HrefInfo>& LinkImageText::Links() {
    GetOutputText();
    return m_HrefInfos;
}

void LinkImageText::OnPointerClick(const PointerEvent& event) {
    const Vec2 point = GetNode()->InverseTransformPoint(Vec3(event.position, GetNode()->Position().z));
    for (const HrefInfo& link : Links()) {
        if (std::ranges::none_of(BoxesOf(link), [&](const Rect& box) { return box.Contains(point); })) continue;
        const std::string name = link.name;  // a listener may change the text
        // Returning at once matters too: after a change of text the loop would be walking a
        // replaced list.
        return onHrefClick.Emit(name);
    }
}

void LinkImageText::Update() {
    GetOutputText();
    if (std::exchange(m_imagesStale, false)) FillImages();
    // Runs on each update, so that pictures follow a layout that moves while the text stays the
    // same.
    PlaceImages();
}

const std::string& LinkImageText::GetOutputText() {
    if (m_source == GetText()) return m_OutputText;
    m_source = GetText();
    LinkMarkup markup = ParseLinkMarkup(m_source, FontSize());
    m_OutputText = std::move(markup.outputText);
    m_HrefInfos = std::move(markup.links);
    m_images = std::move(markup.images);
    m_imagesStale = true;
    return m_OutputText;
}

void LinkImageText::FillImages() {
    // Drops images that were destroyed since the last fill, so that the indices below meet only
    // live ones.
    std::erase_if(m_ImagesPool, [](const Ref<Image>& image) { return !image; });
    if (m_ImagesPool.empty())
        for (Image* image : GetNode()->GetComponentsInChildren<Image>()) m_ImagesPool.emplace_back(image);
    for (const Ref<Image>& image : m_ImagesPool) image->SetEnabled(false);

    for (size_t index = 0; index < m_images.size(); ++index) {
        Image* image = PooledImage(index);
        image->SetSprite(LoadSprite(m_images[index].name));
        image->SetEnabled(image->GetSprite() != nullptr);
    }
}

void LinkImageText::PlaceImages() {
    for (size_t index = 0; index < m_images.size(); ++index) {
        // The pool is at least as long as m_images after FillImages, but an image may have been
        // destroyed since.
        if (!m_ImagesPool[index]) continue;
        const TextLayout::Character& placeholder = Layout().characters.at(m_images[index].index);
        Node* node = m_ImagesPool[index]->GetNode();
        node->SetSize(Vec2(placeholder.size));
        node->SetLocalPosition(Vec3(BoxOf(placeholder, LayoutOrigin()).Center(), 0));
    }
}

// Expects an index no larger than the pool. FillImages counts up from 0, so a new image lands at
// the very index asked for.
Image* LinkImageText::PooledImage(size_t index) {
    if (index < m_ImagesPool.size()) return m_ImagesPool[index];
    Image* image = Node::Create("Image", GetNode())->AddComponent<Image>();
    image->RaycastTarget = false;
    return m_ImagesPool.emplace_back(image);
}

// The text may come from the server, so a name that is no picture only leaves a gap.
std::shared_ptr<Sprite> LinkImageText::LoadSprite(const std::string& name) const {
    // A null result and a runtime_error end alike: a warning and no sprite, on which FillImages
    // leaves the image off.
    try {
        if (auto sprite = funLoadSprite ? funLoadSprite(name) : Sprite::Find(name)) return sprite;
        GMDebug::LogWarning("Can not show the picture '{}' in a text: there is no such sprite.", name);
    } catch (const std::runtime_error& error) {
        GMDebug::LogWarning("Can not show the picture '{}' in a text: {}", name, error.what());
    }
    return nullptr;
}

}  // namespace Tarvok
