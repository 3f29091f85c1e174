/*
 * Sets up the program state that sheet windows need, then opens a sheet and drives it with
 * simulated clicks and keys. The state lives in process-wide globals, so it is reset both before
 * and after a test. A test first writes its layout and rules to the database copy and registers a
 * fill, then calls `openMmc`, which sets `sheet_` and `view_`. `typeInto` and `cell` work through
 * that view, so they need an opened sheet.
 */
#include "rules_window_fixture.h"
#include "common/sheet_test_support.h"
#include "common/program_db_copies.h"
#include "core/capacity.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/settings.h"
#include "platform/text/codec.h"
#include "platform/ui/grid_view.h"
#include "rules/edit_state.h"
#include "rules/pick_list.h"
#include "rules/ui/install_rules.h"
#include "sheet/open_mmc_sheet.h"
#include "core/mmc_list.h"
#include "sheet/mmc_entries.h"
#include "sheet/sheet_window_host.h"
#include "sheet/sheet_edit_hooks.h"
#include "sheet/sheet_globals.h"
#include "sheet/ui/sheet_area.h"
#include <QApplication>
#include <QFile>
#include <QTest>

namespace q40::test {

namespace {

// Leaves the edit hooks empty and the pick list window null, so the rules have to be installed
// again after each call.
void resetProgramState()
{
    gOpenSheetCount = 0;
    gSelectedMmc.clear();
    gOnLine = false;
    gCountryId = 1;
    gDbVersion = 411;
    gLangIndex = 0;
    gActiveSheet = nullptr;
    gSheetChanged = false;
    gSheetSent = true;
    gMmcList.clear();
    gOldCellText.clear();
    gEditAccepted = true;
    gPickedText.clear();
    ClearSheetGroups();
    sheetEditHooks() = SheetEditHooks{};
    SetPickListWindow(nullptr);
}

void insertRow(const QString& table, const std::map<QString, QVariant>& fields)
{
    QStringList names;
    QVariantList values;
    // One pass over the map fills both lists, so a name and its value share the same position.
    for (const auto& [name, value] : fields) {
        names << name;
        values << value;
    }
    InsertRow(*gDbSheetInfo, table, names, values);
}

} // namespace

void RulesWindowFixture::SetUp()
{
    resetProgramState();
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(OpenProgramDbCopies(dir_, QStringLiteral("test.QVM")));
    ResetLanguageCache();
    codec::setLanguage(0);
    SetDefaultSettings();
    LoadOptionSettings();
    InitSystemCapacity();

    scopedDialogs_ = std::make_unique<dialogs::ScopedDialogs>(dialogs_);
    area_ = ShowSheetArea(1200, 700);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(area_.get()));
    // Has to follow the reset above, which empties the hooks.
    InstallEditingRules();
}

void RulesWindowFixture::TearDown()
{
    // The windows close while the scripted dialogs and both databases still exist; the globals are
    // reset last.
    CloseSheetArea(area_);
    scopedDialogs_.reset();
    gDbConfig.reset();
    gDbSheetInfo.reset();
    ResetLanguageCache();
    resetProgramState();
}

void RulesWindowFixture::setLayout(int mmc, int cols, const QStringList& titles)
{
    // The old rows go first, so a shipped MMC can be laid out anew without leftover titles.
    gDbSheetInfo->execute(QStringLiteral("DELETE FROM sheet_draw WHERE mmc_no = ?"), {mmc});
    gDbSheetInfo->execute(QStringLiteral("DELETE FROM mmc_text WHERE mmc_no = ?"), {mmc});
    std::map<QString, QVariant> row{{QStringLiteral("mmc_no"), mmc}, {QStringLiteral("selectors"), "00"}, {QStringLiteral("fixed_cols"), 2}, {QStringLiteral("fixed_rows"), 1}, {QStringLiteral("grid_cols"), cols}, {QStringLiteral("grid_rows"), 1}, {QStringLiteral("merge"), "0"}, {QStringLiteral("height0"), 300}};
    // Each column needs its own width field: with 7 columns, width0 to width6.
    for (int c = 0; c < cols; ++c)
        row[QStringLiteral("width%1").arg(c)] = 1400;
    insertRow(QStringLiteral("sheet_draw"), row);
    for (int i = 0; i < titles.size(); ++i)
        insertRow(QStringLiteral("mmc_text"),
                  {{QStringLiteral("mmc_no"), mmc}, {QStringLiteral("text_id"), i}, {QStringLiteral("english"), titles[i]}});
}

