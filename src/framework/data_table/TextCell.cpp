/*
 * Converts single cells to numbers, booleans and integer lists, throwing DataTableError with the
 * offending text when one does not fit. The number converters share one template, and a list is
 * converted item by item through ToInt.
 */
#include "framework/data_table/TextCell.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Strings.h"
#include "framework/data_table/DataRow.h"

namespace Tarvok::TextCell {
namespace {

template <class Number>
Number ToNumber(std::string_view cell, std::string_view kind) {
    const std::optional<Number> number = ParseNumber<Number>(cell);
    // The finite check turns away infinities and NaN, which a float parser can accept as numbers;
    // integers pass it.
    if (!number || !std::isfinite(*number)) throw DataTableError(fmt::format("'{}' is not {}", cell, kind));
    return *number;
}

bool Spells(std::string_view cell, std::string_view lowerCaseWord) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    // Only the cell is lowered, and only A to Z, so the word must be given in lower case. The
    // lengths must match too: "TRUE" spells "true", "true1" does not.
    return std::ranges::equal(Trim(cell), lowerCaseWord, {}, lower);
}

}  // namespace

int32_t ToInt(std::string_view cell) {
    return ToNumber<int32_t>(cell, "a 32-bit integer");
}

float ToFloat(std::string_view cell) {
    return ToNumber<float>(cell, "a number");
}

double ToDouble(std::string_view cell) {
    return ToNumber<double>(cell, "a number");
}

bool ToBool(std::string_view cell) {
    if (Spells(cell, "true")) return true;
    if (Spells(cell, "false")) return false;
    throw DataTableError(fmt::format("'{}' is neither True nor False", cell));
}

std::vector<int32_t> ToIntList(std::string_view cell) {
    std::vector<int32_t> list;
    // One bad item fails the whole list, and the error quotes just that item.
    for (const std::string& item : Split(cell, ',')) list.push_back(ToInt(item));
    return list;
}

}  // namespace Tarvok::TextCell
