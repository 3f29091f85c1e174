#include "core/startup.h"

#include "core/capacity.h"
#include "core/code_tables.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/instance_lock.h"
#include "platform/paths.h"
#include "platform/text/codec.h"
#include "platform/vb/runtime.h"

#include <QFile>
#include <QFileInfo>

namespace q40 {

namespace {

const QString kUseLang = QStringLiteral("USE_LANG");
const QString kUsePortBase = QStringLiteral("USE_PORTBASE");

// Used only when the reference database cannot give the text either.
const QString kAlreadyRunningFallback = QStringLiteral("The program is already running.");

QString formDef(const QString& name) { return GetRegistryValue(kSettingsApp, kSectionFormDef, name); }
QString commSetup(const QString& name) { return GetRegistryValue(kSettingsApp, kSectionCommSetup, name); }

// A second instance has not read its settings or opened any database; the two texts of its
// message come from the reference database opened for this lookup alone, in the language the
// user chose.
void showAlreadyRunning()
{
    QString prompt;
    QString title;
    try {
        auto reference = db::Database::open(paths::sheetInfoDbPath(), /*readOnly=*/true);
        const LanguageTexts texts = LanguageTexts::readFrom(*reference);
        const QString stored = formDef(kUseLang);
        const int language = stored.isEmpty() ? kLanguageEnglish : LanguageIndexFromSetting(stored);
        prompt = texts.text(kTextAlreadyRunning, language);
        title = texts.text(kTextProgramName, language);
    } catch (const db::DbError&) {
        // Falls back below: the message must be shown whatever the reference database holds.
    }
    dialogs::dialogs().messageBox(prompt.isEmpty() ? kAlreadyRunningFallback : prompt,
                                  title.isEmpty() ? kProductLabel : title, dialogs::MsgIcon::Information,
                                  dialogs::MsgButtons::OK);
}

// The reference database, never written by the program. A database without lang_table is
// not the program's reference database: every text would be blank, so it is refused too.
std::unique_ptr<db::Database> openReferenceDatabase()
{
    const QString path = paths::sheetInfoDbPath();
    auto reference = db::Database::open(path, /*readOnly=*/true);
    if (!reference->tableExists(QStringLiteral("lang_table")))
        throw db::DbError(db::DbErrorCode::NotADatabase,
                          QStringLiteral("%1 is not the program's reference database: it has no table lang_table.").arg(path));
    return reference;
}

db::TableDef commInfoTable()
{
    using db::FieldType;
    return {QStringLiteral("comm_info"),
            {
                {QStringLiteral("address"), FieldType::Text, 255},  // the site's name
                {QStringLiteral("port"), FieldType::Text, 21},      // its IP address, dotted
                {QStringLiteral("kind"), FieldType::Byte},          // 1: a LAN site
                {QStringLiteral("upgrade"), FieldType::YesNo},      // carried, not used
            }};
}

void removeWithJournal(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

} // namespace

std::uint8_t LanguageIndexFromSetting(const QString& value)
{
    try {
        const std::uint8_t index = vb::CByte(vb::Val(value));
        return index < kLanguageCount ? index : kLanguageEnglish;
    } catch (const vb::VbError&) {
        return kLanguageEnglish;  // a number beyond a byte
    }
}

bool PortBaseFromSetting(const QString& value)
{
    return value != QLatin1String("0");
}

bool Main(InstanceLock& instance)
{
    if (!instance.tryAcquire()) {
        showAlreadyRunning();
        return false;
    }

    if (formDef(QStringLiteral("APPRUN")).isEmpty())
        SetDefaultSettings();
    LoadOptionSettings();
    LoadCommSettings();
    InitCodeTables();

    gDbVersion = kProgramVersion;
    gSystemVersion = kProgramVersion;
    gSystemIndex = 1;
    gCountryId = 1;
    gRingPlan[0] = 0;
    gRingPlan[1] = 0;
    gOptOn5 = false;
    gOptOn33 = gDbVersion >= 240;
    InitSystemCapacity();

    gIpAddr = commSetup(QStringLiteral("IP_ADDR"));
    gSiteName = commSetup(QStringLiteral("Site_Name"));
    return true;
}

bool StartFormLoad()
{
    const QString language = formDef(kUseLang);
    gLangIndex = language.isEmpty() ? kLanguageEnglish : LanguageIndexFromSetting(language);
    codec::setLanguage(gLangIndex);

    const QString portBase = formDef(kUsePortBase);
    gPortBase = portBase.isEmpty() || PortBaseFromSetting(portBase);

    try {
        gDbSheetInfo = openReferenceDatabase();
        ResetLanguageCache();

        // Written back at every start, so that both values exist in their normal form.
        SaveRegistryValue(kSettingsApp, kSectionFormDef, kUseLang, QString::number(gLangIndex));
        SaveRegistryValue(kSettingsApp, kSectionFormDef, kUsePortBase, gPortBase ? QStringLiteral("1") : QStringLiteral("0"));

        const QString linkPath = paths::linkDbPath();
        if (!QFileInfo::exists(linkPath))
            CreateLinkDatabase(linkPath);
        gDbLink = db::Database::open(linkPath);
    } catch (const db::DbError& error) {
        gDbLink.reset();
        gDbSheetInfo.reset();
        ResetLanguageCache();
        dialogs::dialogs().messageBox(error.message(), kProductLabel, dialogs::MsgIcon::Critical,
                                      dialogs::MsgButtons::OK);
        return false;
    }
    return true;
}

void CreateLinkDatabase(const QString& path)
{
    // Built under another name and renamed when complete: a failure part-way leaves no link
    // database that the next start would take for a good one.
    const QString partial = path + QStringLiteral(".partial");
    removeWithJournal(partial);
    try {
        {
            auto link = db::Database::create(partial);
            link->createTable(commInfoTable());
            link->close();
        }
        if (!QFile::rename(partial, path))
            throw db::DbError(db::DbErrorCode::CannotOpen, QStringLiteral("Cannot create the link database %1.").arg(path));
    } catch (...) {
        removeWithJournal(partial);
        throw;
    }
}

} // namespace q40
