/*
 * Exports the dump table as a readable text file, from the choice of the file to the closing
 * message. PrintFileOfMmc_990 asks for the path and passes it to WriteMemoryDumpFile, which
 * creates the file and has writeDump fill it, two MemoryDumpLine calls a block. Failures come back
 * as text in `error`, and the outermost function puts them in a message box.
 */
#include "mmc/860/mmc990_export.h"
#include "core/conversions.h"
#include "core/file_info_header.h"
#include "core/lang.h"
#include "core/main_window_port.h"
#include "core/open_database.h"
#include "core/text_report_file.h"
#include "data/field_positions.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/dialogs/dialog_service.h"
#include "print/text_file_choice.h"

namespace q40 {

using namespace dialogs;

namespace {

constexpr int kMmc = 990;
constexpr int kFieldsPerHalf = 32;
constexpr int kBytesPerGap = 8;
constexpr int kTextEmpty = 2247;
constexpr int kTextDone = 2210;
constexpr int kTextDoneTitle = 2211;
constexpr int kTextCannotWrite = 31600;
constexpr int kTextStopped = 31605;

QString fieldText(const QVariant& value) { return value.isNull() ? QString() : value.toString(); }

void writeDump(TextReportFile& file, db::Database& config)
{
    WriteFileInfoHeader(file, config);
    file.writeLine(QStringLiteral("[ ") + GetMmcTitle(kMmc) + QStringLiteral(" ]"));
    // The blocks in the order the file holds them: the export shows what the system sent.
    auto blocks = config.openRecordset(QStringLiteral("SELECT * FROM 990"));
    if (blocks->eof()) {
        file.write(LoadTitleString(kTextEmpty));
        return;
    }
    // Holds `blocks` by reference and reads its current record, so one accessor serves each block
    // as moveNext advances.
    const auto field = [&blocks](int index) { return blocks->field(index); };
    for (; !blocks->eof(); blocks->moveNext())
        for (int half : {0, 1})
            file.writeLine(MemoryDumpLine(blocks->field(F990::address), field, half));
}

} // namespace

QString MemoryDumpLine(const QVariant& address, const std::function<QVariant(int field)>& field, int half)
{
    QString line = QLatin1Char('(') + HexTextToCode(fieldText(address), half) + QStringLiteral(") ");
    // Half 1 starts 32 fields after char1, so its byte 9 is read from char1 + 48 and char1 + 49.
    const int first = F990::char1 + kFieldsPerHalf * half;
    for (int byte = 1; byte <= kFieldsPerHalf / 2; ++byte) {
        const int high = first + 2 * (byte - 1);
        line += fieldText(field(high)) + fieldText(field(high + 1)) + QLatin1Char(' ');
        if (byte % kBytesPerGap == 0)
            line += QStringLiteral("  ");
    }
    return line;
}

bool WriteMemoryDumpFile(const QString& path, QString& error)
{
    TextReportFile file;
    if (!file.create(path)) {
        // Both values go in through one arg() call, so a "%2" inside the path is not taken for a
        // placeholder.
        error = LoadTitleString(kTextCannotWrite).arg(path, file.errorString());
        return false;
    }
    try {
        writeDump(file, ConfigDatabase());
    } catch (const db::DbError& e) {
        // The database message is the one reported, so the result of this close is not looked at.
        file.close();
        error = e.message();
        return false;
    }
    // writeDump checks none of its writes, so a failed write can be reported only through this
    // result.
    if (!file.close()) {
        error = LoadTitleString(kTextCannotWrite).arg(path, file.errorString());
        return false;
    }
    return true;
}

void PrintFileOfMmc_990()
{
    QString error;
    bool written = false;
    // The main window stays disabled while the path is chosen and the file written; it must be
    // enabled again before the return for an empty path.
    SetMainWindowEnabled(false);
    const QString path = AskForTextFileToWrite();
    if (!path.isEmpty())
        written = WriteMemoryDumpFile(path, error);
    SetMainWindowEnabled(true);
    if (path.isEmpty())
        return;
    if (!written) {
        dialogs::dialogs().messageBox(LoadTitleString(kTextStopped).arg(error), LoadTitleString(kTextDoneTitle),
                                      MsgIcon::Exclamation);
        return;
    }
    dialogs::dialogs().messageBox(LoadTitleString(kTextDone), LoadTitleString(kTextDoneTitle), MsgIcon::Information);
}

} // namespace q40
