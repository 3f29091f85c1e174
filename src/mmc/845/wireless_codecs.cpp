/*
 * Translates between stored byte fields and the texts or numbers a wireless sheet shows, and looks
 * up a channel's place in the system record. The readers pass their fields through byteOf and turn
 * unusable ones into an empty result or the none text, while the writers report bad input through
 * refuse, which throws ConversionError. CheckMmc845 stands apart: it reads the database and
 * decodes the channel mask itself.
 */
#include "mmc/845/wireless_codecs.h"
#include "core/open_database.h"
#include "core/value_errors.h"
#include "data/field_positions.h"
#include <QRegularExpression>
#include <algorithm>

namespace q40::wireless {

namespace {

constexpr int kNotSet = 255;
constexpr int kFirstChannelShownEmpty = 14;   // channels from 14 on are not offered

// Lets 255 through, because it is an ordinary value in a mask byte; callers that use it as a mark
// must test for it, as PlaceText does.
std::optional<int> byteOf(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    bool ok = false;
    const int n = v.toInt(&ok);
    if (!ok || n < 0 || n > kNotSet)
        return std::nullopt;
    return n;
}

[[noreturn]] void refuse(const QString& why)
{
    throw ConversionError(ConversionError::Kind::InvalidArgument, why);
}

} // namespace

std::vector<int> ChannelsOfMask(const QVariant& high, const QVariant& low)
{
    const auto h = byteOf(high);
    const auto l = byteOf(low);
    if (!h || !l)
        return {};
    // High 64 and low 1 give 16385, bits 14 and 0, hence channels 1 and 15. Bit 15 belongs to no
    // channel and is ignored.
    const int mask = *h * 256 + *l;
    std::vector<int> channels;
    for (int channel = 1; channel <= kChannels; ++channel) {
        if (mask & (1 << (kChannels - channel)))
            channels.push_back(channel);
    }
    return channels;
}

std::array<int, 2> MaskOfChannels(const std::vector<int>& channels)
{
    int mask = 0;
    for (const int channel : channels) {
        // Skipped before the other tests: 0 would pass the range check and set bit 15, and several
        // zeros would count as duplicates.
        if (channel == 0)
            continue;
        // Must come before the shift, since channel 16 would shift by -1, which is undefined.
        if (channel < 0 || channel > kChannels)
            refuse(QStringLiteral("no channel: %1").arg(channel));
        const int bit = 1 << (kChannels - channel);
        if (mask & bit)
            refuse(QStringLiteral("channel %1 given twice").arg(channel));
        mask |= bit;
    }
    return {mask >> 8, mask & 0xFF};
}

QString ChannelUseText(const QVariant& channel, int place)
{
    const auto c = byteOf(channel);
    if (!c || *c == 0 || *c >= kFirstChannelShownEmpty)
        return {};
    return QStringLiteral("USE CH %1: %2").arg(place).arg(*c);
}

int ChannelOfUseText(const QString& text, const QString& noneText)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed == noneText.trimmed())
        return 0;
    // The place in group 1 is checked for form only; "USE CH 2: 7" gives 7 whatever the list holds
    // at place 2.
    static const QRegularExpression form(QStringLiteral("^USE CH (\\d{1,2}): (\\d{1,3})$"));
    const auto match = form.match(trimmed);
    if (!match.hasMatch())
        refuse(QStringLiteral("no channel choice: %1").arg(trimmed));
    const int channel = match.captured(2).toInt();
    if (channel > kNotSet)
        refuse(QStringLiteral("no channel: %1").arg(channel));
    return channel;
}

QString PlaceText(const QVariant& cabinet, const QVariant& slot, const QString& noneText)
{
    const auto c = byteOf(cabinet);
    const auto s = byteOf(slot);
    if (!c || !s || *c == kNotSet || *s == kNotSet)
        return noneText;
    return QStringLiteral("C%1S%2").arg(*c + 1).arg(*s + 1);
}

std::array<int, 2> PlaceOfText(const QString& text, const QString& noneText)
{
    const QString trimmed = text.trimmed();
    // A blank cell never counts as "no place", even if noneText is blank; it fails the pattern
    // below and is refused.
    if (!trimmed.isEmpty() && trimmed == noneText.trimmed())
        return {kNotSet, kNotSet};
    static const QRegularExpression form(QStringLiteral("^C(\\d{1,3})S(\\d{1,3})$"));
    const auto match = form.match(trimmed);
    if (!match.hasMatch())
        refuse(QStringLiteral("no card place: %1").arg(trimmed));
    // "C1S5" becomes 0 and 4. "C0S1" gives -1 and "C256S1" gives 255, so both are refused below.
    const int cabinet = match.captured(1).toInt() - 1;
    const int slot = match.captured(2).toInt() - 1;
    // Counted from 1 on the sheet; 255 stays the mark of "no place".
    if (cabinet < 0 || cabinet >= kNotSet || slot < 0 || slot >= kNotSet)
        refuse(QStringLiteral("no card place: %1").arg(trimmed));
    return {cabinet, slot};
}

} // namespace q40::wireless

namespace q40 {

int CheckMmc845(long channel)
{
    // Also keeps 0 out of the search below, where it would match an unused, zero-filled entry.
    if (channel < 1 || channel > wireless::kChannels)
        return 0;
    auto rs = ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM 845 WHERE item = 0 and wbs_no = 0"));
    if (rs->eof())
        return 0;
    std::array<int, wireless::kChannelRows> inUse{};
    const QVariant high = rs->field(F845::data46);
    const QVariant low = rs->field(F845::data47);
    if (!high.isNull() && !low.isNull()) {
        const int mask = low.toInt() + 256 * high.toInt();
        size_t kept = 0;
        for (int i = 0; i < wireless::kChannels; ++i) {
            if (!(mask & (1 << (14 - i))))
                continue;
            // The whole mask is decoded before the search, so a seventh channel throws even when
            // the one asked for is among the first six.
            if (kept >= inUse.size())
                throw IndexError(QStringLiteral("MMC 845 uses more than %1 channels").arg(wireless::kChannelRows));
            inUse[kept++] = i + 1;
        }
    }
    for (size_t i = 0; i < inUse.size(); ++i) {
        // With channels 1 and 15 in use, channel 15 is found at index 1 and gives position 2.
        if (inUse[i] == channel)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

} // namespace q40
