#pragma once
#include "core_values/qt_printers.h"
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "mmcapi/sheet_surface.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace q40::test {

// A copy of the program's reference database (which a test may change), a small configuration
// with the tables the layout exceptions read (724, 611, 612), and a windowless sheet that is
// the current sheet.
class ExceptionTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void addStation(int port, int device, const QVariant& tenant1, const QVariant& tenant2 = QVariant());
    void addLineType(int key, const QList<int>& devices);
    void addDevice(int deviceId, int keys, const QString& country = QString());
    void addItemInfo(int mmc, int id, const QString& text, const QVariant& defaultText = QVariant(),
                     const QString& version = QStringLiteral("0000099999"));
    void addItemSelect(int mmc, int textId, const QString& english, const QString& version = QStringLiteral("0000099999"));
    void addSheetText(int mmc, int textId, const QString& english);
    void clearReference(const QString& table, int mmc);
    // The group selector's entries.
    QStringList groupEntries();
    QStringList sortEntries();
    QString lang(int id);

    QTemporaryDir dir;
    dialogs::ScriptedDialogs dialogs;
    std::unique_ptr<dialogs::ScopedDialogs> scoped;
    ModelSheet sheet{SheetKind::Window};
};

} // namespace q40::test
