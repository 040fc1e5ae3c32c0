#include "support/BuildYaml.h"

#include "bake/data/templates/TemplateExpander.h"
#include "engine/scene/Template.h"

namespace Tarvok {

Node* BuildYaml(const std::string& text, Node* parent) {
    TemplateExpander expander(TARVOK_SOURCE_DIR "/assets");
    return Template(JsonValue(expander.Expand(ParseYaml(text, "test")))).Instantiate(parent);
}

}  // namespace Tarvok
