#pragma once

#include <string>

#include "engine/ui/Button.h"

namespace Tarvok {

class Text;

// Text that the player types. A press gives it the keyboard, and a press elsewhere takes that away.
class InputField : public Control {
public:
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;
    // In characters; none when 0.
    int CharacterLimit = 0;

    std::string GetText() const;
    void SetText(std::string_view text);
    bool IsFocused() const { return m_focused; }
    void SetFocused(bool focused);

    void Bind(Binder& binder) override;

protected:
    void OnEnable() override;
    void OnDisable() override { SetFocused(false); }
    void OnPointerDown(const PointerEvent& event) override;

private:
    void Update() override;
    void ReadKeyboard();
    void Insert(std::string_view text);
    void Erase(size_t index);
    void Changed();
    void Show();
    void PlaceCaret();
    Vec2 CaretPoint(size_t index) const;
    size_t NearestCaret(Vec2 point) const;

    Ref<Text> m_label;
    Ref<Node> m_placeholder;
    bool m_multiline = false;
    Handler m_changeHandler;
    Handler m_endHandler;

    std::u32string m_text;
    std::u32string m_composition;  // what the input method is still working on, shown at the caret
    size_t m_caret = 0;
    bool m_focused = false;
    Ref<Node> m_caretNode;
    double m_blinkStart = 0;
};

}  // namespace Tarvok
