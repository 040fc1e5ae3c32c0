#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvok {

// Thrown for a row or a table file that cannot be read.
struct DataTableError : std::runtime_error {
    explicit DataTableError(const std::string& reason, int line = 0) : std::runtime_error(reason), Line(line) {}

    int Line;  // The line or record at fault, counted from 1; 0 for a row on its own.
};

// Ids from First to Last, both included.
struct IdRange {
    int32_t First;
    int32_t Last;
};

// Is shown each column of a row in turn: the two parsers and the writer of the bytes form are visitors.
class ColumnVisitor {
public:
    virtual void Visit(int32_t& value) = 0;
    virtual void Visit(float& value) = 0;
    virtual void Visit(double& value) = 0;
    virtual void Visit(bool& value) = 0;
    virtual void Visit(std::string& value) = 0;
    virtual void Visit(std::vector<int32_t>& value) = 0;

    template <class... Columns>
    void VisitEach(Columns&... columns) {
        (Visit(columns), ...);
    }

protected:
    ~ColumnVisitor() = default;
};

// One record of a data table: an id, then the columns that the row class lists with TARVOK_COLUMNS.
class DataRow {
public:
    // A text line holds a marker cell, the id and, in most tables, a remark before its columns.
    static constexpr size_t kIdCell = 1;
    static constexpr size_t kAfterId = 2;
    static constexpr size_t kAfterRemark = 3;
    static constexpr char DataSplitSeparators = '\t';
    static constexpr char DataTrimSeparators = '"';

    int32_t Id = 0;

    virtual ~DataRow() = default;

    // Each parse throws DataTableError when the row is malformed.
    void ParseDataRow(std::string_view line);
    void ParseDataRow(std::span<const std::byte> record);
    // The stream form is not implemented: it warns and fails.
    void ParseDataRow(std::istream& stream);

    // The row as a record of the bytes form, its length field included.
    std::string ToRecord();

protected:
    virtual void VisitColumns(ColumnVisitor& visitor) = 0;
    virtual std::string_view ColumnNames() const = 0;
    virtual size_t FirstTextCell() const { return kAfterRemark; }
    // Runs after every successful parse, for a row that derives something from its columns.
    virtual void GeneratePropertyArray() {}
};

// A row of a table whose text lines have no remark cell.
class DataRowWithoutRemark : public DataRow {
protected:
    size_t FirstTextCell() const override { return kAfterId; }
};

}  // namespace Tarvok

// Lists a row's columns in file order, for both parses and the bake.
#define TARVOK_COLUMNS(...)                                        \
    void VisitColumns(::Tarvok::ColumnVisitor& visitor) override { \
        visitor.VisitEach(__VA_ARGS__);                            \
    }                                                              \
    std::string_view ColumnNames() const override {                \
        return #__VA_ARGS__;                                       \
    }
