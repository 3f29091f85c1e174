/*
 * Keeps the shared selection of numbers, tests values against it and packs it into a request
 * frame, all working on one global vector.
 */
#include "core/request_list.h"
#include "core/value_errors.h"
#include <algorithm>

namespace q40 {

namespace {

constexpr int kLengthByte = 6;
constexpr int kPayloadStart = 8;
constexpr std::size_t kMaxEntries = 36;  // 72 payload bytes

} // namespace

std::vector<std::int16_t> gSelectedPorts;

bool IsInRequestList(int value)
{
    if (gSelectedPorts.empty())
        return true;
    return std::find(gSelectedPorts.begin(), gSelectedPorts.end(), value) != gSelectedPorts.end();
}

void PackRequestList(QByteArray& frame)
{
    const std::size_t count = gSelectedPorts.size();
    if (count == 0 || count > kMaxEntries)
        return;
    // Three entries need 8 + 2 * 3 = 14 bytes; testing this before the first store keeps a short
    // frame intact.
    const qsizetype needed = kPayloadStart + 2 * static_cast<qsizetype>(count);
    if (frame.size() < needed)
        throw IndexError(QStringLiteral("request frame of %1 bytes cannot hold %2 entries")
                             .arg(frame.size())
                             .arg(count));
    frame[kLengthByte] = static_cast<char>(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        // Going through an unsigned word keeps the shift free of sign bits: 300 (0x012C) is stored
        // as 0x01, then 0x2C.
        const auto word = static_cast<std::uint16_t>(gSelectedPorts[i]);
        frame[kPayloadStart + 2 * i] = static_cast<char>(word >> 8);
        frame[kPayloadStart + 2 * i + 1] = static_cast<char>(word & 0xFF);
    }
}

} // namespace q40
