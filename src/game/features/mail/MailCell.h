#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "game/online/NetValues.h"

namespace Tarvok {

class Button;
class Text;

// One row of the mail list. A long press copies its text.
class MailCell : public Component, public PointerHandler {
public:
    // These get the mail whose id went to the server. The row may show another by then, or none.
    std::function<void(const MailData& data)> onDeleCell;
    std::function<void(const MailData& data)> onReceiveCell;

    void Bind(Binder& binder) override;

    void SetMailData(const MailData& mailData);
    void OnReceive();
    void OnDelete();

protected:
    void OnDisable() override { EndTouch(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { EndTouch(); }

private:
    void Update() override;
    void EndTouch() { m_isTouch = false; }

    Ref<Text> m_titleText;
    Ref<Text> m_timeText;
    Ref<Text> m_contentText;
    Ref<Node> m_goldObjcet;
    Ref<Text> m_goldText;
    Ref<Node> m_diamondObjcet;
    Ref<Text> m_diamondText;
    Ref<Button> m_receiveButton;
    Ref<Button> m_deleteButton;

    MailData m_mailData;
    int64_t m_touchDownTime = 0;  // run milliseconds
    bool m_isTouch = false;
};

}  // namespace Tarvok
