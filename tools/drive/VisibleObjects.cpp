/*
 * Walks the scene tree and turns its nodes into flat records that can be searched by name and
 * pressed. Collect goes down from each root, narrowing a clip rectangle at masks and handing on
 * the id of the nearest form. FindPressPoint filters and reorders a fresh walk, then asks the
 * event system's hit test what a press would reach. Nothing is cached, so an answer holds only for
 * the scene as it stands at the call.
 */
#include "drive/VisibleObjects.h"

#include <fmt/core.h>

#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/ui/UIFormLogic.h"
#include "game/shell/AssetUtility.h"
#include "game/shell/rows/AssetRows.h"

namespace Tarvok {
namespace {

template <class T>
T* Live(const Node& node) {
    T* component = node.GetComponent<T>();
    return component && component->IsLive() ? component : nullptr;
}

Rect Overlap(const Rect& a, const Rect& b) {
    // Rectangles that do not meet give a max below the min: x from 0 to 10 against 20 to 30 gives
    // 20 to 10, a width of -10. Shows relies on that sign.
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

// A text may be laid out from a rectangle that has no area.
bool Shows(const Node& node, const Rect& shown) {
    if (shown.Width() > 0 && shown.Height() > 0) return true;
    // Zero passes here but a negative size does not, so a text without area still has to lie
    // within the clip.
    return Live<Text>(node) && shown.Width() >= 0 && shown.Height() >= 0 && node.WorldScale().x != 0;
}

VisibleObject Describe(Node& node, int form, const Rect& shown) {
    VisibleObject object{.node = &node, .form = form, .path = node.Path(), .rect = node.WorldRect(), .shown = shown};
    if (const Text* text = Live<Text>(node); text && text->GetColor().a > 0) object.text = text->GetText();
    if (const Image* image = Live<Image>(node); image && image->ShownSprite())
        object.sprite = image->ShownSprite()->name;
    if (const Button* button = Live<Button>(node); button && !button->HandlerName().empty())
        object.handler = button->HandlerName();
    if (const Control* control = node.GetComponent<Control>()) object.enabled = control->IsInteractable();
    return object;
}

void Collect(Node& node, int form, Rect clip, std::vector<VisibleObject>& objects) {
    if (!node.IsActive()) return;
    // Returning here leaves out the whole subtree, not just this node.
    if (const CanvasGroup* group = Live<CanvasGroup>(node); group && group->Alpha() == 0) return;
    if (const auto* logic = node.GetComponent<UIFormLogic>()) form = FormIdOf(*logic);
    const Rect shown = Overlap(node.WorldRect(), clip);
    if (Shows(node, shown)) objects.push_back(Describe(node, form, shown));
    // Set after the node's own record, since a mask cuts only what is below it. Other parents do
    // not clip, so a child may reach outside them.
    if (Live<Mask>(node)) clip = shown;
    for (Node* child : node.Children()) Collect(*child, form, clip, objects);
}

// The nearest node, from this one up, that hears the pointer.
const Node* ListenerOf(const Node* node) {
    while (node && !node->GetComponent<PointerHandler>()) node = node->Parent();
    return node;
}

// The node that would take a press meant for the object; null when nothing is in the way.
const Node* ObstacleOver(const VisibleObject& object) {
    const Graphic* graphic = EventSystem::HitTest(object.shown.Center());
    if (!graphic) return nullptr;
    const Node* hit = graphic->GetNode();
    const Node* target = object.node;
    const bool isRelated = hit == target || hit->IsUnder(target) || target->IsUnder(hit);
    // Without the first test, two nodes that both lack a listener would compare equal as null and
    // hide a real obstacle.
    const bool sharesListener = ListenerOf(hit) && ListenerOf(hit) == ListenerOf(target);
    return isRelated || sharesListener ? nullptr : hit;
}

}  // namespace

bool VisibleObject::IsCalled(std::string_view target) const {
    // The slash keeps a match to whole path segments: "Play" finds "Home/Play" but not
    // "Home/AutoPlay".
    return path == target || path.ends_with(fmt::format("/{}", target)) || handler == target || text == target;
}

std::vector<VisibleObject> ListVisibleObjects() {
    const Rect canvas{CanvasScaler::ScreenToCanvas({0, 0}), CanvasScaler::ScreenToCanvas(Screen::Size())};
    std::vector<VisibleObject> objects;
    for (Node* root : Scene::Current().Roots()) Collect(*root, 0, canvas, objects);
    return objects;
}

Vec2 FindPressPoint(std::string_view target) {
    std::vector<VisibleObject> matches = ListVisibleObjects();
    std::erase_if(matches, [&](const VisibleObject& object) { return !object.IsCalled(target); });
    if (matches.empty()) throw std::runtime_error(fmt::format("nothing visible is called '{}'", target));

    // A button's label is meant sooner than a title that reads the same.
    std::ranges::reverse(matches);
    // The partition is stable, so both groups stay in reversed order, last listed first. It
    // returns the second group, the matches outside any control.
    const auto captions = std::ranges::stable_partition(
        matches, [](const VisibleObject& object) { return object.node->GetComponentInParent<Control>() != nullptr; });
    // With three matches, one inside a control, the two captions go. When all are captions, they
    // stay as candidates.
    if (captions.size() < matches.size()) matches.erase(captions.begin(), captions.end());

    for (const VisibleObject& object : matches)
        if (!ObstacleOver(object)) return object.shown.Center();
    // The loop found every match obstructed, so the obstacle over the first is not null here.
    throw std::runtime_error(
        fmt::format("'{}' would take the press meant for '{}'", ObstacleOver(matches[0])->Path(), target));
}

bool CanPress(std::string_view target) {
    try {
        FindPressPoint(target);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

int FormIdOf(const UIFormLogic& form) {
    const auto* table = Framework::DataTable().GetDataTable<DRUIForm>();
    if (!table) return 0;
    // Rows hold bare asset names, so each is expanded to the form's full asset name before
    // comparing; the first match wins.
    for (const DRUIForm* row : table->GetAllDataRows())
        if (AssetUtility::GetUIFormAsset(row->AssetName) == form.AssetName()) return row->Id;
    return 0;
}

}  // namespace Tarvok
