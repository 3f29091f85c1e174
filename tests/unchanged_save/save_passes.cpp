#include "unchanged_save/save_passes.h"
#include "common/sheet_test_support.h"
#include "common/test_paths.h"
#include "core/applicability.h"
#include "core/lang.h"
#include "core/globals.h"
#include "core/mmc_list.h"
#include "core/program_state.h"
#include "mmcapi/mmc_registry.h"
#include "sheet/open_mmc_sheet.h"
#include "shell/ui/file_open.h"
#include "sheet/sheet_messages.h"
#include "sheet/sheet_window.h"
#include "shell/ui/frm_new_pw.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <vector>

namespace q40::test {

namespace {

// Sheets whose second selector sets one of the sheet's values, or a setting saved with it,
// instead of choosing a slice (as their descriptions say): choosing another entry there is an
// edit, not another part of the sheet.
bool groupSelectorHoldsAValue(int mmc)
{
    const MmcProcs* procs = FindMmc(mmc);
    return procs && (procs->groupChoice == GroupChoice::Value || procs->groupChoice == GroupChoice::Setting);
}

// The entries of a selector to choose: every entry of a short list; of a long one (a station
// per entry, hundreds in the full file) the first two, one in the middle and the last, which
// are slices of the same kind.
std::vector<int> entriesToChoose(const ComboModel& selector)
{
    constexpr int kEveryEntryUpTo = 8;
    const int count = selector.visible() && selector.enabled() ? selector.listCount() : 0;
    if (count == 0)
        return {-1};   // no selector: the one slice shown
    std::vector<int> entries;
    if (count <= kEveryEntryUpTo) {
        for (int i = 0; i < count; ++i)
            entries.push_back(i);
        return entries;
    }
    return {0, 1, count / 2, count - 1};
}

// The messages a sheet gives on its own, as "prompt|title": the notice of a sheet without
// entries, and the notices of the options and modes that keep an MMC closed (the texts the
// opening shows, two lines under the program's name).
const QStringList& ownNotices()
{
    static const QStringList notices = [] {
        constexpr int kProgramName = 112;
        const int gates[][2] = {{2322, 2323}, {2325, 2326}, {2332, 2333}, {2327, 2328}};
        QStringList texts{LoadTitleString(SheetText::EmptySheet) + QLatin1Char('|') + LoadTitleString(SheetText::EmptySheetTitle)};
        for (const auto& gate : gates)
            texts << LoadTitleString(gate[0]) + QStringLiteral("\r\n") + LoadTitleString(gate[1]) + QLatin1Char('|')
                         + LoadTitleString(kProgramName);
        return texts;
    }();
    return notices;
}

} // namespace

const std::vector<ConfigurationFile>& CheckedFiles()
{
    constexpr int kFewStations = 32;
    static const std::vector<ConfigurationFile> files = {
        {"full file", FileKind::FullCapacity, 411},
        {"new file of Germany", FileKind::New, 411, 14},
        {"file of V2.45", FileKind::OlderVersion, 245},
        {"file of V2.63", FileKind::OlderVersion, 263},
        {"file of V2.64", FileKind::OlderVersion, 264, 1, kFewStations},
        {"file of V2.66", FileKind::OlderVersion, 266, 1, kFewStations},
        {"file of V2.68", FileKind::OlderVersion, 268, 1, kFewStations},
        {"file of V4.09", FileKind::OlderVersion, 409},
    };
    return files;
}

void SavePasses::closeConfiguration()
{
    if (!gDbConfig)
        return;
    CloseAllSheets();
    SettleEvents();
    SetProgramState(kStateClosed);
    QFile::remove(filePath());
}

void SavePasses::thinAndShareStations(const QString& path, int numberedEvery)
{
    constexpr int kSecondCabinet = 1;
    auto config = db::Database::open(path);
    db::Transaction transaction(*config);
    config->execute(QStringLiteral("UPDATE 724 SET tenant1_no = NULL, tenant2_no = NULL WHERE port_no % ? <> 0"),
                    {numberedEvery});
    auto ports = config->openRecordset(QStringLiteral("SELECT port_no, slot, port FROM 8061 WHERE cabinet = ?"),
                                       {kSecondCabinet});
    for (; !ports->eof(); ports->moveNext()) {
        config->execute(QStringLiteral("INSERT INTO 803 (cabinet_no, slot_no, port_no, tenant_no) VALUES (?, ?, ?, 1)"),
                        {kSecondCabinet, ports->field(1), ports->field(2)});
        config->execute(QStringLiteral("UPDATE 724 SET tenant1_no = NULL WHERE port_no = ?"), {ports->field(0)});
    }
    ports.reset();
    transaction.commit();
}

void SavePasses::giveIncomingCodes(const QString& path)
{
    constexpr int kEntries = 50;   // the rows of the sheet
    auto config = db::Database::open(path);
    db::Transaction transaction(*config);
    // Single and digital line telephones, numbered in both tenants.
    std::vector<int> stations;
    auto plan = config->openRecordset(QStringLiteral("SELECT port_no FROM 724 WHERE Device IN (0, 1) AND "
                                                     "tenant1_no IS NOT NULL AND tenant2_no IS NOT NULL ORDER BY port_no"));
    for (; !plan->eof(); plan->moveNext())
        stations.push_back(plan->field(0).toInt());
    plan.reset();
    ASSERT_FALSE(stations.empty()) << "no station is numbered in both tenants";
    config->execute(QStringLiteral("DELETE FROM 714"));
    for (int tenant = 0; tenant < 2; ++tenant) {
        for (int entry = 0; entry < kEntries; ++entry) {
            const int station = stations[std::size_t(entry) * stations.size() / kEntries];
            config->execute(QStringLiteral("INSERT INTO 714 (entry_no, tenant_no, digit_count, incom_digit, port) "
                                           "VALUES (?, ?, 2, ?, ?)"),
                            {entry, tenant, QString::number(100 + entry), station});
        }
    }
    transaction.commit();
}

// File > New as the user fills in its dialog, the country chosen by its name.
void SavePasses::makeNewFile(const QString& path, int country)
{
    auto countries = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM item_select WHERE mmc_no = 812"));
    const QString name = GetItemText(*countries, country);
    countries.reset();
    ASSERT_FALSE(name.isEmpty()) << "no country " << country << " in the list";
    QFile::remove(path);
    dialogs_.queueSaveFile(path);
    dialogs_.queueModal([name](QObject* form) {
        auto* dialog = qobject_cast<frmNewPW*>(form);
        if (!dialog)
            return 0;
        dialog->cboCountry()->setCurrentIndex(dialog->cboCountry()->findText(name));
        dialog->txtPassword()->setText(QStringLiteral("1234"));
        dialog->txtConfirm()->setText(QStringLiteral("1234"));
        dialog->cmdOk()->click();
        return dialog->result();
    });
    FileNewOrOpen(0);
    ASSERT_TRUE(gDbConfig) << "File > New did not make the file";
    ASSERT_EQ(int(gCountryId), country);
    SetProgramState(kStateClosed);
}

void SavePasses::makeConfiguration(const ConfigurationFile& file, SheetFile& made)
{
    made.version = file.version;
    made.country = file.country;
    if (file.kind == FileKind::New) {
        made.fixture = dir_.filePath(QStringLiteral("new_%1.QVM").arg(file.country));
        makeNewFile(made.fixture, file.country);
        return;
    }
    made.fixture = dir_.filePath(QStringLiteral("full_capacity_%1.QVM").arg(file.version));
    QFile::remove(made.fixture);
    ASSERT_TRUE(QFile::copy(builtFixtureDir() + QStringLiteral("/full_capacity_%1.QVM").arg(file.version), made.fixture))
        << "no file at full capacity of version " << file.version;
    QFile::setPermissions(made.fixture, QFile::ReadOwner | QFile::WriteOwner);
    if (file.kind == FileKind::OlderVersion)
        thinAndShareStations(made.fixture, file.numberedEvery);
    giveIncomingCodes(made.fixture);
}

bool SavePasses::useConfiguration(const ConfigurationFile& file, const FilePreparation& prepare)
{
    closeConfiguration();
    // Each file is made once in a test; its later uses copy it (File > New and the
    // preparation of a file at full capacity are the dearest steps of a check that opens the
    // file again for every MMC).
    SheetFile made;
    const auto known = made_.find(file.name);
    if (known == made_.end()) {
        makeConfiguration(file, made);
        if (::testing::Test::HasFatalFailure())
            return false;
        made_[file.name] = made;
    } else {
        made = known->second;
    }
    if (prepare) {
        const QString prepared = dir_.filePath(QStringLiteral("prepared.QVM"));
        QFile::remove(prepared);
        EXPECT_TRUE(QFile::copy(made.fixture, prepared)) << "the made file could not be copied";
        QFile::setPermissions(prepared, QFile::ReadOwner | QFile::WriteOwner);
        made.fixture = prepared;
        auto config = db::Database::open(made.fixture);
        if (!prepare(*config))
            return false;
    }
    useFile(made);
    return !::testing::Test::HasFatalFailure();
}

void SavePasses::saveSlice(int mmc, const QString& slice)
{
    const int told = int(messages().size());
    EXPECT_TRUE(save()) << "MMC " << mmc << ", " << slice.toStdString() << ": the save failed; told "
                        << messages().mid(told).join(QStringLiteral(" / ")).toStdString();
}

void SavePasses::expectOnlyNotices(int mmc, int toldBefore)
{
    for (const QString& told : messages().mid(toldBefore)) {
        EXPECT_TRUE(ownNotices().contains(told)) << "MMC " << mmc << " told the user: " << told.toStdString();
    }
}

PassOutcome SavePasses::saveEverySlice(int mmc)
{
    return forEachSlice(mmc, [this](int m, const QString& slice) { saveSlice(m, slice); });
}

PassOutcome SavePasses::forEachSlice(int mmc, const SliceAction& action, bool actionTellsTheUser)
{
    const int index = FirstMmcListIndex(mmc);
    if (index < 0 || gMmcList[std::size_t(index)].mmc_group == kOnLineGroup)
        return PassOutcome::NotOffered;
    const int told = int(messages().size());
    if (!open(mmc)) {
        // A refusal says why (the hotel MMCs without the hotel option, for instance).
        EXPECT_GT(messages().size(), told) << "MMC " << mmc << " did not open, and nothing was said";
        expectOnlyNotices(mmc, told);
        return PassOutcome::Refused;
    }
    bool saved = false;
    for (const int t : entriesToChoose(sheet()->cboTenant())) {
        if (t >= 0)
            selectTenant(t);
        const std::vector<int> groups = groupSelectorHoldsAValue(mmc) ? std::vector<int>{-1} : entriesToChoose(sheet()->cboGroup());
        for (const int g : groups) {
            if (g >= 0)
                selectGroup(g);
            if (!sheet()->tbrChild().buttonEnabled(SheetButton::Save))
                continue;
            action(mmc, QStringLiteral("tenant entry %1, group entry %2").arg(t).arg(g));
            saved = true;
        }
    }
    closeSheet();
    if (!actionTellsTheUser)
        expectOnlyNotices(mmc, told);
    return saved ? PassOutcome::Saved : PassOutcome::NothingSaved;
}

} // namespace q40::test
