/*
 * Parses the text, expands it against the asset sources and instantiates the result under
 * `parent`, which may be null.
 */
#include "support/BuildYaml.h"

#include "bake/data/templates/TemplateExpander.h"
#include "engine/scene/Template.h"
#include "support/AssetSources.h"

namespace Tarvok {

Node* BuildYaml(const std::string& text, Node* parent) {
    TemplateExpander expander(AssetSources());
    return Template(JsonValue(expander.Expand(ParseYaml(text, "test")))).Instantiate(parent);
}

}  // namespace Tarvok
