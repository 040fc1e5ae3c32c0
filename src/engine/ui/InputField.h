#pragma once

#include <string>

#include "engine/ui/Button.h"

namespace Tarvok {

class Text;
enum class EditKey;

// Text that the player types. A press gives it the keyboard, and a press elsewhere takes that away.
class InputField : public Control {
public:
    // In characters; none when 0.
    int CharacterLimit = 0;

    std::string GetText() const;
    void SetText(std::string_view text);
    void SetFocused(bool focused);

    void Bind(Binder& binder) override;

protected:
    void OnEnable() override;
    void OnDisable() override { SetFocused(false); }
    void OnPointerDown(const PointerEvent& event) override;

private:
    void Update() override;
    void Obey(EditKey key);
    void Insert(std::string_view text);
    void Erase(size_t index);
    void MoveCaret(size_t index);
    void Replace(std::u32string text, size_t caret);
    void Show();
    void PlaceCaret();
    void ScrollTo(Vec2 caret);
    Vec2 CaretPoint(size_t index) const;
    size_t NearestCaret(Vec2 point) const;

    Ref<Text> m_label;
    Ref<Node> m_placeholder;
    bool m_multiline = false;

    std::u32string m_text;
    std::u32string m_composition;  // what the input method is still working on, shown at the caret
    size_t m_caret = 0;
    bool m_focused = false;
    bool m_allSelected = false;
    Vec2 m_scroll{0};  // how far the label has been moved to keep the caret in view
    Ref<Node> m_caretNode;
    Ref<Node> m_selectionNode;
    double m_blinkStart = 0;
};

}  // namespace Tarvok
