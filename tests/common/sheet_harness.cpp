#include "common/sheet_harness.h"
#include "common/sheet_test_support.h"
#include "common/program_db_copies.h"
#include "common/program_globals.h"
#include "core/capacity.h"
#include "core/code_tables.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/main_window_port.h"
#include "core/mmc_list.h"
#include "core/port_lookup.h"
#include "core/request_list.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "core/ui/tree_view.h"
#include "mmc/mmc_groups.h"
#include "platform/paths.h"
#include "platform/text/codec.h"
#include "platform/ui/grid_view.h"
#include "rules/edit_state.h"
#include "rules/pick_list.h"
#include "rules/ui/install_rules.h"
#include "shell/program_end.h"
#include "sheet/open_mmc_sheet.h"
#include "shell/ui/file_open.h"
#include "shell/ui/frm_new_pw.h"
#include "shell/ui/frm_pw.h"
#include "sheet/selector_procs.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_edit_hooks.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_window_host.h"
#include "sheet/ui/sheet_area.h"
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include "common/test_paths.h"

namespace q40::test {

namespace {

// The main window as the file code sees it: it only has to take the program states.
class QuietMainWindow : public MainWindowPort {
public:
    void applyProgramState(const ProgramStateLayout&) override {}
    void setStatusPanel(int panel, const QString& text) override { panels_[panel] = text; }
    // A panel that was never set reads as an empty text.
    QString statusPanel(int panel) const override { return panels_.count(panel) ? panels_.at(panel) : QString(); }
    void setMainWindowEnabled(bool on) override { enabled_ = on; }
    bool mainWindowEnabled() const override { return enabled_; }

private:
    std::map<int, QString> panels_;
    bool enabled_ = true;
};

} // namespace

SheetHarness::SheetHarness() = default;
SheetHarness::~SheetHarness() = default;

void SheetHarness::SetUp()
{
    // The folder has to be known before the reference database's path is asked for below.
    qputenv("Q40_PROGRAM_DIR", q40::test::programDir().toUtf8());
    ASSERT_TRUE(dir_.isValid());
    ResetProgramGlobals();
    gDbSheetInfo = db::Database::open(paths::sheetInfoDbPath(), true);
    // Texts cached from an earlier test's database are dropped before the new one is used.
    ResetLanguageCache();
    codec::setLanguage(0);
    InitCodeTables();
    SetDefaultSettings();
    LoadOptionSettings();
    InitSystemCapacity();
    // Every group as the program registers it, whatever an earlier test replaced.
    RegisterMmcGroups();

    // From here on dialogs go to the script, so the scope is set up before any command can open
    // one.
    scopedDialogs_ = std::make_unique<dialogs::ScopedDialogs>(dialogs_);
    window_ = std::make_unique<QuietMainWindow>();
    // The pane is the parent of both widgets and deletes them, so the harness does not.
    tree_ = new QTreeWidget(&treePane_);
    treeLabel_ = new QLabel(&treePane_);
    AttachTreePane({tree_, treeLabel_, &treePane_});
    SetMainWindowPort(window_.get());
    SetProgramState(kStateStarted);
    // An empty handler keeps a request to end the program from ending the test run.
    SetEndProgramHandler([] {});

    area_ = ShowSheetArea(1200, 700);
    // Mouse clicks are aimed at cell rectangles, so the window must really be on the screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(area_.get()));
    InstallEditingRules();
    InstallSheetSelectors();
}

void SheetHarness::TearDown()
{
    // The order matters: the sheets go while the dialogs, tree and main window are still attached,
    // then those are detached, and only after that are the globals and the reference database
    // reset.
    sheet_ = nullptr;
    CloseSheetArea(area_);
    sheetEditHooks() = SheetEditHooks{};
    SetPickListWindow(nullptr);
    AttachTreePane({});
    SetMainWindowPort(nullptr);
    SetEndProgramHandler({});
    scopedDialogs_.reset();
    ResetProgramGlobals();
    gDbSheetInfo.reset();
    ResetLanguageCache();
    // A test may have replaced the sheet groups, so the program's own are registered again for
    // whatever runs next.
    RegisterMmcGroups();
}

void SheetHarness::useFile(const SheetFile& file)
{
    // Kept because reopenFile needs the same passcode again.
    passcode_ = file.passcode;
    path_ = dir_.filePath(QStringLiteral("sheets.QVM"));
    // With a fixture the file is a copy of it; without one it is made by File > New.
    if (!file.fixture.isEmpty()) {
        ASSERT_TRUE(QFile::copy(file.fixture, path_)) << file.fixture.toStdString();
        // A copied fixture may be read-only, and the header is written to below.
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
    } else {
        // File > New, as the user fills in its dialog.
        dialogs_.queueSaveFile(path_);
        const QString passcode = file.passcode;
        dialogs_.queueModal([passcode](QObject* form) {
            auto* dialog = qobject_cast<frmNewPW*>(form);
            if (!dialog)
                return 0;
            // The dialog asks for the passcode twice, so both boxes get the same text.
            dialog->txtPassword()->setText(passcode);
            dialog->txtConfirm()->setText(passcode);
            dialog->cmdOk()->click();
            return dialog->result();
        });
        // 0 asks for a new file; openFileAt passes 1 to open one.
        FileNewOrOpen(0);
        ASSERT_TRUE(gDbConfig) << "File > New did not open the new file";
        // The program leaves the new file before its header is changed directly.
        SetProgramState(kStateClosed);
    }
    {
        // This applies to fixtures too: their version and country are overwritten by those asked
        // for. The block ends the connection before the program opens the file.
        auto header = db::Database::open(path_);
        header->execute(QStringLiteral("UPDATE file_info SET db_version = ?, country_id = ?"),
                        {file.version, file.country});
    }
    openFileAt(path_);
}

void SheetHarness::openFileAt(const QString& path)
{
    // Answers are queued in the order the program asks: the file, the passcode and, for an older
    // file, the conversion.
    dialogs_.queueOpenFile(path);
    const QString passcode = passcode_;
    dialogs_.queueModal([passcode](QObject* form) {
        auto* dialog = qobject_cast<frmPW*>(form);
        if (!dialog)
            return 0;
        dialog->txtPassword()->setText(passcode);
        dialog->cmdOk()->click();
        return dialog->result();
    });
    auto header = db::Database::open(path, true);
    auto record = header->openRecordset(QStringLiteral("SELECT * FROM file_info"));
    // The version is read ahead to know whether the conversion question will come: 410 queues an
    // answer, 411 does not. An empty file_info counts as 411.
    const int version = record->eof() ? 411 : record->field(0).toInt();
    // The recordset goes before its database, and both before the program opens the same file.
    record.reset();
    header.reset();
    if (version < 411)
        dialogs_.queueMessage(conversionAnswer_);
    FileNewOrOpen(1);
    ASSERT_TRUE(gDbConfig) << "File > Open did not open " << path.toStdString();
    // Set again after opening, so that sheets open whole.
    gPortBase = false;
}

void SheetHarness::reopenFile()
{
    CloseAllSheets();
    // Pending events are worked off before the file is closed, so that the closing sheets are
    // finished with it.
    SettleEvents();
    sheet_ = nullptr;
    SetProgramState(kStateClosed);
    openFileAt(path_);
}

void SheetHarness::addStation(int port, int device, const QString& tenant1, const QString& tenant2)
{
    // A null tenant2 is passed as a null value, while an empty but non-null text stays a text.
    const QVariant second = tenant2.isNull() ? QVariant() : QVariant(tenant2);
    // The port's record is updated when it exists; only when no record was changed is a new one
    // inserted.
    if (gDbConfig->execute(QStringLiteral("UPDATE 724 SET Device = ?, tenant1_no = ?, tenant2_no = ? WHERE port_no = ?"),
                           {device, tenant1, second, port})
        == 0) {
        execute(QStringLiteral("INSERT INTO 724 (port_no, Device, tenant1_no, tenant2_no) VALUES (?, ?, ?, ?)"),
                {port, device, tenant1, second});
    }
}

void SheetHarness::numberStation(int port, const QString& tenant1, const QString& tenant2)
{
    const QVariant second = tenant2.isNull() ? QVariant() : QVariant(tenant2);
    const int changed = gDbConfig->execute(QStringLiteral("UPDATE 724 SET tenant1_no = ?, tenant2_no = ? WHERE port_no = ?"),
                                           {tenant1, second, port});
    // Unlike addStation, this adds no record: the port must already be in table 724, exactly once.
    // Its device stays as it was.
    ASSERT_EQ(changed, 1) << "port " << port << " is not in the number plan";
}

void SheetHarness::findFront()
{
    // The result is null when no sheet is in front or the window is of another class.
    sheet_ = dynamic_cast<FrmChild*>(ActiveSheetWindow());
    if (sheet_ && sheet_->formView()) {
        // Maximised so that as many cells as possible are in view for clicks; the events are
        // processed so the new size holds before the focus is set.
        sheet_->frameWidget()->showMaximized();
        QApplication::processEvents();
        sheet_->formView()->setFocus();
    }
}

FrmChild* SheetHarness::open(int mmc)
{
    const int index = FirstMmcListIndex(mmc);
    EXPECT_GE(index, 0) << "MMC " << mmc << " is not in the MMC list of this file";
    if (index < 0)
        return nullptr;
    // The selection is a place in the MMC list, not the MMC number: an MMC at place 12 is passed
    // as "12".
    gSelectedMmc = QString::number(index);
    OpenMmcSheet();
    SettleEvents();
    findFront();
    return sheet_;
}

void SheetHarness::selectTenant(int index)
{
    sheet_->cboTenant().setListIndex(index);
    SettleEvents();
}

void SheetHarness::selectGroup(int index)
{
    sheet_->cboGroup().setListIndex(index);
    SettleEvents();
}

bool SheetHarness::type(int row, int col, const QString& text)
{
    GridView* view = sheet_->formView();
    // The click goes to the middle of the cell, which therefore has to be scrolled into view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cellRect(row, col).center());
    QTest::keyClicks(view, text);
    QTest::keyClick(view, Qt::Key_Return);
    SettleEvents();
    // True only when the cell ends up with the typed text, so a refused or reformatted entry gives
    // false.
    return grid().textMatrix(row, col).trimmed() == text.trimmed();
}

void SheetHarness::put(int row, int col, const QString& text)
{
    grid().setTextMatrix(row, col, text);
    // Writing to the grid directly bypasses the editing that would mark the sheet, so it is marked
    // here.
    sheet_->setSheetChanged(true);
}

bool SheetHarness::save()
{
    return SaveSheet(*sheet_) == SaveOutcome::Saved;
}

FrmChild* SheetHarness::reload()
{
    ReloadSheet(*sheet_);
    SettleEvents();
    // The front sheet is looked up again, so sheet_ does not rely on the old window surviving the
    // reload.
    findFront();
    return sheet_;
}

void SheetHarness::closeSheet()
{
    // The mark is cleared first, so closing finds no unsaved edits; whatever was not saved is
    // lost.
    sheet_->setSheetChanged(false);
    CloseSheet(*sheet_);
    SettleEvents();
    sheet_ = nullptr;
}

QStringList SheetHarness::rowTexts(int row, int firstCol, int lastCol) const
{
    QStringList texts;
    // Both ends are included: columns 2 to 4 give three texts.
    for (int col = firstCol; col <= lastCol; ++col)
        texts << cell(row, col);
    return texts;
}

int SheetHarness::rowWith(int col, const QString& text) const
{
    // Heading rows are skipped. The cell is trimmed but the text sought is not, so pass it without
    // blanks around it.
    for (int row = grid().fixedRows(); row < grid().rows(); ++row)
        if (grid().textMatrix(row, col).trimmed() == text)
            return row;
    return -1;
}

QVariant SheetHarness::stored(const QString& table, int field, const QString& where, const QVariantList& values)
{
    auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(table, where), values);
    if (rs->eof())
        return QStringLiteral("(no record)");
    return rs->field(field);
}

int SheetHarness::recordCount(const QString& table, const QString& where, const QVariantList& values)
{
    return gDbConfig->openRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(table, where), values)->recordCount();
}

void SheetHarness::execute(const QString& sql, const QVariantList& values)
{
    gDbConfig->execute(sql, values);
}

void SheetHarness::putRecord(const QString& table, const std::map<int, QVariant>& fields)
{
    auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM %1").arg(table));
    rs->addNew();
    // Fields are named by position in the table; those not given are left as addNew made them.
    for (const auto& [field, value] : fields)
        rs->setField(field, value);
    rs->update();
}

QStringList SheetHarness::messages() const
{
    return ShownMessages(dialogs_);
}

} // namespace q40::test
