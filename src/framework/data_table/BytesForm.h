#pragma once

#include <string>
#include <string_view>

#include "framework/data_table/DataRow.h"

namespace Tarvok {

// Reads the values of the bytes form: little-endian numbers, and texts behind a length in 7-bit groups.
// Reading past the end throws DataTableError.
class BytesReader final : public ColumnVisitor {
public:
    explicit BytesReader(std::string_view bytes) : m_rest(bytes) {}

    bool AtEnd() const { return m_rest.empty(); }
    std::string_view Take(size_t count);

    void Visit(int32_t& value) override;
    void Visit(float& value) override;
    void Visit(double& value) override;
    void Visit(bool& value) override;
    void Visit(std::string& value) override;
    void Visit(std::vector<int32_t>& value) override;

private:
    size_t ReadTextLength();

    std::string_view m_rest;
};

// Writes what BytesReader reads.
class BytesWriter final : public ColumnVisitor {
public:
    std::string Bytes;

    void Visit(int32_t& value) override;
    void Visit(float& value) override;
    void Visit(double& value) override;
    void Visit(bool& value) override;
    void Visit(std::string& value) override;
    void Visit(std::vector<int32_t>& value) override;
};

}  // namespace Tarvok
