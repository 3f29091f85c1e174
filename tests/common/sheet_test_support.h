#pragma once
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include <QList>
#include <QMdiArea>
#include <QTemporaryDir>
#include <memory>
#include <QStringList>
#include <QVariant>
#include <map>
#include <utility>
#include <vector>

namespace q40 {
class FrmChild;
}

// Pieces that the fixtures of sheet and rule tests share: rows of the reference copy a test
// writes, stations of the number plan, the MMC list, opening sheets as the tree does, and what
// the dialogs were asked.
namespace q40::test {

// Copies the generated reference database and the template into `dir` and opens the copies
// as gDbSheetInfo (writable, so a test may add its own rows) and gDbConfig. False when a copy
// could not be made.
bool OpenProgramDbCopies(const QTemporaryDir& dir, const QString& configName = QStringLiteral("test.QVM"));

// The main window's document area, shown offscreen with the sheet area installed in it.
std::unique_ptr<QMdiArea> ShowSheetArea(int width, int height);
// Closes every sheet without asking and takes the area down again.
void CloseSheetArea(std::unique_ptr<QMdiArea>& area);

// Lets closed windows go (they are deleted later, from the event loop) and runs what is posted.
void SettleEvents();

// Replaces the MMC's row of a rule table of the reference database (AfterEdit, BeforeEdit,
// KeyPressEdit): keying 0, the rule string, parameters by position.
void SetReferenceRule(const QString& table, int mmc, const QString& rules, const std::map<int, QString>& params = {});
// Replaces the LineType rows of a key by one: the device codes of its port rows.
void SetReferenceLineType(int key, const QList<int>& devices);
// Adds a LineType row after the key's rows already there.
void AddReferenceLineType(int key, const QList<int>& devices);
// Adds a station to the number plan (table 724) of a configuration; a null text stores Null.
void AddNumberPlanStation(db::Database& config, int port, int device, const QVariant& tenant1,
                          const QVariant& tenant2 = QVariant());

// Replaces the MMC list: one entry per (MMC, group), msg_id = position + 1.
void SetTestMmcList(const std::vector<std::pair<int, int>>& mmcAndGroup);
// Chooses the list entry of an MMC and opens it as the tree does; false when the MMC is not in
// the list.
bool OpenListedMmc(int mmc);
// The open sheet windows, in opening order, and the one of an MMC (null when none).
std::vector<FrmChild*> OpenSheetWindows();
FrmChild* OpenSheetOf(int mmc);

// The message boxes shown, as "prompt|title".
QStringList ShownMessages(const dialogs::ScriptedDialogs& dialogs);

} // namespace q40::test
