#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Run.h"
#include "engine/core/Strings.h"
#include "engine/platform/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvok {
namespace {

constexpr float kBlinkSeconds = 0.55f;
constexpr float kCaretWidth = 4;
constexpr Color kSelectionColor{0.17f, 0.58f, 0.96f, 0.3f};

struct Keyboard {
    Ref<InputField> holder;
};

Node* MakeMark(std::string name, Node* label, Color color) {
    Node* mark = Node::Create(std::move(name), label, false);
    auto* image = mark->AddComponent<Image>();
    image->RaycastTarget = false;
    image->SetColor(color);
    return mark;
}

// Without control characters, but for the line breaks of a field that has lines.
std::u32string Typable(std::string_view text, bool multiline) {
    std::u32string kept;
    for (const char32_t code : DecodeUtf8(text)) {
        if (code == '\n' || code == '\t')
            kept += multiline && code == '\n' ? code : U' ';
        else if (code >= ' ' && code != 0x7F)
            kept += code;
    }
    return kept;
}

// Rounded up to whole lines; a hair over a whole number of them counts as that number.
float WholeLines(float distance, float line) {
    constexpr float kTolerance = 0.01f;
    return std::ceil(distance / line - kTolerance) * line;
}

}  // namespace

TARVOK_COMPONENT(InputField)

std::string InputField::GetText() const {
    return EncodeUtf8(m_text);
}

void InputField::SetText(std::string_view text) {
    m_allSelected = true;
    Insert(text);
}

void InputField::SetFocused(bool focused) {
    if (focused == m_focused || (focused && !IsInteractable())) return;
    Ref<InputField>& holder = Run::Get<Keyboard>().holder;
    if (focused && holder) holder->SetFocused(false);
    holder = focused ? this : nullptr;
    m_focused = focused;
    m_composition.clear();
    MoveCaret(m_text.size());
    if (focused) {
        const Rect area = GetNode()->WorldRect();
        Input::BeginTextInput({CanvasScaler::CanvasToScreen(area.min), CanvasScaler::CanvasToScreen(area.max)});
        return;
    }
    Input::EndTextInput();
}

void InputField::Bind(Binder& binder) {
    Control::Bind(binder);
    binder.Field("label", m_label);
    binder.Field("placeholder", m_placeholder);
    binder.Field("multiline", m_multiline);
    binder.Field("limit", CharacterLimit);
}

void InputField::OnEnable() {
    m_label->SetRich(false);
    m_label->SetFit(false);
    m_label->SetWrap(m_multiline);
    m_label->SetAlignment(m_multiline ? TextAlign::TopLeft : TextAlign::Left);
    if (!m_caretNode) m_caretNode = MakeMark("Caret", m_label->GetNode(), m_label->GetColor());
    if (!m_selectionNode) m_selectionNode = MakeMark("Selection", m_label->GetNode(), kSelectionColor);
    Show();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    SetFocused(true);
    if (m_focused && m_composition.empty())
        MoveCaret(NearestCaret(m_label->GetNode()->InverseTransformPoint({event.position, 0})));
}

void InputField::Update() {
    if (!m_focused) return;
    const Node* pressed = EventSystem::Current().PressedNode();
    const bool pressedHere = pressed && (pressed == GetNode() || pressed->IsUnder(GetNode()));
    if ((Input::PointerPressed() && !pressedHere) || !IsInteractable()) return SetFocused(false);

    for (const Keystroke& keystroke : Input::Keystrokes()) {
        if (const auto* text = std::get_if<std::string>(&keystroke))
            Insert(*text);
        else if (m_composition.empty())
            Obey(std::get<EditKey>(keystroke));
        if (!m_focused) return;
    }
    m_composition = DecodeUtf8(Input::Composition());
    Show();
}

void InputField::Obey(EditKey key) {
    switch (key) {
        case EditKey::Backspace: return Erase(m_caret - 1);
        case EditKey::Delete: return Erase(m_caret);
        case EditKey::Left: return MoveCaret(m_caret == 0 || m_allSelected ? 0 : m_caret - 1);
        case EditKey::Right: return MoveCaret(m_caret + 1);
        case EditKey::Home: return MoveCaret(0);
        case EditKey::End: return MoveCaret(m_text.size());
        case EditKey::Enter: return m_multiline ? Insert("\n") : SetFocused(false);
        case EditKey::Escape: return SetFocused(false);
        case EditKey::Paste: return Insert(Input::Clipboard());
        case EditKey::SelectAll:
            MoveCaret(m_text.size());
            m_allSelected = !m_text.empty();
            return;
        case EditKey::Copy:
        case EditKey::Cut:
            if (!m_allSelected) return;
            Input::SetClipboard(GetText());
            if (key == EditKey::Cut) Replace({}, 0);
    }
}

