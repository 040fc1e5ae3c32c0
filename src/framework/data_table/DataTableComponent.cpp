#include "framework/data_table/DataTableComponent.h"

#include <fmt/core.h>

namespace Tarvok {

void DataTableComponent::LoadDataTable([[maybe_unused]] DataTableRequest request) {
    // PENDING(ResourceComponent): load the bytes of request.AssetName at request.Priority, owned by this; then
    // OnLoaded(request, bytes) or OnFailed(request, message)
}

void DataTableComponent::AddDataTable(const DataTableRequest& request, std::string_view file) {
    DataTableBase& table = *request.Table;
    const std::pair key(std::type_index(typeid(table)), request.Variant);
    // Rows are held by plain pointers, so a table is never replaced.
    if (m_tables.contains(key)) throw DataTableError("the table is already loaded");
    table.Parse(file, request.Form);
    m_tables.emplace(key, request.Table);
}

const DataTableBase* DataTableComponent::Find(std::type_index tableType, const std::string& variant) const {
    const auto found = m_tables.find({tableType, variant});
    return found == m_tables.end() ? nullptr : found->second.get();
}

void DataTableComponent::OnLoaded(const DataTableRequest& request, std::string_view file) {
    try {
        AddDataTable(request, file);
    } catch (const DataTableError& error) {
        const char* unit = request.Form == LoadType::Text ? "line" : "record";
        OnFailed(request, error.Line > 0 ? fmt::format("{} {}: {}", unit, error.Line, error.what()) : error.what());
        return;
    }
    // PENDING(EventComponent): fire LoadDataTableSuccessEventArgs{request.DataTableName, request.AssetName,
    // request.UserData}
}

void DataTableComponent::OnFailed([[maybe_unused]] const DataTableRequest& request,
                                  [[maybe_unused]] const std::string& reason) {
    // PENDING(EventComponent): fire LoadDataTableFailureEventArgs{request.DataTableName, request.AssetName, reason,
    // request.UserData}
}

}  // namespace Tarvok
