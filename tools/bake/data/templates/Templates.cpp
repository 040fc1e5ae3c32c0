#include "bake/data/templates/Templates.h"

#include <fmt/core.h>

#include <set>

#include "bake/Bake.h"
#include "bake/data/templates/TemplateExpander.h"
#include "engine/core/Files.h"
#include "engine/scene/Template.h"

namespace Tarvok {
namespace {

namespace fs = std::filesystem;

struct TemplateFolder {
    const char* sources;
    const char* output;
    bool isForms = false;
};
constexpr TemplateFolder kFolders[] = {
    {"entities", "Entities"}, {"forms", "GResources/UI/UIForms", true}, {"scenes", "Scenes"}};

// A form's behaviour is the component on its root that is named as its template. Without it, the first of the form's
// handlers to be looked for would be reported missing, at the piece that wants it and not at the form.
void RequireFormClass(const Tree& baked, const std::string& name) {
    for (const Tree& component : baked["components"])
        if (component["type"] == name) return;
    throw std::runtime_error(fmt::format("{}: the root has no {} component, which is the form's class",
                                         baked["source"].get<std::string>(), name));
}

class TemplateBaker {
public:
    explicit TemplateBaker(Bake& bake) : m_bake(bake), m_expander(bake.Source("")) {}

    void BakeFile(const fs::path& source, const TemplateFolder& folder) {
        Tree root = m_expander.File(source.lexically_relative(m_bake.Source("")));
        const fs::path name = m_bake.NameOf(source, folder.sources);
        Tree variants = {{name.filename().string(), Tree::object()}};
        if (root.contains("variants")) {
            variants = WithoutPlaces(root["variants"]);
            root.erase("variants");
        }
        for (const auto& [variant, values] : variants.items()) {
            Tree baked = m_expander.Expand(root, values);
            if (folder.isForms) RequireFormClass(baked, variant);
            if (!baked.contains("name")) baked["name"] = variant;
            m_baked.push_back(baked.dump());
            WriteFile(m_bake.Output(folder.output / name.parent_path() / (variant + ".template")), m_baked.back());
        }
    }

    // Templates may name one another, so none is built until all are written.
    void BuildAll() {
        for (const std::string& text : m_baked)
            Reporting([&] { Template(JsonValue::Parse(text)).InstantiateInactive(); });
    }

    void Reporting(const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& error) {
            if (m_reported.insert(error.what()).second) m_bake.Fail(error.what());
        }
    }

private:
    Bake& m_bake;
    TemplateExpander m_expander;
    std::vector<std::string> m_baked;
    std::set<std::string> m_reported;
};

}  // namespace

void BakeTemplates(Bake& bake) {
    TemplateBaker baker(bake);
    for (const TemplateFolder& folder : kFolders) {
        fs::remove_all(bake.Output(folder.output));
        for (const fs::path& source : bake.Sources(folder.sources, ".yaml"))
            baker.Reporting([&] { baker.BakeFile(source, folder); });
    }
    baker.BuildAll();
}

}  // namespace Tarvok
