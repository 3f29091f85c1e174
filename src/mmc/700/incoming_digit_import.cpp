// MMC 714: the incoming digit strings of a tenant with their six destinations, merged by digit
// string and then numbered from 0 in digit-string order.
#include "core/capacity.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "import/import_run.h"
#include "mmc/700/import_700.h"
#include "platform/db/criteria.h"
#include "platform/vb/runtime.h"

namespace q40::import {

namespace {

constexpr int kCapacity = 999;
constexpr int kDigitsLength = 16;
constexpr int kNameLength = 11;
constexpr int kAllStationsPort = 2000;
constexpr int kAllStationsText = 10001;
constexpr int kBackgroundMusicDevice = 15;

// Destination kinds.
constexpr int kKindNone = 0;
constexpr int kKindPort = 1;
constexpr int kKindGroup = 2;
constexpr int kKindSecondGroup = 3;
constexpr int kKindB = 4;
constexpr int kKindSipTrunk = 9;
constexpr int kKindD = 15;
constexpr int kKindA = 16;

// The default value pair stands for no destination: kNoPort with kind 0. Unresolved texts and
// absent columns are stored this way.
struct Destination {
    int value = kNoPort;
    int kind = kKindNone;
};

// Accepts only the characters 0-9, * and #. The loop lets an empty text through, so the last line
// rejects it, and a row without digits then counts as one without a key.
bool isDigitString(const QString& text)
{
    for (const QChar c : text)
        if (!(c >= u'0' && c <= u'9') && c != u'*' && c != u'#')
            return false;
    return !text.isEmpty();
}

// Station numbers are tried before the letters A, B and D, so a text that resolves to a station is
// not read as a letter.
Destination destinationOf(ImportRun& run, const QString& text)
{
    if (const auto station = run.lookUpStation(text)) {
        switch (station->device) {
        case 201: return {station->port, kKindSipTrunk};
        // Groups are stored as an offset from their base port: gGroupPortBase1 + 3 becomes value 3
        // with kind 2. The 714 report adds the base back, so both sides must use the same bases.
        case 206: return {station->port - gGroupPortBase1, kKindGroup};
        case 207: return {station->port - gGroupPortBase2, kKindSecondGroup};
        default:
            if (run.deviceKinds(714).contains(station->device))
                return {station->port, kKindPort};
            return {};
        }
    }
    const QString letter = text.toUpper();
    if (letter == u"B")
        return {kNoPort, kKindB};
    if (letter == u"A")
        return {kNoPort, kKindA};
    if (letter == u"D")
        return {kNoPort, kKindD};
    return {};
}

// The all-stations text gives port 2000 whatever its case. Otherwise only a number whose device is
// 15 is taken, and other texts leave the port unset.
int portOf(ImportRun& run, const QString& text)
{
    if (text.isEmpty())
        return kNoPort;
    if (text.compare(vb::Trim(LoadTitleString(kAllStationsText)), Qt::CaseInsensitive) == 0)
        return kAllStationsPort;
    const auto station = run.lookUpStation(text);
    return station && station->device == kBackgroundMusicDevice ? station->port : kNoPort;
}

} // namespace

void ImportIncomingDigits(ImportRun& run)
{
    const QString table = QStringLiteral("714");
    const int tenant = run.tenant();
    auto rs = run.db().openRecordset(QStringLiteral("SELECT * FROM 714 WHERE tenant_no = ?"), {tenant});
    // The question is asked only when the tenant already has records. If it is declined, the rows
    // below are merged into them.
    if (rs->recordCount() > 0 && run.askReplace())
        run.db().execute(QStringLiteral("DELETE * FROM 714 WHERE tenant_no = ?"), {tenant});

    const QString digitsField = rs->fieldName(F714::incom_digit);
    const int digitsLength = run.fieldLength(table, F714::incom_digit, kDigitsLength);
    const int nameLength = run.fieldLength(table, F714::name, kNameLength);
    run.forEachRow([&](const QStringList& row) {
        const QString digits = run.cell(row, 1);
        if (!isDigitString(digits))
            return RowOutcome::NoKey;
        // Cut to the field length before the search, so the search uses the same text that is
        // stored. Strings that agree up to that length share one record, and the later row
        // overwrites the earlier.
        const QString key = digits.left(digitsLength);
        rs->findFirst(db::Criteria::eq(digitsField, key));
        if (rs->noMatch()) {
            rs->addNew();
            rs->setField(F714::tenant_no, tenant);
        } else {
            rs->edit();
        }
        rs->setField(F714::incom_digit, key);
        // Cells 2 to 7 fill six consecutive field positions: i = 3 reads cell 4 and writes
        // dest_value1 + 2.
        for (int i = 1; i <= 6; ++i) {
            const Destination d = run.hasColumn(i + 1) ? destinationOf(run, run.cell(row, i + 1)) : Destination{};
            rs->setField(F714::dest_value1 + i - 1, d.value);
            rs->setField(F714::dest_kind1 + i - 1, d.kind);
        }
        const QString name = run.cell(row, 8).left(nameLength);
        rs->setField(F714::name, name.isEmpty() ? QVariant() : QVariant(name));
        rs->setField(F714::option, run.cell(row, 9).toUpper() == u"Y" ? 1 : 0);
        rs->setField(F714::port, portOf(run, run.cell(row, 10)));
        const QString count = run.cell(row, 11);
        // An empty count becomes 0, whereas an empty number two lines below becomes 1.
        rs->setField(F714::digit_count, count.isEmpty() ? 0 : vb::Val(count));
        const QString number = run.cell(row, 12);
        rs->setField(F714::number, number.isEmpty() ? 1 : vb::Val(number));
        rs->update();
        return RowOutcome::Written;
    });

    // Runs after the last row, because merged and added records together decide the order.
    run.renumber(QStringLiteral("SELECT * FROM 714 WHERE tenant_no = ? ORDER BY ") + digitsField, {tenant}, F714::entry_no, kCapacity);
}

} // namespace q40::import
