/*
 * Drives a sheet's print window and turns its preview, or the PDF it writes, into text that a test
 * can compare. SavedPdfText works on the print window already open, so PreviewLines or another
 * call that opens one has to come first. The screenshot folder is read from the environment at
 * each call.
 */
#include "common/sheet_print.h"
#include "common/pdf_text.h"
#include "print/ui/frm_print.h"
#include "sheet/ui/frm_child.h"
#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

namespace q40::test {

QString Squeezed(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" ")).trimmed();
}

QStringList Squeezed(const QStringList& lines)
{
    QStringList squeezed;
    for (const QString& line : lines)
        squeezed << Squeezed(line);
    return squeezed;
}

QStringList PreviewLines(FrmChild& sheet)
{
    sheet.showPrintWindow();
    FrmPrint* window = CurrentPrintWindow();
    return window ? window->session().document().paragraphs() : QStringList();
}

QString SavedPdfText(dialogs::ScriptedDialogs& dialogs, const QString& path)
{
    // Queued before the click, so that the answer is ready when the save command asks for a file
    // name.
    dialogs.queueSaveFile(path);
    CurrentPrintWindow()->mnuPrint1_Click(FrmPrint::ItemSavePdf);
    return Squeezed(PdfText(path));
}

bool ScreenshotsWanted()
{
    return !qgetenv("Q40_SCREENSHOT_DIR").isEmpty();
}

void KeepScreenshot(QWidget* widget, const QString& fileName)
{
    const QByteArray shots = qgetenv("Q40_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    // Runs the event loop for 50 ms so that pending layout and painting can finish before the
    // grab.
    QTest::qWait(50);
    widget->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(fileName));
}

} // namespace q40::test
