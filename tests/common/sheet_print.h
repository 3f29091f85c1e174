#pragma once
// The sheet in front printed as its Print button does, read back from the print window's preview
// and from a PDF written from it.
#include "platform/dialogs/scripted_dialogs.h"
#include "print/ui/frm_print.h"
#include "sheet/ui/frm_child.h"
#include <QString>
#include <QStringList>

class QWidget;

namespace q40::test {

// Runs of blanks squeezed to one, so that a check reads the text and not the spacing.
QString Squeezed(QString text);
QStringList Squeezed(const QStringList& lines);

// The Print button of the sheet: the lines of the print window's preview as printed; empty when
// no print window opened.
QStringList PreviewLines(FrmChild& sheet);
// Save as PDF in the print window in front, to `path`: the PDF's text, blanks squeezed.
QString SavedPdfText(dialogs::ScriptedDialogs& dialogs, const QString& path);

// Q40_SCREENSHOT_DIR=folder keeps pictures of sheets and previews there, for a look at the screen.
bool ScreenshotsWanted();
// Saves a picture of the widget as `fileName` in that folder; nothing when it is not set.
void KeepScreenshot(QWidget* widget, const QString& fileName);

// A sheet fixture (SheetHarness or one derived from it) whose tests print the sheet in front
// through its print window; the window is closed after each test.
template <class Fixture>
class SheetPrintTest : public Fixture {
protected:
    void TearDown() override
    {
        if (FrmPrint* window = CurrentPrintWindow())
            delete window;
        Fixture::TearDown();
    }
    // The preview's lines as printed, blanks kept.
    QStringList printedRaw() { return PreviewLines(*this->sheet()); }
    // The preview's lines, blanks squeezed.
    QStringList printed() { return Squeezed(printedRaw()); }
    // The preview saved as a PDF: its text, blanks squeezed.
    QString printedPdf() { return SavedPdfText(this->dialogs_, this->dir_.filePath(QStringLiteral("sheet.pdf"))); }
    // Pictures of the sheet and of its preview as name_sheet.png and name_preview.png.
    void keepScreenshots(const QString& name)
    {
        if (!ScreenshotsWanted())
            return;
        KeepScreenshot(this->sheet(), name + QStringLiteral("_sheet.png"));
        if (FrmPrint* window = CurrentPrintWindow()) {
            window->resize(900, 700);
            KeepScreenshot(window, name + QStringLiteral("_preview.png"));
        }
    }
};

} // namespace q40::test
