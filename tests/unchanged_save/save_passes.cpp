#include "unchanged_save/save_passes.h"
#include "common/sheet_test_support.h"
#include "common/test_paths.h"
#include "core/globals.h"
#include "core/mmc_list.h"
#include "core/program_state.h"
#include "shell/targets.h"
#include "sheet/sheet_window.h"
#include <QFile>
#include <algorithm>
#include <vector>

namespace q40::test {

namespace {

// Sheets whose second selector sets one of the sheet's values instead of choosing a slice:
// choosing another entry there is an edit, not another part of the sheet.
bool groupSelectorHoldsAValue(int mmc)
{
    static const int kValueSelectors[] = {512, 606, 816, 847};
    return std::find(std::begin(kValueSelectors), std::end(kValueSelectors), mmc) != std::end(kValueSelectors);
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

} // namespace

void SavePasses::closeConfiguration()
{
    if (!gDbConfig)
        return;
    CloseAllSheets();
    SettleEvents();
    SetProgramState(kStateClosed);
    QFile::remove(filePath());
}

void SavePasses::thinAndShareStations(const QString& path)
{
    constexpr int kSecondCabinet = 1;
    constexpr int kNumberedEvery = 8;
    auto config = db::Database::open(path);
    db::Transaction transaction(*config);
    config->execute(QStringLiteral("UPDATE 724 SET tenant1_no = NULL, tenant2_no = NULL WHERE port_no % ? <> 0"),
                    {kNumberedEvery});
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

void SavePasses::useConfiguration(const ConfigurationFile& file)
{
    closeConfiguration();
    SheetFile made;
    made.version = file.version;
    if (file.kind != FileKind::New) {
        made.fixture = dir_.filePath(QStringLiteral("full_capacity.QVM"));
        QFile::remove(made.fixture);
        ASSERT_TRUE(QFile::copy(builtFixtureDir() + QStringLiteral("/full_capacity_%1.QVM").arg(file.version), made.fixture))
            << "no file at full capacity of version " << file.version;
        QFile::setPermissions(made.fixture, QFile::ReadOwner | QFile::WriteOwner);
        if (file.kind == FileKind::OlderVersion)
            thinAndShareStations(made.fixture);
    }
    useFile(made);
}

void SavePasses::saveSlice(int mmc, const QString& slice)
{
    if (!sheet()->tbrChild().buttonEnabled(SheetButton::Save))
        return;
    const int told = int(messages().size());
    EXPECT_TRUE(save()) << "MMC " << mmc << ", " << slice.toStdString() << ": the save failed; told "
                        << messages().mid(told).join(QStringLiteral(" / ")).toStdString();
}

PassOutcome SavePasses::saveEverySlice(int mmc)
{
    const int index = FirstMmcListIndex(mmc);
    if (index < 0 || gMmcList[std::size_t(index)].mmc_group == kOnLineGroup)
        return PassOutcome::NotOffered;
    const int told = int(messages().size());
    if (!open(mmc)) {
        // A refusal says why (the hotel MMCs without the hotel option, for instance).
        EXPECT_GT(messages().size(), told) << "MMC " << mmc << " did not open, and nothing was said";
        return PassOutcome::NotOffered;
    }
    bool saved = false;
    for (const int t : entriesToChoose(sheet()->cboTenant())) {
        if (t >= 0)
            selectTenant(t);
        const std::vector<int> groups = groupSelectorHoldsAValue(mmc) ? std::vector<int>{-1} : entriesToChoose(sheet()->cboGroup());
        for (const int g : groups) {
            if (g >= 0)
                selectGroup(g);
            const bool canSave = sheet()->tbrChild().buttonEnabled(SheetButton::Save);
            saveSlice(mmc, QStringLiteral("tenant entry %1, group entry %2").arg(t).arg(g));
            saved = saved || canSave;
        }
    }
    closeSheet();
    return saved ? PassOutcome::Saved : PassOutcome::NothingSaved;
}

} // namespace q40::test
