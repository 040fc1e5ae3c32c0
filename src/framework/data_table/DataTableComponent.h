#pragma once

#include <any>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/core/Object.h"
#include "framework/data_table/DataTable.h"

namespace Tarvok {

struct LoadDataTableSuccessEventArgs {
    std::string DataTableName;
    std::string DataTableAssetName;
    std::any UserData;
    const DataTableBase* DataTable = nullptr;  // kept for the rest of the run
};

struct LoadDataTableFailureEventArgs {
    std::string DataTableName;
    std::string DataTableAssetName;
    std::string ErrorMessage;
    std::any UserData;
};

// What to load, and into which empty table.
struct DataTableRequest {
    std::shared_ptr<DataTableBase> Table;
    std::string DataTableName;
    std::string Variant;
    std::string AssetName;
    LoadType Form = LoadType::Bytes;
    int Priority = 0;
    std::any UserData;
};

// Loads data tables and keeps them, by row class and variant, for the rest of the run.
class DataTableComponent : public Object {
public:
    // Returns at once; one of the two events above follows in a later frame.
    void LoadDataTable(DataTableRequest request);
    // Parses the file into the request's table and keeps that. Throws DataTableError, keeping none of the rows.
    void AddDataTable(const DataTableRequest& request, std::string_view file);

    // Null until the table has loaded.
    template <class Row>
    const DataTable<Row>* GetDataTable(const std::string& variant = {}) const {
        return static_cast<const DataTable<Row>*>(Find(typeid(DataTable<Row>), variant));
    }

    // Null when the table or the row is missing.
    template <class Row>
    const Row* GetDataRow(int32_t id) const {
        const DataTable<Row>* table = GetDataTable<Row>();
        return table ? table->GetDataRow(id) : nullptr;
    }

    // The same, for a caller that goes on without a row that ought to be there: logs a warning the first time that
    // each such row is missed.
    template <class Row>
    const Row* FindDataRow(int32_t id) {
        const Row* row = GetDataRow<Row>(id);
        if (!row) WarnOfMissingRow(typeid(DataTable<Row>), id);
        return row;
    }

private:
    const DataTableBase* Find(std::type_index tableType, const std::string& variant) const;
    void WarnOfMissingRow(std::type_index tableType, int32_t id);
    void OnLoaded(const DataTableRequest& request, std::string_view file);
    void OnFailed(const DataTableRequest& request, const std::string& reason);

    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<DataTableBase>> m_tables;
    std::map<std::type_index, std::string> m_names;
    std::set<std::pair<std::type_index, int32_t>> m_missedRows;
};

}  // namespace Tarvok
