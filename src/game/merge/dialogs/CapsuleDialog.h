#pragma once

#include "game/framework_layer/UIData.h"
#include "game/merge/board/BallStatus.h"
#include "game/merge/dialogs/OfferDialog.h"

namespace Tarvok {

// Asks how a gift capsule is to be opened; the board opens it. It is opened with a UIData: IntValue is the capsule's
// ball, and CallBack2 hears the choice.
class CapsuleDialog : public OfferDialog {
public:
    void Bind(Binder& binder) override;

    void OnTeceive();
    void OnVideo();

protected:
    void OnOpen(const UserData& userData) override;

private:
    void Answer(CapsuleResult choice, AnalyticsEvent event);

    UIData m_uiData;
};

}  // namespace Tarvok
