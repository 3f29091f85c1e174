#include "sheet/port_rows.h"
#include "core/card_lookup.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/number_runs.h"
#include "core/port_lookup.h"
#include "core/request_list.h"
#include "core/value_errors.h"
#include "platform/vb/runtime.h"
#include "rules/line_type.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_layout.h"
#include <QDebug>
#include <algorithm>
#include <exception>
#include <initializer_list>
#include <set>

namespace q40 {

namespace {

constexpr int kColumnWidth = 1600;          // a port column of MMC 601 and 603
constexpr int kAlignCentreCentre = 4;
constexpr int kTrunkTypeListed = 2;         // the trunk type of table 402 that MMC 436 lists
constexpr int kFirstRowKey = 849;           // starts with its fixed row
constexpr auto kFixedFirstRowNumber = "YNT";
constexpr int kTextPortsLeftOut = 9411;     // ports %1 not listed, cards %2 not used in the country

bool oneOf(int value, std::initializer_list<int> list)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The keys that list a port by the kind of its card rather than by the country's exclusion.
bool cardAllowedForKey(int key, int card)
{
    switch (key) {
    case 412: return !oneOf(card, {48, 49, 50, 51});
    case 414: return card != 70;
    case 423: return card == 70;
    case 438: return oneOf(card, {97, 83});
    case 748: return oneOf(card, {67, 68});
    default: return !IsCardLeftOutByCountry(card);
    }
}

// Ports the general rule passed over only because the country does not use their cards.
struct PortsLeftOut {
    std::set<int> ports;
    std::set<int> cards;
};

QString noteOf(const PortsLeftOut& leftOut)
{
    if (leftOut.ports.empty())
        return {};
    QStringList names;
    for (const int card : leftOut.cards) {
        const QString name = vb::Trim(GetCardName(card));
        names << (name.isEmpty() ? QString::number(card) : name);
    }
    return LoadTitleString(kTextPortsLeftOut).arg(NumberRuns(leftOut.ports), names.join(QStringLiteral(", ")));
}

int addRow(GridModel& grid, const QString& col0, const QString& col1)
{
    grid.setRows(grid.rows() + 1);
    const int row = grid.rows() - 1;
    grid.setTextMatrix(row, 0, col0);
    grid.setTextMatrix(row, 1, col1);
    return row;
}

int addColumn(GridModel& grid, const QString& row0, const QString& row1)
{
    grid.setCols(grid.cols() + 1);
    const int col = grid.cols() - 1;
    grid.setTextMatrix(0, col, row0);
    grid.setTextMatrix(1, col, row1);
    return col;
}

int portOf(const db::Recordset& ports)
{
    return ports.field(0).toInt();
}

// The rule of most keys: numbered, selected ports on cards the key accepts. The general rule
// also collects the ports it would have listed but for the country's exclusion of their card.
void listPortsByCard(GridModel& grid, db::Recordset& ports, int key, int tenant, PortsLeftOut& leftOut)
{
    const bool general = !oneOf(key, {412, 414, 423, 438, 748});
    for (; !ports.eof(); ports.moveNext()) {
        const int port = portOf(ports);
        const int card = GetCardOfPort(port);
        const bool allowed = cardAllowedForKey(key, card);
        if ((!allowed && !general) || !IsInRequestList(port))
            continue;
        const QString number = StationNumberOfRecord(ports, tenant);
        if (number.isEmpty())
            continue;
        if (!allowed) {
            leftOut.ports.insert(port);
            leftOut.cards.insert(card);
            continue;
        }
        const int row = addRow(grid, QString::number(port), number);
        if (general)
            grid.setRowHeight(row, kDataRowHeight);
    }
}

// MMC 846 lists every selected port, numbered or not.
void listSelectedPorts(GridModel& grid, db::Recordset& ports, int tenant)
{
    for (; !ports.eof(); ports.moveNext()) {
        const int port = portOf(ports);
        if (IsInRequestList(port))
            addRow(grid, QString::number(port), StationNumberOfRecord(ports, tenant));
    }
}

// Card 38 qualifies; cards 60 and 61 by the first record of table 828, the field of the card's
// cabinet: 0 (or no record) admits 60 only, 1 and 3 admit both.
bool hasQualifyingTrunkCard()
{
    auto cards = gDbConfig->openRecordset(
        QStringLiteral("SELECT * FROM 806 WHERE (card_id = 38 or card_id = 60 or card_id = 61)"));
    for (; !cards->eof(); cards->moveNext()) {
        const int card = cards->field(QStringLiteral("card_id")).toInt();
        if (card == 38)
            return true;
        auto lines = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 828"));
        if (lines->eof()) {
            if (card == 60)
                return true;
            continue;
        }
        const int cabinet = cards->field(QStringLiteral("cabinet_no")).toInt();
        const QVariant v = lines->field(3 * cabinet + 1);
        const int value = v.isNull() ? -1 : v.toInt();
        if (value == 0 && card == 60)
            return true;
        if (value == 1 || value == 3)
            return true;
    }
    return false;
}

// MMC 436: the trunks of type 2, when the system has a card that carries them.
void listTrunksOfType2(GridModel& grid, db::Recordset& ports, int tenant)
{
    if (!hasQualifyingTrunkCard())
        return;
    auto trunks = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 402 WHERE type = ?"), {kTrunkTypeListed});
    for (; !ports.eof(); ports.moveNext()) {
        const int port = portOf(ports);
        trunks->findFirst(db::Criteria::eq(QStringLiteral("port_no"), port));
        if (trunks->noMatch() || !IsInRequestList(port))
            continue;
        const QString number = StationNumberOfRecord(ports, tenant);
        if (!number.isEmpty())
            addRow(grid, QString::number(port), number);
    }
}

// MMC 437: the lines of table 411 of the kinds 2 and 3.
void listLinesOf411(GridModel& grid, int tenant)
{
    AppendPortRowsOfLines(grid, {2, 3}, tenant);
}

// MMC 425 to 427 and 4251: ports in pairs, listed when either of the two is numbered. A last
// port without a partner is left out. The row keeps its second port (the next port of the
// list, which need not be the first port + 1) for the save.
void listPortPairs(GridModel& grid, db::Recordset& ports, int tenant)
{
    while (!ports.eof()) {
        const int first = portOf(ports);
        ports.moveNext();
        if (ports.eof())
            break;
        const int second = portOf(ports);
        ports.moveNext();
        const QString number1 = vb::Trim(GetNumberOfPort(first, tenant));
        const QString number2 = vb::Trim(GetNumberOfPort(second, tenant));
        if (number1.isEmpty() && number2.isEmpty())
            continue;
        const int row = addRow(grid, QString::number(first), number1);
        grid.setTextMatrix(row, 2, number2);
        grid.setRowData(row, second);
    }
}

// MMC 324: one column per card of the kinds 59 and 72 in the first six slots.
void listCardColumns(GridModel& grid)
{
    auto cards = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 806 WHERE slot_no < 6 ORDER BY cabinet_no,slot_no"));
    for (; !cards->eof(); cards->moveNext()) {
        const int card = cards->field(QStringLiteral("card_id")).toInt();
        if (card != 59 && card != 72)
            continue;
        addColumn(grid, QString::number(cards->field(QStringLiteral("cabinet_no")).toInt() + 1),
                  QString::number(cards->field(QStringLiteral("slot_no")).toInt() + 1));
    }
}

// MMC 601 and 603: one column per numbered, selected port; row 0 keeps the port for the fill
// but is not shown.
void listPortColumns(GridModel& grid, db::Recordset& ports, int tenant)
{
    for (; !ports.eof(); ports.moveNext()) {
        const int port = portOf(ports);
        if (!IsInRequestList(port))
            continue;
        const QString number = StationNumberOfRecord(ports, tenant);
        if (number.isEmpty())
            continue;
        const int col = addColumn(grid, QString::number(port), number);
        grid.setColAlignment(col, kAlignCentreCentre);
        grid.setColWidth(col, kColumnWidth);
    }
    grid.setRowHeightMin(0);
    grid.setRowHeight(0, 0);
}

bool isColumnKey(int key)
{
    return oneOf(key, {324, 601, 603});
}

void layOutPortRows(GridModel& grid, int key, int tenant, PortsLeftOut& leftOut)
{
    auto ports = OpenPortsOfLineType(key);
    if (!ports) {
        grid.setRows(grid.fixedRows());
        return;
    }
    grid.clear(ClearWhere::Scrollable, ClearWhat::Data);
    if (isColumnKey(key))
        grid.setCols(grid.fixedCols());
    else
        grid.setRows(grid.fixedRows());
    if (key == kFirstRowKey)
        addRow(grid, QStringLiteral("0"), QLatin1String(kFixedFirstRowNumber));
    if (ports->eof())
        return;

    switch (key) {
    case 846: listSelectedPorts(grid, *ports, tenant); break;
    case 436: listTrunksOfType2(grid, *ports, tenant); break;
    case 437: listLinesOf411(grid, tenant); break;
    case 425:
    case 426:
    case 427:
    case 4251: listPortPairs(grid, *ports, tenant); break;
    case 324: listCardColumns(grid); break;
    case 601:
    case 603: listPortColumns(grid, *ports, tenant); break;
    default: listPortsByCard(grid, *ports, key, tenant, leftOut); break;
    }
}

} // namespace

void AppendPortRowsOfLines(GridModel& grid, const QList<int>& lines, int tenant)
{
    if (lines.isEmpty() || !gDbConfig)
        return;
    QString sql = QStringLiteral("SELECT * FROM 411 WHERE line = ?");
    QVariantList bound{lines.first()};
    for (int i = 1; i < lines.size(); ++i) {
        sql += QStringLiteral(" or line = ?");
        bound << lines.at(i);
    }
    auto records = gDbConfig->openRecordset(sql, bound);
    for (; !records->eof(); records->moveNext()) {
        const int port = records->field(0).toInt();
        const QString number = vb::Trim(GetNumberOfPort(port, tenant));
        if (!number.isEmpty())
            addRow(grid, QString::number(port), number);
    }
}

int SecondPortOfPairRow(const GridModel& grid, int row)
{
    const QVariant second = grid.rowData(row);
    if (!second.isValid())
        throw IndexError(QStringLiteral("row %1 is not a row of a port pair").arg(row));
    return second.toInt();
}

bool IsCardLeftOutByCountry(int card)
{
    return IsCardLeftOutInCountry(card, gCountryId);
}

std::unique_ptr<db::Recordset> OpenPortsOfLineType(int key)
{
    const auto codes = LookupLineType(key);
    if (!codes || codes->isEmpty() || !gDbConfig)
        return nullptr;
    QString sql = QStringLiteral("SELECT * FROM 724 WHERE device = ?");
    QVariantList bound{codes->first()};
    for (int i = 1; i < codes->size(); ++i) {
        sql += QStringLiteral(" or device = ?");
        bound << codes->at(i);
    }
    sql += QStringLiteral(" ORDER BY port_no");
    return gDbConfig->openRecordset(sql, bound);
}

QString StationNumberOfRecord(const db::Recordset& rs, int tenant)
{
    if (tenant != 0 && tenant != 1)
        throw IndexError(QStringLiteral("tenant index %1").arg(tenant));
    const QVariant value = rs.field(tenant + 2);
    return value.isNull() ? QString() : vb::Trim(value.toString());
}

void CheckDeviceOfMmc(int key, int tenant)
{
    SheetSurface* sheet = gActiveSheet;
    if (!sheet)
        return;
    PortsLeftOut leftOut;
    try {
        layOutPortRows(sheet->grdForm(), key, tenant, leftOut);
    } catch (const std::exception& e) {
        qWarning("The port rows of %d ended early: %s", key, e.what());
    }
    try {
        sheet->setPortsLeftOutNote(noteOf(leftOut));
    } catch (const std::exception& e) {
        qWarning("The note on the ports left out of %d was not made: %s", key, e.what());
    }
}

} // namespace q40
