/*
 * Loads table files through the resource component, parses them and keeps the tables under their
 * concrete type and variant. A load ends in OnLoaded or OnFailed, which report by event;
 * AddDataTable does the same parsing directly and throws instead. Tables are stored only after a
 * full parse, so lookups never meet a half-filled one.
 */
#include "framework/data_table/DataTableComponent.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "framework/EventComponent.h"
#include "framework/Framework.h"
#include "framework/ResourceComponent.h"

namespace Tarvok {

void DataTableComponent::LoadDataTable(DataTableRequest request) {
    // The callbacks hold their own copies of the request, which keep its table alive until the
    // load ends.
    Framework::Resource().LoadBytes(
        this, request.AssetName, [this, request](const std::string& file) { OnLoaded(request, file); },
        [this, request](const std::string& reason) { OnFailed(request, reason); }, request.Priority);
}

void DataTableComponent::AddDataTable(const DataTableRequest& request, std::string_view file) {
    DataTableBase& table = *request.Table;
    // The typeid of the dereferenced object is its dynamic type, DataTable<Row>, the same key that
    // GetDataTable looks up.
    const std::pair key(std::type_index(typeid(table)), request.Variant);
    // Rows are held by plain pointers, so a table is never replaced.
    if (m_tables.contains(key)) throw DataTableError("the table is already loaded");
    table.Parse(file, request.Form);
    m_tables.emplace(key, request.Table);
    // Names are kept per type, not per variant: emplace leaves the first one in place.
    m_names.emplace(key.first, request.DataTableName);
}

const DataTableBase* DataTableComponent::Find(std::type_index tableType, const std::string& variant) const {
    const auto found = m_tables.find({tableType, variant});
    return found == m_tables.end() ? nullptr : found->second.get();
}

void DataTableComponent::WarnOfMissingRow(std::type_index tableType, int32_t id) {
    // The miss is recorded even before the table has loaded, so the same id gives no second
    // warning later.
    if (!m_missedRows.emplace(tableType, id).second) return;
    const auto name = m_names.find(tableType);
    Log::Warning("The data table '{}' has no row {}.", name == m_names.end() ? tableType.name() : name->second, id);
}

void DataTableComponent::OnLoaded(const DataTableRequest& request, std::string_view file) {
    try {
        AddDataTable(request, file);
    } catch (const DataTableError& error) {
        const char* unit = request.Form == LoadType::Text ? "line" : "record";
        // Parse sets a line of 1 or more; an already loaded table reports 0 and gets no position
        // prefix.
        OnFailed(request, error.Line > 0 ? fmt::format("{} {}: {}", unit, error.Line, error.what()) : error.what());
        return;
    }
    Framework::Event().Fire(this, LoadDataTableSuccessEventArgs{request.DataTableName, request.AssetName,
                                                                request.UserData, request.Table.get()});
}

void DataTableComponent::OnFailed(const DataTableRequest& request, const std::string& reason) {
    Framework::Event().Fire(
        this, LoadDataTableFailureEventArgs{request.DataTableName, request.AssetName, reason, request.UserData});
}

}  // namespace Tarvok
