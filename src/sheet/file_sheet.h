#pragma once
#include "core/text_report_file.h"
#include "sheet/windowless_sheet.h"
#include <QStringList>

namespace q40 {

// The sheet that stands in for the sheet window while sheets are printed to a file: the
// layout and fill procedures fill it as the current sheet, and it writes what they filled
// into the text file of the run (format: docs/PRINTING.md, "Printing sheets to a file").
class FileSheet : public WindowlessSheet {
public:
    // What vPrintSheet writes.
    enum PrintMode {
        FilledSheet = 0,   // grdForm, or grdToll where the fill shows that grid alone (MMC 807)
        CardGrid = 1,      // the card grid of MMC 806 (grdForm)
        PortList = 2,      // the port list of one card of MMC 806 (grdToll)
    };

    // Creates the file anew (an existing one is replaced). False when it cannot be created.
    bool vOpenFile(const QString& path);
    // The header block that describes the configuration (as the MMC 990 export opens).
    // Database errors reach the caller.
    void vPrintHeader();
    void vPrintSheet(int mode);
    void vWriteText(const QString& text);
    // Called before the MMC 806 listing. What the card grid and the port lists look like is
    // decided by vPrintSheet's mode alone, so the option changes nothing here.
    void vSetPrintOption(int) {}
    // Closes the file; false when any of its text could not be written.
    bool vCloseFile();

    bool isOpen() const { return file_.isOpen(); }
    // False once a write failed.
    bool ok() const { return file_.ok(); }
    QString errorString() const { return file_.errorString(); }
    QString path() const { return file_.path(); }

private:
    TextReportFile file_;
};

// The selector line of a selection: the caption and text of each visible selector (tenant,
// then group) as "<caption> : <text>", three blanks apart; empty when neither is visible.
QString SelectorLine(SheetSurface& sheet);

// The shown rows of a grid (headings first) as text lines: each shown column padded to its
// widest trimmed text plus two; trailing blanks dropped. A grid with nothing shown gives none.
QStringList GridTextLines(const GridModel& grid);

} // namespace q40
