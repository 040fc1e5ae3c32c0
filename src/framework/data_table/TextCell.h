#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Converts the cells of a table's text form. A cell that does not convert throws DataTableError.
namespace Tarvok::TextCell {

int32_t ToInt(std::string_view cell);
float ToFloat(std::string_view cell);
double ToDouble(std::string_view cell);
bool ToBool(std::string_view cell);
std::vector<int32_t> ToIntList(std::string_view cell);

}  // namespace Tarvok::TextCell
