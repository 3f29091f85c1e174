#pragma once
#include "core_values/qt_printers.h"
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "mmcapi/sheet_surface.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace q40::test {

// The per-MMC after-edit rules over a copy of the program's reference database and a small
// configuration (tables 724, 715, 221, 217, and 601, 824, 806 for the station lookups), with
// the editing rules installed, scripted dialogs, a scripted pick list and a windowless sheet
// window.
class MmcRulesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the MMC's rows of a rule table (AfterEdit, KeyPressEdit) by one per-column row.
    void setRule(const QString& table, int mmc, const QString& rules, const std::map<int, QString>& params = {});
    void setLineType(int key, const QList<int>& devices);
    void addStation(int port, int device, const QString& tenant1, const QString& tenant2 = QString());
    void addMessage(int tenant, int msgNo, const QVariant& text);
    void addStationType(int port, int type);

    // Lays out the sheet: rows and columns (fixed ones included), the MMC, tenant 0.
    void layout(int mmc, int rows, int cols, int fixedRows = 1, int fixedCols = 2);
    // Enters the cell, opens the editor, gives it the text and ends the edit, as the user does.
    void edit(int row, int col, const QString& text);
    QString cell(int row, int col) const;
    void put(int row, int col, const QString& text);

    // The message boxes shown, as "prompt|title".
    QStringList messages() const;

    QTemporaryDir dir;
    dialogs::ScriptedDialogs dialogs;
    std::unique_ptr<dialogs::ScopedDialogs> scoped;
    ModelSheet sheet{SheetKind::Window};
    // The pick list: what it was offered last, how often it was shown, and what it picks ("" none).
    QStringList offered;
    int pickListShown = 0;
    QString pick;
};

} // namespace q40::test
