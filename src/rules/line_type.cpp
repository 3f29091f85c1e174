/*
 * Turns a line type into the station numbers a cell may hold, and uses them to test an entry or to
 * fill a value list. LookupLineType supplies the device codes, table 724 the ports of those
 * devices, and the MMC's edit rules further values that no device row gives. CheckNumberByLineType
 * gathers candidates while it tests, so a failed test already has its pick list. Two further
 * checks work from the device code behind a number: one compares it down a column, the other
 * writes its kind beside the cell.
 */
#include "rules/line_type.h"
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/card_lookup.h"
#include "core/globals.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "rules/config_access.h"
#include "rules/edit_state.h"
#include "rules/mmc_rules.h"
#include "rules/pick_list.h"
#include "rules/rule_text.h"
#include "rules/validator_protocol.h"

namespace q40 {

using namespace rules;

namespace {

constexpr int kCountField = F_LineType::device_count;
constexpr int kFirstDeviceField = F_LineType::device1;
// Upper bound for the list of expanded number ranges; one number more makes GetStationNumberList
// give up and report 0.
constexpr int kMaxStationNumbers = 3001;

// "SELECT * FROM 724 WHERE device = a or device = b ..." over the codes, on the configuration;
// nullptr when there is no code.
std::unique_ptr<db::Recordset> openDeviceQuery(const QList<int>& codes)
{
    if (codes.isEmpty())
        return nullptr;
    QString sql = QStringLiteral("SELECT * FROM 724 WHERE device = ?");
    QVariantList bound{codes.first()};
    // Each further code adds one placeholder and one bound value in step, so codes 3 and 5 give
    // "device = ? or device = ?" with 3 and 5 bound.
    for (int i = 1; i < codes.size(); ++i) {
        sql += QStringLiteral(" or device = ?");
        bound << codes.at(i);
    }
    return ConfigDb().openRecordset(sql, bound);
}

// Ports on the cards that pick lists and value lists leave out, by country.
bool leftOutByCard(int port)
{
    const int card = GetCardOfPort(port);
    // Country 1 leaves out cards 50 and 51, every other country cards 48 and 49.
    return gCountryId == 1 ? (card == 50 || card == 51) : (card == 48 || card == 49);
}

QString fieldText(const db::Recordset& rs, const QString& field)
{
    const QVariant v = rs.field(field);
    return v.isNull() ? QString() : v.toString();
}

QList<int> excludedCodes(const QString& exclusions)
{
    QList<int> codes;
    // Tested before splitting, because splitting an empty string still yields one piece, which
    // would add a code nobody asked for.
    if (exclusions.isNull())
        return codes;
    for (const QString& piece : exclusions.split(QLatin1Char(',')))
        codes << int(LeadingNumber(piece));
    return codes;
}

// "P" or "p" followed by a number from 1 to 12.
bool isPNumber(const QString& text)
{
    if (text.isEmpty() || (text.at(0) != QLatin1Char('P') && text.at(0) != QLatin1Char('p')))
        return false;
    const qint64 n = LeadingNumber(text.mid(1));
    return n >= 1 && n <= 12;
}

void addPNumbers(PickList& list)
{
    for (int n = 1; n <= 12; ++n)
        list.addItem(QStringLiteral("P%1").arg(n));
}

// The station numbers of the tenant's groups of the given types (MMC 601), in group order.
QStringList groupNumbers(int tenant, const QList<int>& types)
{
    // The parentheses keep the tenant condition in force for every type; without them "or" would
    // let in groups of other tenants. The list of types must not be empty, or nothing would stand
    // between them.
    QString sql = QStringLiteral("SELECT * FROM 601 WHERE tenant_no = ? and (");
    QVariantList bound{tenant};
    for (int i = 0; i < types.size(); ++i) {
        sql += i == 0 ? QStringLiteral("type = ?") : QStringLiteral(" or type = ?");
        bound << types.at(i);
    }
    sql += QStringLiteral(") ORDER BY grp_no");
    auto rs = ConfigDb().openRecordset(sql, bound);
    QStringList numbers;
    for (; !rs->eof(); rs->moveNext())
        numbers << GetNumberOfPort(gGroupPortBase1 + rs->field(QStringLiteral("grp_no")).toInt(), tenant);
    // A group has no number of its own in table 601: its grp_no plus the group base gives a port,
    // and that port's number in the tenant is what counts.
    return numbers;
}

// What the MMC the line type belongs to says of it: line type n is MMC n's, or, for a line type
// of an MMC number followed by a digit, that MMC's.
std::optional<LineTypeValues> valuesOf(int lineType)
{
    // Integer division drops the last digit: line type 1021 is looked for under MMC 1021 first,
    // then under MMC 102. The entry must still name 1021 itself, so other line types of MMC 102 do
    // not match.
    for (const int mmc : {lineType, lineType / 10}) {
        for (const LineTypeValues& values : EditRulesOfMmc(mmc).lineTypes)
            if (values.lineType == lineType)
                return values;
    }
    return std::nullopt;
}

// Returns true when the text is one of the values the line type accepts besides the station
// numbers of its devices; otherwise adds them to the pick list.
bool acceptsAddition(int lineType, int tenant, const QString& text, PickList& list)
{
    const std::optional<LineTypeValues> values = valuesOf(lineType);
    if (!values || !values->extra)
        return false;
    const auto extraNumber = [&] { return GetNumberOfPort(gExtraPickPort, tenant); };
    switch (*values->extra) {
    case LineTypeExtra::GroupNumbers:
        for (const QString& number : groupNumbers(tenant, values->groupTypes)) {
            if (number == text)
                return true;
            list.addItem(number);
        }
        return false;
    case LineTypeExtra::PNumbers:
        if (isPNumber(text))
            return true;
        addPNumbers(list);
        return false;
    case LineTypeExtra::PNumbersAndBcd: {
        const QChar first = text.isEmpty() ? QChar() : text.at(0).toUpper();
        // For B, C and D the first letter decides and the rest is not looked at, so "b12" passes.
        if (isPNumber(text) || first == QLatin1Char('B') || first == QLatin1Char('C') || first == QLatin1Char('D'))
            return true;
        addPNumbers(list);
        list.addItem(QStringLiteral("B"));
        list.addItem(QStringLiteral("C"));
        list.addItem(QStringLiteral("D"));
        return false;
    }
    case LineTypeExtra::ExtraNumber: {
        const QString extra = extraNumber();
        if (text == extra)
            return true;
        list.addItem(extra);
        return false;
    }
    case LineTypeExtra::ExtraNumberAndAbd: {
        const QString extra = extraNumber();
        const QString upper = text.toUpper();
        // Here the whole text must be the letter, in either case: "a" passes and "A1" does not.
        if (text == extra || upper == QLatin1String("A") || upper == QLatin1String("B") || upper == QLatin1String("D"))
            return true;
        list.addItem(extra);
        list.addItem(QStringLiteral("B"));
        list.addItem(QStringLiteral("A"));
        list.addItem(QStringLiteral("D"));
        return false;
    }
    case LineTypeExtra::StationNumbers: {
        QStringList numbers;
        const int count = GetStationNumberList(numbers, tenant);
        // Runs to the returned count, not the size of the list: when there are too many numbers
        // the count is 0 while the list is still filled, and then nothing is compared or offered.
        for (int i = 0; i < count; ++i) {
            if (numbers.at(i) == text)
                return true;
            list.addItem(numbers.at(i));
        }
        return false;
    }
    case LineTypeExtra::Word: {
        const QString word = RuleText(Text::LineTypeWord);
        if (text.compare(word, Qt::CaseInsensitive) == 0)
            return true;
        list.addItem(word);
        return false;
    }
    }
    return false;
}

// The item text of the MMC's value list that names the kind of a number of a port of the device.
int kindTextOfDevice(int device)
{
    struct DeviceKind {
        int device;
        int textId;
    };
    // Maps device codes to text ids; several codes may share a text, as 202, 203 and 204 do. A
    // code that is not in the table counts as a station.
    static constexpr DeviceKind kKinds[] = {
        {69, 11},
        {201, 9},
        {202, 12},
        {203, 12},
        {204, 12},
        {206, 2},
        {207, 3},
        {208, 5},
        {209, 5},
    };
    for (const DeviceKind& kind : kKinds)
        if (kind.device == device)
            return kind.textId;
    return 1;   // a station
}

} // namespace

std::optional<QList<int>> LookupLineType(int lineType)
{
    auto rs = ReferenceDb().openRecordset(QStringLiteral("SELECT * FROM LineType WHERE mmc_no = ?"), {lineType});
    for (; !rs->eof(); rs->moveNext()) {
        // Rows are tried in table order and the first applicable one decides, even if a later one
        // would apply too.
        if (!IsRowApplicable(*rs))
            continue;
        const int count = rs->field(kCountField).toInt();
        QList<int> codes;
        // The codes stand in consecutive fields from the first device field on. A count of 0
        // returns an empty list, which callers must tell apart from nullopt: the line type exists
        // but names no device.
        for (int k = 0; k < count; ++k)
            codes << rs->field(kFirstDeviceField + k).toInt();
        return codes;
    }
    return std::nullopt;
}

void CheckNumberByLineType(SheetSurface* sheet, int lineType, int tenant, const QString& text,
                           const QString& exclusions)
{
    if (!IsSheetWindow(sheet))
        return;
    const QList<int> excluded = excludedCodes(exclusions);
    const auto row = LookupLineType(lineType);
    if (!row)
        return;
    QList<int> codes;
    // If the exclusions remove every code, no query is opened and just the additional values of
    // the line type can still accept the text.
    for (const int code : *row)
        if (!excluded.contains(code))
            codes << code;
    const QString column = TenantColumn(tenant);
    auto devices = openDeviceQuery(codes);
    if (devices) {
        // Compared as a bound value: no character of the text can change the search.
        devices->findFirst(db::Criteria::eq(column, text));
        // A match accepts at once, before the card test below, so a number on a left-out card can
        // be typed although it is not offered.
        if (!devices->noMatch())
            return;
    }
    PickList list;
    if (devices && devices->recordCount() > 0) {
        // The failed search has moved the cursor, so the walk must go back to the first record.
        for (devices->moveFirst(); !devices->eof(); devices->moveNext()) {
            if (leftOutByCard(devices->field(F724::port_no).toInt()))
                continue;
            const QString number = fieldText(*devices, column);
            if (!number.trimmed().isEmpty())
                list.addItem(number);
        }
    }
    // Must come before the list is offered, since it both accepts the additional values and
    // appends them to the list.
    if (acceptsAddition(lineType, tenant, text, list))
        return;
    GridModel& grid = sheet->grdForm();
    if (!list.isEmpty()) {
        list.offer(*sheet);
        return;
    }
    Refuse(grid, grid.row(), grid.col(), RuleText(Text::NoValidValue), RuleText(Text::InputError));
}

void SetComboListOfDevice(SheetSurface* sheet, int lineType, int tenant)
{
    if (!IsSheetWindow(sheet))
        return;
    GridModel& grid = sheet->grdForm();
    try {
        if (const std::optional<LineTypeValues> values = valuesOf(lineType); values && !values->listHead.isEmpty()) {
            // The texts to leave out come from the MMC of the sheet, while the head itself comes
            // from the MMC that owns the line type; the two can differ.
            const QList<int>& leftOut = EditRulesOfMmc(MmcOf(*sheet)).leftOutOfListHeads;
            QStringList head;
            for (const int textId : values->listHead)
                if (!leftOut.contains(textId))
                    head << RuleText(textId);
            // Replaces the whole list, so it has to run before the loop below appends to it.
            // Without a head, the numbers are added to whatever list the grid already has.
            grid.setComboList(head.join(QLatin1Char('|')));
        }
        const auto row = LookupLineType(lineType);
        if (!row)
            return;
        auto devices = openDeviceQuery(*row);
        if (!devices)
            return;
        for (; !devices->eof(); devices->moveNext()) {
            const int port = devices->field(F724::port_no).toInt();
            if (leftOutByCard(port))
                continue;
            const QString number = GetNumberOfPort(port, tenant);
            // The separator goes in front of each number: a list "a|b" becomes "a|b|201" and then
            // "a|b|201|202".
            if (!number.trimmed().isEmpty())
                grid.setComboList(grid.comboList() + QLatin1Char('|') + number);
        }
    } catch (const std::exception&) {
        // The list stays as far as it was built.
    }
}

int GetStationNumberList(QStringList& list, int tenant)
{
    list.clear();
    try {
        auto plan = ConfigDb().openRecordset(QStringLiteral("SELECT * FROM 724"));
        auto ranges = ConfigDb().openRecordset(
            QStringLiteral("SELECT * FROM 824 WHERE (wait_len > 0 and wait_len <= 4) and stn_disp = 1 ORDER BY entry_no"));
        const QString column = TenantColumn(tenant);
        for (; !ranges->eof(); ranges->moveNext()) {
            const int entry = ranges->field(F824::entry_no).toInt();
            // An entry of table 824 has its leading digits in table 724, under the port that is
            // the base plus the entry number.
            plan->findFirst(db::Criteria::eq(QStringLiteral("port_no"), gMmc824PortBase + entry));
            if (plan->noMatch())
                continue;
            const QString prefix = fieldText(*plan, column).trimmed();
            const int width = ranges->field(QStringLiteral("wait_len")).toInt();
            // A range without leading digits, or with more of them than the number is long, yields
            // no numbers.
            if (prefix.isEmpty() || prefix.size() > width)
                continue;
            // The digits still open are counted through with leading zeros: prefix "32" and length
            // 4 leave two digits, so 100 numbers from "3200" to "3299". When the prefix already
            // has the full length, the count stays 1 and the prefix itself is the number.
            const int digits = width - int(prefix.size());
            int count = 1;
            for (int i = 0; i < digits; ++i)
                count *= 10;
            for (int n = 0; n < count; ++n) {
                // Tested before each append, so exactly 3001 numbers still succeed; the next one
                // returns 0 and leaves the list filled.
                if (list.size() >= kMaxStationNumbers)
                    return 0;
                list << (digits == 0 ? prefix : prefix + QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0')));
            }
        }
    } catch (const std::exception&) {
        return 0;
    }
    return int(list.size());
}

void CheckDeviceKindInColumn(SheetSurface* sheet, int first, int last, int row, int col)
{
    if (!IsSheetWindow(sheet))
        return;
    GridModel& grid = sheet->grdForm();
    const QString column = TenantColumn(TenantIndexOf(*sheet));
    auto plan = ConfigDb().openRecordset(QStringLiteral("SELECT * FROM 724"));
    // One open recordset serves all the lookups, each a new search from the first record; an empty
    // result means that no port has the number in this tenant.
    const auto deviceOf = [&](const QString& number) -> std::optional<int> {
        plan->findFirst(db::Criteria::eq(column, number));
        if (plan->noMatch())
            return std::nullopt;
        return plan->field(QStringLiteral("Device")).toInt();
    };
    const auto mine = deviceOf(grid.textMatrix(row, col).trimmed());
    // The cell's own number must belong to a port, else there is nothing to compare with and the
    // edit is turned down without a message.
    if (!mine) {
        gEditAccepted = false;
        return;
    }
    for (int i = first; i <= last; ++i) {
        // The row being edited and empty cells do not count, so the first number entered in a
        // column sets the device code for the others.
        if (i == row)
            continue;
        const QString other = grid.textMatrix(i, col).trimmed();
        if (other.isEmpty())
            continue;
        const auto device = deviceOf(other);
        if (!device) {
            gEditAccepted = false;
            return;
        }
        // The scan stops at the first row that settles the matter, be it a different device code
        // or a number without a port.
        if (*device != *mine) {
            Refuse(grid, row, col, RuleText(Text::AlreadyInUse), RuleText(Text::InputError));
            return;
        }
    }
}

void SetNumberKindText(SheetSurface* sheet, int mmc, const QString& text, int row, int col, int textIdOfD)
{
    if (!IsSheetWindow(sheet))
        return;
    GridModel& grid = sheet->grdForm();
    auto items = OpenValueList(mmc);
    int textId = -1;
    // A known first letter decides the kind without a port lookup, so "B12" gets text 4 whether or
    // not a port has that number. The other texts leave textId at -1 and go on to the lookup.
    switch (text.isEmpty() ? QChar().unicode() : text.at(0).toUpper().unicode()) {
    case 'B': textId = 4; break;
    case 'C': textId = 7; break;
    case 'D': textId = textIdOfD; break;
    case 'P': textId = 6; break;
    case 'A': textId = 16; break;
    default: break;
    }
    if (textId < 0) {
        const int port = GetPortOfNumber(text, TenantIndexOf(*sheet));
        if (port < 0) {
            grid.setTextMatrix(row, col, QString());
            grid.setTextMatrix(row, col - 1, QString());
            return;
        }
        auto plan = ConfigDb().openRecordset(QStringLiteral("SELECT * FROM 724 WHERE port_no = ?"), {port});
        textId = kindTextOfDevice(plan->field(QStringLiteral("Device")).toInt());
    }
    // The kind goes one column to the left, so col must be at least 1.
    grid.setTextMatrix(row, col - 1, GetItemText(*items, textId));
}

} // namespace q40