void RulesWindowFixture::setRule(const QString& table, int mmc, const RuleRow& rule)
{
    SetReferenceRule(table, mmc, rule.rules, rule.params);
}

void RulesWindowFixture::setLineType(int key, const QList<int>& devices)
{
    SetReferenceLineType(key, devices);
}

void RulesWindowFixture::addStation(int port, int device, const QString& number)
{
    AddNumberPlanStation(*gDbConfig, port, device, number);
}

void RulesWindowFixture::registerFill(const QList<int>& ports, const QStringList& cells)
{
    // Ports and cells are captured by value, because the fill runs after this method has returned.
    const SheetGroupProcs procs{[ports, cells](SheetSurface& sheet, int, int, int) {
                                    GridModel& grid = sheet.grdForm();
                                    // With one fixed row and five ports the grid gets 6 rows.
                                    grid.setRows(grid.fixedRows() + int(ports.size()));
                                    for (int i = 0; i < ports.size(); ++i) {
                                        const int r = grid.fixedRows() + i;
                                        grid.setTextMatrix(r, 0, QString::number(ports[i]));
                                        // The number follows the row, not the port: ports 10, 11
                                        // and 12 show 201, 202 and 203.
                                        grid.setTextMatrix(r, 1, QString::number(201 + i));
                                        // Stops at the shorter of the two: surplus cells are
                                        // dropped, and columns without a cell are left as they
                                        // are.
                                        for (int c = 0; c < cells.size() && 2 + c < grid.cols(); ++c)
                                            grid.setTextMatrix(r, 2 + c, cells[c]);
                                    }
                                },
                                [](SheetSurface&, int, int, int) { return true; }};
    for (SheetGroup group : {SheetGroup::G100, SheetGroup::G900})
        RegisterSheetGroup(group, procs);
}

FrmChild* RulesWindowFixture::openMmc(int mmc)
{
    MmcListEntry e;
    // Taken before the entry is added, so the first one has index 0 and msg_id 1.
    e.index = uint8_t(gMmcList.size());
    e.msg_id = int16_t(gMmcList.size() + 1);
    e.mmc_no = int16_t(mmc);
    e.mmc_group = 1;
    e.text = QStringLiteral("%1 Test item").arg(mmc);
    gMmcList.push_back(e);
    // The selection is a list index kept as text, so the entry must already be in the list.
    gSelectedMmc = QString::number(FirstMmcListIndex(mmc));
    OpenMmcSheet();
    SettleEvents();
    // Stays null when the window in front is no `FrmChild`; `view_` is then null too, and callers
    // check the result before typing.
    sheet_ = dynamic_cast<FrmChild*>(ActiveSheetWindow());
    view_ = sheet_ ? sheet_->formView() : nullptr;
    if (view_) {
        sheet_->frameWidget()->showMaximized();
        // Lets the maximized size take effect before a test asks for cell rectangles to click.
        QApplication::processEvents();
        view_->setFocus();
    }
    return sheet_;
}

void RulesWindowFixture::typeInto(int row, int col, const QString& text)
{
    QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, view_->cellRect(row, col).center());
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(view_, c.toLatin1());
        } else {
            // QTest maps only ASCII characters to keys; another character comes as a key event
            // that carries its text, as a keyboard of that language sends it.
            const auto key = Qt::Key(c.toUpper().unicode());
            // For é the key is 0xC9, the code of É, while the text sent stays é.
            QTest::sendKeyEvent(QTest::Press, view_, key, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, view_, key, QString(c), Qt::NoModifier);
        }
    }
    QTest::keyClick(view_, Qt::Key_Return);
}

QString RulesWindowFixture::cell(int row, int col) const
{
    // Reads the model, not an open editor.
    return view_->model()->textMatrix(row, col);
}

QStringList RulesWindowFixture::messages() const
{
    return ShownMessages(dialogs_);
}

} // namespace q40::test
