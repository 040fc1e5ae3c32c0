/*
 * Fills a row from a text line or a binary record, and writes it back as a record. Each direction
 * hands a visitor first the Id and then the columns in their declared order, so one column list
 * serves all of them. Both working parsers finish with GeneratePropertyArray, which therefore sees
 * complete columns and is skipped when a cell or value throws.
 */
#include "framework/data_table/DataRow.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/data_table/BytesForm.h"
#include "framework/data_table/TextCell.h"

namespace Tarvok {
namespace {

// Fills columns from the cells of one line.
class CellReader final : public ColumnVisitor {
public:
    explicit CellReader(std::string_view line) : m_cells(Split(line, DataRow::DataSplitSeparators)) {}

    void MoveTo(size_t cell) { m_next = cell; }
    size_t LastCell() const { return m_next - 1; }

    void Visit(int32_t& value) override { value = TextCell::ToInt(Next()); }
    void Visit(float& value) override { value = TextCell::ToFloat(Next()); }
    void Visit(double& value) override { value = TextCell::ToDouble(Next()); }
    void Visit(bool& value) override { value = TextCell::ToBool(Next()); }
    void Visit(std::string& value) override { value = Next(); }
    void Visit(std::vector<int32_t>& value) override { value = TextCell::ToIntList(Next()); }

private:
    std::string_view Next() {
        // The position advances before the check, so LastCell names the failing cell whether it
        // was missing or did not convert.
        if (m_next++ >= m_cells.size()) throw DataTableError("the cell is missing");
        std::string_view cell = m_cells[LastCell()];
        while (cell.starts_with(DataRow::DataTrimSeparators)) cell.remove_prefix(1);
        while (cell.ends_with(DataRow::DataTrimSeparators)) cell.remove_suffix(1);
        return cell;
    }

    std::vector<std::string> m_cells;
    size_t m_next = DataRow::kIdCell;
};

}  // namespace

void DataRow::ParseDataRow(std::string_view line) {
    CellReader reader(line);
    try {
        reader.Visit(Id);
        // Jumps over the remark cell in tables that have one; reading the Id left the position at
        // cell 2.
        reader.MoveTo(FirstTextCell());
        VisitColumns(reader);
    } catch (const DataTableError& error) {
        const size_t cell = reader.LastCell();
        // ColumnNames is the macro's argument text, split at its commas. With a remark, a fault in
        // cell 4 gives index 4 - 3 = 1, the second column; Trim drops the space that follows the
        // comma.
        const std::string column = cell == kIdCell ? "Id" : Split(ColumnNames(), ',')[cell - FirstTextCell()];
        throw DataTableError(fmt::format("{}: {}", Trim(column), error.what()));
    }
    GeneratePropertyArray();
}

void DataRow::ParseDataRow(std::span<const std::byte> record) {
    BytesReader reader({reinterpret_cast<const char*>(record.data()), record.size()});
    reader.Visit(Id);
    VisitColumns(reader);
    GeneratePropertyArray();
}

void DataRow::ParseDataRow(std::istream&) {
    Log::Warning("The stream form of ParseDataRow is not implemented.");
    throw DataTableError("rows cannot be read in the stream form");
}

std::string DataRow::ToRecord() {
    BytesWriter row;
    row.Visit(Id);
    VisitColumns(row);

    BytesWriter record;
    // The length counts the row without its own four bytes: an Id and one int32_t column give a
    // length of 8 and a record of 12 bytes.
    auto length = static_cast<int32_t>(row.Bytes.size());
    record.Visit(length);
    return record.Bytes + row.Bytes;
}

}  // namespace Tarvok
