/*
 * Lets tests define record layouts and configuration tables of their own and read back what the
 * code under test stored. Set-up opens private copies of the reference and configuration databases
 * through the program's global handles, so changes vanish with the temporary folder. A test
 * typically describes an item with `addLayout`, makes the matching table with `createTable`, fills
 * it with `insertRow` and compares `rows`. The two free functions shorten long lists of types and
 * widths.
 */
#pragma once
#include "core/globals.h"
#include "core/lang.h"
#include "core/wire_pack.h"
#include "link_fixture.h"
#include "platform/db/database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <numeric>

namespace q40::test {

// A writable copy of the reference database (so that a test can add record layouts and port
// blocks of its own) and a copy of the template as the configuration database.
class LayoutFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString reference = dir.filePath(QStringLiteral("SheetInfo_Q40.mdb"));
        QFile::copy(programDbPath("SheetInfo_Q40.mdb"), reference);
        // `QFile::copy` carries over the permissions of the source, so a copy of a read-only file
        // has to be made writable before it is opened.
        QFile::setPermissions(reference, QFile::ReadOwner | QFile::WriteOwner);
        gDbSheetInfo = db::Database::open(reference);
        // Texts cached from a database opened earlier must not be served for this copy.
        ResetLanguageCache();
        gDbConfig = db::Database::open(copyTemplate(dir, QStringLiteral("config.QVM")));
        gDbVersion = 411;
        gCountryId = 1;
        // Both buffers are global, so partial data from an earlier test would otherwise run into
        // this one.
        gReassembly.clear();
        gUploadBuffer.clear();
    }

    void TearDown() override
    {
        // Closes both files while the folder still exists; `dir` removes it only when the fixture
        // is destroyed.
        gDbConfig.reset();
        gDbSheetInfo.reset();
        ResetLanguageCache();
    }

    // A db_info row of item `msgId` for `table`; L is the sum of the widths unless given.
    // `country` all zeros makes a row that never applies.
    void addLayout(int msgId, int table, const std::vector<QVariant>& widths, int recordLength = -1,
                   const QString& country = QString())
    {
        auto rs = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM db_info"));
        rs->addNew();
        rs->setField(QStringLiteral("msg_id"), msgId);
        rs->setField(QStringLiteral("table"), table);
        rs->setField(QStringLiteral("field_count"), int(widths.size()));
        int sum = 0;
        for (size_t j = 0; j < widths.size(); ++j) {
            rs->setField(QStringLiteral("width%1").arg(j), widths[j]);
            // A null width is stored as null but counts as one byte: widths 2, null and 8 give a
            // record length of 11.
            sum += widths[j].isNull() ? 1 : widths[j].toInt();
        }
        // Only a negative argument means the sum. An explicit 0 is stored as given, so a test can
        // make a length that disagrees with the widths.
        rs->setField(QStringLiteral("record_length"), recordLength < 0 ? sum : recordLength);
        if (!country.isEmpty())
            rs->setField(QStringLiteral("country"), country);
        rs->update();
    }

    // A configuration table of the given declared types ("SHORT", "BYTE", "TEXT(8)" ...).
    void createTable(const QString& name, const QStringList& types, const QStringList& names = {})
    {
        db::TableDef def;
        def.name = name;
        for (int i = 0; i < types.size(); ++i) {
            db::FieldDef f;
            // Names may run out before types do: one name "port" for three types gives port, f1
            // and f2.
            f.name = i < names.size() ? names[i] : QStringLiteral("f%1").arg(i);
            // A type that does not parse fails the test but does not stop it, and the field is
            // still added.
            EXPECT_TRUE(db::parseDeclaredType(types[i], f)) << types[i].toStdString();
            def.fields.push_back(f);
        }
        // The configuration copy may already hold a table of this name, so it is replaced, rows
        // included.
        if (gDbConfig->tableExists(name))
            gDbConfig->execute(QStringLiteral("DROP TABLE ") + name);
        gDbConfig->createTable(def);
    }

    // Values go in by position. Fields beyond the end of `values` are not set.
    void insertRow(const QString& table, const QVariantList& values)
    {
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM ") + table);
        rs->addNew();
        for (int i = 0; i < values.size(); ++i)
            rs->setField(i, values[i]);
        rs->update();
    }

    // `order` is appended directly to the table name, so it must begin with a blank, as in " ORDER
    // BY f0". Without it the query asks for no particular order.
    std::vector<QVariantList> rows(const QString& table, const QString& order = QString()) const
    {
        std::vector<QVariantList> out;
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM ") + table + order);
        for (; !rs->eof(); rs->moveNext()) {
            QVariantList row;
            for (int i = 0; i < rs->fieldCount(); ++i)
                row.append(rs->field(i));
            out.push_back(row);
        }
        return out;
    }

    QTemporaryDir dir;
};

inline QStringList repeated(const QString& type, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out.append(type);
    return out;
}

// The iterator form of the constructor converts each int to a QVariant. A null width cannot be
// written this way and needs a vector built by hand.
inline std::vector<QVariant> widthsOf(std::initializer_list<int> w)
{
    return std::vector<QVariant>(w.begin(), w.end());
}

} // namespace q40::test
