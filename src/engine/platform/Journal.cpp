#include "engine/platform/Journal.h"

#include <fmt/core.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace Tarvok {
namespace {

// The layout of SQLite's write-ahead journal: a header, then frames of a header and a page each.
constexpr size_t kHeaderSize = 32;
constexpr size_t kHeaderSumAt = 24;
constexpr size_t kSaltAt = 16;
constexpr size_t kFrameHeaderSize = 24;
constexpr size_t kFrameSaltAt = 8;
constexpr size_t kFrameSumAt = 16;
constexpr size_t kSaltSize = 8;
constexpr uint32_t kMagic = 0x377f0682;  // its lowest bit tells whether the sums read words big-endian
constexpr uint32_t kVersion = 3007000;
constexpr uint32_t kSmallestPage = 512;
constexpr uint32_t kLargestPage = 65536;

uint32_t ReadBigEndian(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (const char byte : bytes.substr(at, 4)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

// The running sum that each frame carries, over the header and every frame up to it.
class Sum {
public:
    explicit Sum(bool isBigEndian) : m_isBigEndian(isBigEndian) {}

    void Add(std::string_view bytes) {
        for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            m_first += Word(bytes, at) + m_second;
            m_second += Word(bytes, at + 4) + m_first;
        }
    }
    bool IsIn(std::string_view bytes, size_t at) const {
        return ReadBigEndian(bytes, at) == m_first && ReadBigEndian(bytes, at + 4) == m_second;
    }

private:
    uint32_t Word(std::string_view bytes, size_t at) const {
        const uint32_t word = ReadBigEndian(bytes, at);
        return m_isBigEndian ? word : __builtin_bswap32(word);
    }

    bool m_isBigEndian;
    uint32_t m_first = 0;
    uint32_t m_second = 0;
};

bool IsSound(std::string_view header, Sum& sum) {
    const uint32_t pageSize = ReadBigEndian(header, 8);
    sum.Add(header.substr(0, kHeaderSumAt));
    return (ReadBigEndian(header, 0) | 1) == (kMagic | 1) && ReadBigEndian(header, 4) == kVersion &&
           std::has_single_bit(pageSize) && pageSize >= kSmallestPage && pageSize <= kLargestPage &&
           sum.IsIn(header, kHeaderSumAt);
}

// A frame that follows its predecessor, as SQLite demands before it takes one.
bool Continues(std::string_view frame, Sum& sum) {
    sum.Add(frame.substr(0, 8));
    sum.Add(frame.substr(kFrameHeaderSize));
    return ReadBigEndian(frame, 0) != 0 && sum.IsIn(frame, kFrameSumAt);
}

// Ends a transaction, which is saved once this frame is in the journal. Told by a frame that continues it.
bool IsCommit(std::string_view frame) {
    return ReadBigEndian(frame, 4) != 0;
}

std::optional<std::string> Shortfall(int committed, int saved) {
    if (committed >= saved) return std::nullopt;
    return fmt::format("the journal holds {} of the {} frames that were saved in it", committed, saved);
}

}  // namespace

std::optional<std::string> FindJournalDamage(const std::filesystem::path& path, int saved) {
    std::ifstream journal(path, std::ios::binary);
    std::string header(kHeaderSize, '\0');
    // None at all, or one that a kill cut off before its header was written.
    if (!journal.read(header.data(), kHeaderSize)) return Shortfall(0, saved);
    Sum sum(ReadBigEndian(header, 0) & 1);
    if (!IsSound(header, sum)) return "the journal's header is damaged";

    const std::string_view salt = std::string_view(header).substr(kSaltAt, kSaltSize);
    std::string frame(kFrameHeaderSize + ReadBigEndian(header, 8), '\0');
    bool isLeftOver = false;
    int committed = 0;
    for (int number = 1; journal.read(frame.data(), std::ssize(frame)); ++number) {
        // Frames of another salt were written before the journal last began again, by a game that did not yet empty
        // it first; SQLite rightly stops at them. They fill the file to its end, in whole frames.
        if (std::string_view(frame).substr(kFrameSaltAt, kSaltSize) != salt) {
            isLeftOver = true;
            continue;
        }
        if (isLeftOver || !Continues(frame, sum)) return fmt::format("frame {} of the journal is damaged", number);
        if (IsCommit(frame)) committed = number;
    }
    if (isLeftOver && journal.gcount() > 0) return "the journal's frames are out of step";
    return Shortfall(committed, saved);
}

}  // namespace Tarvok
