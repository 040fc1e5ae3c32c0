/*
 * Parses table text into tables keyed by name and finds them again by their dynamic type, turning
 * parse errors into fault lines.
 */
#include "bake/data/TableSet.h"

#include <fmt/core.h>

#include "game/shell/DataTableExtension.h"

namespace Tarvok {

void TableSet::Add(const std::string& name, const std::string& file, const std::optional<std::string>& text) {
    auto table =
        DataTableExtension::CreateDataTable(fmt::format("{}{}", DataTableExtension::DataRowClassPrefixName, name));
    try {
        if (!text) throw DataTableError("the file cannot be read", 1);
        table->Parse(*text, LoadType::Text);
        // Reached only after Parse succeeds; a repeated name replaces.
        m_sources[name] = {file, std::move(table)};
    } catch (const DataTableError& error) {
        m_faults.push_back(fmt::format("{}:{}: {}", file, error.Line, error.what()));
    }
}

const TableSet::Source& TableSet::SourceOf(const std::type_info& tableType) const {
    for (const auto& [name, source] : m_sources) {
        const DataTableBase& table = *source.table;
        if (typeid(table) == tableType) return source;
    }
    throw std::logic_error("A rule reads a table that is not in the set.");
}

}  // namespace Tarvok
