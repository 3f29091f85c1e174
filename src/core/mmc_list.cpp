#include "core/mmc_list.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "data/field_positions.h"
#include "core/lang.h"
#include "core/main_window_port.h"
#include "core/open_database.h"
#include "platform/db/db_error.h"

namespace q40 {

namespace {

constexpr int kTitlePosition = F_TREE_TEXT::english;  // language i at english + i
constexpr int kGroupFlagBit = 16;
constexpr int kCountryPanel = 3;  // of the main window's status bar

MmcListView& view()
{
    static MmcListView v;
    return v;
}

// The title keys of the MMCs shown to every tenant.
QStringList& shownToEveryTenant()
{
    static QStringList keys;
    return keys;
}

QString entryText(const db::Recordset& rs)
{
    if (gLangIndex > 0 && gLangIndex < kLanguageCount) {
        const QVariant own = rs.field(kTitlePosition + gLangIndex);
        if (!own.isNull() && !own.toString().trimmed().isEmpty())
            return own.toString();
    }
    const QVariant english = rs.field(kTitlePosition);
    return english.isNull() ? QString() : english.toString();
}

} // namespace

int FirstMmcListIndex(int mmcNo)
{
    for (const MmcListEntry& e : gMmcList) {
        if (e.mmc_no == mmcNo)
            return e.index;
    }
    return -1;
}

namespace {
MmcListEntryInfo infoOf(const MmcListEntry& e)
{
    return MmcListEntryInfo{e.msg_id, e.mmc_no, e.text};
}
} // namespace

std::optional<MmcListEntryInfo> GetMmcListEntry(int index)
{
    if (index < 0 || index >= static_cast<int>(gMmcList.size()))
        return std::nullopt;
    return infoOf(gMmcList[static_cast<size_t>(index)]);
}

std::optional<MmcListEntryInfo> FindMmcListEntryByItem(int msgId)
{
    for (const MmcListEntry& e : gMmcList) {
        if (e.msg_id == msgId)
            return infoOf(e);
    }
    return std::nullopt;
}

QString MmcTitleKey(const QString& title)
{
    return title.left(3);
}

void LoadMmcList(std::uint8_t kind, MmcList& list)
{
    list.clear();
    auto rs = ReferenceDatabase().openRecordset(QStringLiteral("SELECT * FROM TREE_TEXT ORDER BY english"));
    for (; !rs->eof(); rs->moveNext()) {
        if (!IsRowApplicable(*rs))
            continue;
        if (gUserMode == 1 && !IsMmcPermitted(kind, rs->field(QStringLiteral("english")).toString()))
            continue;
        const int flag = rs->field(QStringLiteral("flag")).toInt();
        if ((flag & kind) != kind)
            continue;
        if (static_cast<int>(list.size()) >= kMmcListCapacity)
            break;  // an index is one byte
        MmcListEntry e;
        e.index = static_cast<std::uint8_t>(list.size());
        e.msg_id = rs->field(QStringLiteral("msg_id")).toInt();
        e.mmc_no = rs->field(QStringLiteral("mmc_no")).toInt();
        e.mmc_group = static_cast<std::uint8_t>(rs->field(QStringLiteral("mmc_group")).toInt());
        e.text = entryText(*rs);
        e.groupFlag = (flag & kGroupFlagBit) ? 255 : 0;
        e.chosen = 255;
        list.push_back(std::move(e));
    }
}

bool IsMmcPermitted(std::uint8_t kind, const QString& title)
{
    const QString key = MmcTitleKey(title);
    if (kind == kMmcListTree) {
        if (shownToEveryTenant().contains(key))
            return true;
        auto rs = ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM 802 WHERE tenant1 = 1"));
        rs->findFirst(db::Criteria::eq(QStringLiteral("mmc_no"), key));
        return !rs->noMatch();
    }
    for (const MmcListEntry& e : gMmcList) {
        if (MmcTitleKey(e.text) == key)
            return true;
    }
    return false;
}

void SetShownToEveryTenant(int mmc, bool shown)
{
    const QString key = QString::number(mmc);
    shownToEveryTenant().removeAll(key);
    if (shown)
        shownToEveryTenant().append(key);
}

void SetMmcListView(MmcListView v)
{
    view() = std::move(v);
}

const MmcListView& CurrentMmcListView()
{
    return view();
}

void SetFileCountry(int countryId, const QString& country)
{
    auto rs = ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM file_info"));
    rs->edit();
    rs->setField(QStringLiteral("country_id"), countryId);
    rs->setField(QStringLiteral("country"), country);
    rs->update();
    rs->close();
    gCountryId = static_cast<std::uint8_t>(countryId);
    SetStatusPanelText(kCountryPanel, country);
    LoadMmcList(kMmcListTree, gMmcList);
    if (view().refreshTree)
        view().refreshTree();
}

} // namespace q40
