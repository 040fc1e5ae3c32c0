#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/data_table/DataTable.h"

namespace Tarvok {

// The parsed table sources, and the faults found in them.
class TableSet {
public:
    // Parses the text form of a table; a missing or malformed one is a fault and is left out.
    void Add(const std::string& name, const std::string& file, const std::optional<std::string>& text);
    const DataTableBase& Get(const std::string& name) const { return *m_sources.at(name).table; }

    template <class Row>
    const DataTable<Row>& Get() const {
        return static_cast<const DataTable<Row>&>(*SourceOf(typeid(DataTable<Row>)).table);
    }

    template <class Row>
    std::vector<const Row*> Rows() const {
        return Get<Row>().GetAllDataRows();
    }

    // Records a fault of the row unless the rule holds.
    template <class Row>
    void Require(bool holds, const Row* row, std::string_view rule) {
        if (!holds) m_faults.push_back(Where(row) + ": " + std::string(rule));
    }

    // Records a fault of the table as a whole unless the rule holds.
    template <class Row>
    void Require(bool holds, std::string_view rule) {
        if (!holds) m_faults.push_back(SourceOf(typeid(DataTable<Row>)).file + ":1: " + std::string(rule));
    }
    // The same, for the table of that name.
    void Require(const std::string& name, bool holds, std::string_view rule) {
        if (!holds) m_faults.push_back(m_sources.at(name).file + ":1: " + std::string(rule));
    }

    // "file:line" of a row.
    template <class Row>
    std::string Where(const Row* row) const {
        const Source& source = SourceOf(typeid(DataTable<Row>));
        return source.file + ":" + std::to_string(source.table->LineOf(row->Id));
    }

    // Each reads "file:line: what is wrong".
    const std::vector<std::string>& Faults() const { return m_faults; }

private:
    struct Source {
        std::string file;
        std::unique_ptr<DataTableBase> table;
    };

    const Source& SourceOf(const std::type_info& tableType) const;

    std::map<std::string, Source> m_sources;
    std::vector<std::string> m_faults;
};

// Checks everything that the game relies on in the rows. Every table must be in the set.
void CheckTableRules(TableSet& tables);

}  // namespace Tarvok
