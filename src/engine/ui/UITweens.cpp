/*
 * Starts tweens that move the colour or alpha of a UI component towards a target. The public
 * functions pick a getter and a setter; TweenPart wraps them in a reader and a writer and puts the
 * tween on the component's node.
 */
#include "engine/ui/UITweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Tarvok {
namespace {

// The node owns the tween and may outlive the component, so that is held by a Ref.
template <class Part, class Get, class T>
Tween TweenPart(Part* part, Get get, void (Part::*set)(T), T target, float seconds) {
    // The part must not be null, as its node is asked for below.
    const Ref<Part> held = part;
    // With the component gone the reader gives the target and the writer does nothing, so a tween
    // still running on the node reaches no dead object.
    const auto read = [held, get, target] { return held ? T(std::invoke(get, *held)) : target; };
    const auto write = [held, set](T value) {
        if (held) (held.Get()->*set)(value);
    };
    return Tween::To(held->GetNode(), read, write, target, seconds);
}

float AlphaOf(const Graphic& graphic) {
    return graphic.GetColor().a;
}

}  // namespace

Tween TweenColor(Graphic* graphic, Color target, float seconds) {
    return TweenPart(graphic, &Graphic::GetColor, &Graphic::SetColor, target, seconds);
}

Tween TweenAlpha(Graphic* graphic, float target, float seconds) {
    return TweenPart(graphic, &AlphaOf, &Graphic::SetAlpha, target, seconds);
}

Tween TweenAlpha(CanvasGroup* group, float target, float seconds) {
    return TweenPart(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, target, seconds);
}

}  // namespace Tarvok
