/*
 * Turns column values into bytes and back through two visitors that mirror each other, so both
 * must change together. The reader consumes a view from its front: Take cuts off the next bytes,
 * and the typed Visit calls build on it. The writer appends to its Bytes string. No type tags are
 * stored, so values must be read in the order in which they were written.
 */
#include "framework/data_table/BytesForm.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>

#include "framework/data_table/TextCell.h"

namespace Tarvok {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the file as they are.");

constexpr int kGroupBits = 7;
constexpr int kMaxLengthGroups = 5;
constexpr unsigned kMoreGroups = 1u << kGroupBits;

template <class Number>
void Read(BytesReader& reader, Number& value) {
    std::memcpy(&value, reader.Take(sizeof value).data(), sizeof value);
}

template <class Number>
void Write(std::string& bytes, Number value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

// The result points into the caller's buffer and lives only as long as that does. A failed Take
// leaves the position unchanged.
std::string_view BytesReader::Take(size_t count) {
    if (count > m_rest.size())
        throw DataTableError(fmt::format("{} bytes are needed and {} left", count, m_rest.size()));
    const std::string_view taken = m_rest.substr(0, count);
    m_rest.remove_prefix(count);
    return taken;
}

// Low groups come first, and a byte of 128 or more announces another: 172, 2 gives 44 + (2 << 7) =
// 300. A fifth byte that still announces more is refused.
size_t BytesReader::ReadTextLength() {
    size_t length = 0;
    for (int group = 0; group < kMaxLengthGroups; ++group) {
        // Through uint8_t, because a plain char may be signed and 172 would turn negative.
        const auto byte = static_cast<uint8_t>(Take(1)[0]);
        length |= static_cast<size_t>(byte % kMoreGroups) << (group * kGroupBits);
        if (byte < kMoreGroups) return length;
    }
    throw DataTableError("the length of a text is malformed");
}

void BytesReader::Visit(int32_t& value) {
    Read(*this, value);
}

void BytesReader::Visit(float& value) {
    Read(*this, value);
}

void BytesReader::Visit(double& value) {
    Read(*this, value);
}

void BytesReader::Visit(bool& value) {
    value = Take(1)[0] != 0;
}

void BytesReader::Visit(std::string& value) {
    value = Take(ReadTextLength());
}

void BytesReader::Visit(std::vector<int32_t>& value) {
    value = TextCell::ToIntList(Take(ReadTextLength()));
}

void BytesWriter::Visit(int32_t& value) {
    Write(Bytes, value);
}

void BytesWriter::Visit(float& value) {
    Write(Bytes, value);
}

void BytesWriter::Visit(double& value) {
    Write(Bytes, value);
}

void BytesWriter::Visit(bool& value) {
    Bytes += static_cast<char>(value);
}

void BytesWriter::Visit(std::string& value) {
    size_t length = value.size();
    for (; length >= kMoreGroups; length >>= kGroupBits) Bytes += static_cast<char>(length % kMoreGroups + kMoreGroups);
    Bytes += static_cast<char>(length);
    Bytes += value;
}

// A list travels as comma-separated text, so the reader can share the parser of the text form.
void BytesWriter::Visit(std::vector<int32_t>& value) {
    std::string text = fmt::format("{}", fmt::join(value, ","));
    Visit(text);
}

}  // namespace Tarvok
