/*
 * Names form ids with cases generated from TARVOK_UI_FORMS; an unlisted 999 comes back as "999".
 */
#include "game/shell/UIFormId.h"

namespace Tarvok {

std::string ToString(UIFormId id) {
    switch (id) {
#define TARVOK_UI_FORM_NAME(name, value) \
    case UIFormId::name: return #name;
        TARVOK_UI_FORMS(TARVOK_UI_FORM_NAME)
#undef TARVOK_UI_FORM_NAME
    }
    return std::to_string(static_cast<int>(id));
}

}  // namespace Tarvok
