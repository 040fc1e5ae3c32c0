/*
 * Splits a table file into lines or length-prefixed records, parses each into a new row and
 * indexes it by id. The rows are owned in file order by one container, while the id map holds
 * plain pointers to them with their line or record number. Parse adds that number to any
 * DataTableError raised below it.
 */
#include "framework/data_table/DataTable.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/core/Strings.h"
#include "framework/data_table/BytesForm.h"

namespace Tarvok {
namespace {

constexpr char kCommentMark = '#';

std::vector<std::string> Lines(std::string_view text) {
    // The pair must be replaced first; otherwise its two characters would become two line breaks
    // and shift the line numbers in errors.
    return Split(ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n"), '\n');
}

std::string_view NextRecord(BytesReader& file) {
    int32_t length = 0;
    file.Visit(length);
    // Refusing negative lengths here matters, as the cast to size_t below would make them huge.
    if (length <= 0) throw DataTableError(fmt::format("the record has a length of {}", length));
    return file.Take(static_cast<size_t>(length));
}

}  // namespace

void DataTableBase::Parse(std::string_view file, LoadType loadType) {
    int line = 0;
    try {
        if (loadType == LoadType::Text) {
            for (const std::string& text : Lines(file)) {
                // Counted before the test, so blank and comment lines keep the numbers in step
                // with the file.
                ++line;
                if (!text.empty() && text[0] != kCommentMark) AddRow(text, loadType, line);
            }
            return;
        }
        for (BytesReader reader(file); !reader.AtEnd();) {
            ++line;
            AddRow(NextRecord(reader), loadType, line);
        }
    } catch (const DataTableError& error) {
        throw DataTableError(error.what(), line);
    }
}

void DataTableBase::AddRow(std::string_view segment, LoadType loadType, int line) {
    std::unique_ptr<DataRow> row = CreateRow();
    switch (loadType) {
        case LoadType::Text: row->ParseDataRow(segment); break;
        case LoadType::Bytes: row->ParseDataRow(std::as_bytes(std::span(segment))); break;
        case LoadType::Stream: {
            std::istringstream stream{std::string(segment)};
            row->ParseDataRow(stream);
        }
    }
    // The id is known only after parsing. A duplicate throws before the row is stored, and the
    // earlier row keeps its entry. Moving the unique_ptr afterwards does not move the row, so the
    // mapped pointer stays valid.
    if (!m_byId.try_emplace(row->Id, Entry{row.get(), line}).second)
        throw DataTableError(fmt::format("the id {} is already in the table", row->Id));
    m_rows.push_back(std::move(row));
}

std::string DataTableBase::ToBytes() const {
    std::string bytes;
    for (const auto& row : m_rows) bytes += row->ToRecord();
    return bytes;
}

int DataTableBase::LineOf(int32_t id) const {
    // Throws std::out_of_range for an unknown id, unlike Find, which returns null.
    return m_byId.at(id).line;
}

const DataRow* DataTableBase::Find(int32_t id) const {
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : found->second.row;
}

}  // namespace Tarvok
