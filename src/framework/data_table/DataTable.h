#pragma once

#include <fmt/format.h>

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/data_table/DataRow.h"
#include "framework/data_table/LoadType.h"

namespace Tarvok {

// The rows of one table in file order, whatever their class.
class DataTableBase {
public:
    virtual ~DataTableBase() = default;

    // Adds the rows of a table file. Throws DataTableError at the first fault.
    void Parse(std::string_view file, LoadType loadType);
    // The table as a file of the bytes form.
    std::string ToBytes() const;

    int Count() const { return static_cast<int>(m_rows.size()); }
    bool HasDataRow(int32_t id) const { return Find(id) != nullptr; }
    // The line of the text form (or the record of the bytes form) that the row came from, counted from 1.
    int LineOf(int32_t id) const;
    // The first of the rows that the row class declares needed and the table lacks; empty when it has them all.
    virtual std::string MissingRow() const = 0;

protected:
    const DataRow* Find(int32_t id) const;

    std::vector<std::unique_ptr<DataRow>> m_rows;

private:
    struct Entry {
        const DataRow* row;
        int line;
    };

    virtual std::unique_ptr<DataRow> CreateRow() const = 0;
    void AddRow(std::string_view segment, LoadType loadType, int line);

    std::unordered_map<int32_t, Entry> m_byId;
};

// A read-only table of one row class. Its rows live, and stay where they are, as long as the table.
//
// The row class may declare what its users cannot do without, which a table can parse and still lack:
//     static constexpr IdRange kNeededIds[] = {{1, 21}};  // rows that are looked up by these ids
//     static constexpr int kFewestRows = 7;               // rows that are counted, or taken by their place
template <class Row>
class DataTable final : public DataTableBase {
public:
    // Null when there is no such row.
    const Row* GetDataRow(int32_t id) const { return static_cast<const Row*>(Find(id)); }

    // The first row in file order that satisfies the condition, or null.
    template <std::predicate<const Row&> Condition>
    const Row* GetDataRow(Condition condition) const {
        for (const auto& row : m_rows) {
            if (condition(static_cast<const Row&>(*row))) return static_cast<const Row*>(row.get());
        }
        return nullptr;
    }

    template <std::predicate<const Row&> Condition>
    std::vector<const Row*> GetDataRows(Condition condition) const {
        std::vector<const Row*> rows;
        for (const auto& row : m_rows) {
            if (condition(static_cast<const Row&>(*row))) rows.push_back(static_cast<const Row*>(row.get()));
        }
        return rows;
    }

    std::vector<const Row*> GetAllDataRows() const {
        return GetDataRows([](const Row&) { return true; });
    }

    std::string MissingRow() const override {
        if constexpr (requires { Row::kFewestRows; })
            if (Count() < Row::kFewestRows)
                return fmt::format("the table has {} rows and needs {} or more", Count(), Row::kFewestRows);
        if constexpr (requires { Row::kNeededIds; })
            for (const IdRange& range : Row::kNeededIds)
                for (int32_t id = range.First; id <= range.Last; ++id)
                    if (!HasDataRow(id)) return fmt::format("row {} is missing", id);
        return {};
    }

private:
    std::unique_ptr<DataRow> CreateRow() const override { return std::make_unique<Row>(); }
};

}  // namespace Tarvok
