/*
 * Registers the component and passes each click on to the sound extension as UISoundId::Click.
 */
#include "game/common/widgets/ButtonSound.h"

#include "engine/scene/Binder.h"
#include "game/framework_layer/SoundExtension.h"

namespace Tarvok {

TARVOK_COMPONENT(ButtonSound)

void ButtonSound::OnPointerClick(const PointerEvent&) {
    SoundExtension::PlayUISound(UISoundId::Click);
}

}  // namespace Tarvok
