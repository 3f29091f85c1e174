#pragma once
#include <QString>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

// The cell codecs that only the wireless sheet (MMC 845) uses: the system's channel list kept
// as a 15-bit mask, a base station's channel shown by its place in that list, and the place of
// an interface card ("C1S5": cabinet 1, slot 5). Reading is total; writing refuses a text it
// cannot store with ConversionError (core/value_errors.h).
namespace q40::wireless {

constexpr int kChannels = 15;        // channel 1 is bit 14 of the mask, channel 15 bit 0
constexpr int kChannelRows = 6;      // the sheet lists at most six channels

// The channels whose bit is set, in increasing order (all of them, not only six); none when
// either byte is Null or not a byte.
std::vector<int> ChannelsOfMask(const QVariant& high, const QVariant& low);
// The mask of the channels given (0 names no channel), as its high and low byte. A channel
// outside 0..15, or one given twice, throws ConversionError.
std::array<int, 2> MaskOfChannels(const std::vector<int>& channels);

// A base station's channel: "USE CH k: c", k the channel's place (from 1) in the system's
// list, or 0 when the channel is not in it; empty for no channel (Null, 0, 14 or more).
QString ChannelUseText(const QVariant& channel, int place);
// The channel of such a text; the empty text and `noneText` give 0. Another text throws.
int ChannelOfUseText(const QString& text, const QString& noneText);

// A card place "C" cabinet "S" slot, both counted from 1; `noneText` when either field is Null,
// 255 or not a byte.
QString PlaceText(const QVariant& cabinet, const QVariant& slot, const QString& noneText);
// The cabinet and slot (counted from 0) of a place text; `noneText` gives 255 and 255. The empty
// text, another form, or a number that does not fit a byte throws.
std::array<int, 2> PlaceOfText(const QString& text, const QString& noneText);

} // namespace q40::wireless

namespace q40 {

// The position (1..6) of a channel (1..15) among the channels in use of MMC 845 (the mask of
// its system record); 0 when it is not among them. A channel mask with more than six channels
// raises IndexError.
int CheckMmc845(long channel);

} // namespace q40