void InputField::Insert(std::string_view text) {
    std::u32string edited = m_allSelected ? U"" : m_text;
    const size_t caret = std::min(m_caret, edited.size());
    std::u32string added = Typable(text, m_multiline);
    if (const auto limit = static_cast<size_t>(CharacterLimit); CharacterLimit > 0)
        added = added.substr(0, limit - std::min(limit, edited.size()));
    Replace(edited.insert(caret, added), caret + added.size());
}

void InputField::Erase(size_t index) {
    if (m_allSelected) return Replace({}, 0);
    if (index < m_text.size()) Replace(std::u32string(m_text).erase(index, 1), index);
}

void InputField::MoveCaret(size_t index) {
    m_caret = std::min(index, m_text.size());
    m_allSelected = false;
    m_blinkStart = Clock::RealTime();
    Show();
}

void InputField::Replace(std::u32string text, size_t caret) {
    m_text = std::move(text);
    MoveCaret(caret);
}

void InputField::Show() {
    if (!m_caretNode) return;
    m_label->SetText(EncodeUtf8(std::u32string(m_text).insert(m_caret, m_composition)));
    if (m_placeholder) m_placeholder->SetActive(m_text.empty() && m_composition.empty());
    const bool blinkOn = std::fmod(Clock::RealTime() - m_blinkStart, 2.0 * kBlinkSeconds) < kBlinkSeconds;
    m_caretNode->SetActive(m_focused && blinkOn);
    m_selectionNode->SetActive(m_allSelected);
    if (m_focused) PlaceCaret();
    if (!m_focused && m_text.empty()) ScrollTo(CaretPoint(0));
}

void InputField::PlaceCaret() {
    const Vec2 caret = CaretPoint(m_caret + m_composition.size());
    m_caretNode->SetSize({kCaretWidth, m_label->FontSize()});
    m_caretNode->SetLocalPosition({caret.x + kCaretWidth / 2, caret.y, 0});
    const Vec2 size = m_label->Layout().size;
    m_selectionNode->SetSize(size);
    m_selectionNode->SetLocalPosition({m_label->LayoutOrigin() + size * Vec2(0.5f, -0.5f), 0});
    ScrollTo(caret);
}

// Moves the label as little as brings the caret into the label's own place, and no further than the text reaches.
// Lines scroll whole, so the top one is never cut: a label whose height is a whole number of lines shows only whole
// lines.
void InputField::ScrollTo(Vec2 caret) {
    Node& label = *m_label->GetNode();
    const Rect view = label.LocalRect();
    const Vec2 extent = glm::max(m_label->Layout().size, Vec2(m_label->Layout().end.x + kCaretWidth, 0));
    const Vec2 hidden = glm::max(extent - view.Size(), Vec2(0));
    const float line = m_label->FontSize() * TextLayout::kLineHeight;
    Vec2 scroll = glm::max(m_scroll, view.min - caret + Vec2(0, line / 2));
    scroll = glm::min(scroll, view.max - caret - Vec2(kCaretWidth, line / 2));
    scroll = m_multiline ? Vec2(0, WholeLines(std::clamp(scroll.y, 0.0f, hidden.y), line))
                         : Vec2(std::clamp(scroll.x, -hidden.x, 0.0f), 0);
    label.SetAnchoredPosition(label.AnchoredPosition() + scroll - std::exchange(m_scroll, scroll));
}

// In the label's space, at the middle of the line's height.
Vec2 InputField::CaretPoint(size_t index) const {
    const TextLayout& layout = m_label->Layout();
    const Vec2 pen = index < layout.characters.size() ? layout.characters[index].pen : layout.end;
    const float rise = m_label->FontSize() * (TextLayout::kLineHeight / 2 - TextLayout::kDescent);
    return m_label->LayoutOrigin() + pen + Vec2(0, rise);
}

// The nearest line counts first, then the nearest place on it.
size_t InputField::NearestCaret(Vec2 point) const {
    const auto distance = [&](size_t index) {
        const Vec2 away = glm::abs(CaretPoint(index) - point);
        return std::pair(away.y, away.x);
    };
    size_t nearest = 0;
    for (size_t index = 1; index <= m_text.size(); ++index)
        if (distance(index) < distance(nearest)) nearest = index;
    return nearest;
}

}  // namespace Tarvok
