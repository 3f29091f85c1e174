#pragma once
#include "platform/db/recordset.h"
#include "print/preview_document.h"
#include <QHash>
#include <QVariant>
#include <memory>
#include <optional>

// What every report layout works with: the document it writes into, the line being built and
// its item counter, the record sets shared by the reports of one MMC (its value lists and
// labels, the number plan, the MMC's own table) and the line pieces all layouts use.
namespace q40::reports {

class ReportContext {
public:
    // Opens the value lists and labels of the MMC and reads the number plan. Database errors
    // reach the caller.
    ReportContext(print::PreviewDocument& document, int mmc);

    int mmc() const { return mmc_; }

    // ---- the line being built and its counter
    QString line;
    int itemCounter = 1;
    // Adds the text as one paragraph.
    void write(const QString& text);
    // Writes the current line and starts the next one with `restart`.
    void writeLine(const QString& restart = QString());
    // One more item is on the line: when the counter is a multiple of `perLine` the line is
    // written and the next starts with `restart`; then the counter goes on by one.
    void endItem(int perLine, const QString& restart = QString());
    // After the last item: writes the rest of the line unless it holds blanks alone.
    void closeLine();

    // ---- the MMC's own table ("SELECT * FROM <mmc>"), opened by the frame
    db::Recordset& main() { return *main_; }
    void setMain(std::unique_ptr<db::Recordset> rs) { main_ = std::move(rs); }

    // ---- texts
    static QString text(int textId);              // a language text
    QString label(int textId);                    // the MMC's mmc_text row, empty when none applies
    QString itemText(int code);                   // the MMC's value list, empty when none applies
    QString labelled(int labelId, int width);     // the label padded to `width`, then ": "

    // ---- station numbers
    // The station number of a port in the column of tenant 0 (tenant1_no) or 1 (tenant2_no),
    // trimmed; none when the port has no number there.
    std::optional<QString> stationNumber(int port, int tenant = 0) const;
    std::optional<QString> stationNumber(const QVariant& port, int tenant = 0) const;
    // The Device of a port in the number plan; none when unset or the port is not listed.
    std::optional<int> device(int port) const;
    // "(" + text 8000 + tenant number + ")" (the tenant index is 0 or 1).
    static QString tenantHeading(int tenantIndex);

private:
    struct PlanRow {
        QVariant device;
        QVariant tenant1;
        QVariant tenant2;
    };

    print::PreviewDocument& document_;
    int mmc_;
    std::unique_ptr<db::Recordset> valueList_;
    std::unique_ptr<db::Recordset> labels_;
    std::unique_ptr<db::Recordset> main_;
    QHash<int, PlanRow> plan_;   // the number plan by port, the first record of each port
};

// ---- what several layouts share
// Language texts: no entry, none, and "Tenant".
constexpr int kTextNoEntry = 2247;
constexpr int kTextNone = 10000;
constexpr int kTextTenant = 8000;
// The value-list text of base + code; the base text when the code is unset.
QString CodeText(ReportContext& rc, const QVariant& code, int base);
// "(" + text 8000 + tenant number + ") ": the heading of the per-tenant table reports.
QString TableTenantHeading(int tenant);
// The tenant's records of the MMC's table in entry order; with none, the heading and text 2247
// are written and null is returned.
std::unique_ptr<db::Recordset> TenantEntries(ReportContext& rc, int tenant);
// "(" + the entry number from 1 padded to 3 + ") ".
QString EntryPrefix(const QVariant& entry);

// ---- values as the tables hold them
// A byte field is unset when Null or 255, a 16-bit field when Null or -1.
bool ByteSet(const QVariant& value);
bool WordSet(const QVariant& value);
// The field as text, trimmed; empty for Null.
QString Trimmed(const QVariant& value);
// Numbers below 10 with a leading "0".
QString TwoDigits(int number);

} // namespace q40::reports
