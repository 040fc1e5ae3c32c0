#include "support/BuildYaml.h"

#include "bake/templates/TemplateExpander.h"
#include "engine/scene/Template.h"

namespace Tarvok {

Node* BuildYaml(const std::string& text, Node* parent) {
    TemplateExpander expander(TARVOK_ASSET_SOURCES);
    return Template(JsonValue(expander.Expand(ParseYaml(text, "test")))).Instantiate(parent);
}

}  // namespace Tarvok
