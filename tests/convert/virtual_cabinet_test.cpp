#include "convert/virtual_cabinet.h"
#include "convert_fixture.h"

namespace q40::test {
namespace {

using namespace convert;

class VirtualCabinet : public ConvertFixture {
protected:
    // A 300 file with empty 822 and 844 and the given records, converted.
    void SetUp() override
    {
        ConvertFixture::SetUp();
        m_file = oldFile(300);
        for (const char* table : {"822", "844", "105", "601", "709", "714", "724", "8061"})
            execute(QStringLiteral("DELETE * FROM %1").arg(QLatin1String(table)));
    }
    void convert()
    {
        ASSERT_TRUE(m_log.open(ConversionLog::defaultPath(), *gDbConfig));
        ConvertToVirtualCabinet(*gDbConfig, m_log);
        m_log.close();
    }
    QVariant at(const QString& sql, int field, const QVariantList& params = {}) { return fieldOf(m_file, sql, field, params); }
    QString m_file;
};

TEST_F(VirtualCabinet, PortFieldsAreRenumberedAndRecordsOfRemovedPortsDeleted)
{
    insertAt(QStringLiteral("105"), {10, 10, 1, QStringLiteral("123"), 239});
    insertAt(QStringLiteral("105"), {238, 10, 2, QStringLiteral("456"), 10});
    insertAt(QStringLiteral("105"), {-1, 10, 3, QStringLiteral("789"), 10});
    insert(QStringLiteral("714"), {QStringLiteral("entry_no"), QStringLiteral("tenant_no")}, {0, 0});
    execute(QStringLiteral("UPDATE 714 SET incom_digit = '12'"));
    gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 714"))->moveFirst();
    {
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 714"));
        rs->edit();
        rs->setField(4, 560);
        rs->setField(6, 744);
        rs->update();
    }
    insert(QStringLiteral("709"), {QStringLiteral("tenant_no"), QStringLiteral("entry_no"), QStringLiteral("code")}, {0, 199, QStringLiteral("743")});
    insert(QStringLiteral("709"), {QStringLiteral("tenant_no"), QStringLiteral("entry_no"), QStringLiteral("code")}, {0, 200, QStringLiteral("743")});
    {
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 601"));
        rs->addNew();
        rs->setField(7, 240);
        rs->setField(8, 744);
        rs->update();
    }

    convert();

    EXPECT_EQ(rowCount(m_file, QStringLiteral("105")), 1) << "the records of port 238 and of no port are gone";
    EXPECT_EQ(at(QStringLiteral("SELECT * FROM 105"), 4).toInt(), -1) << "a removed port in a kept record";
    EXPECT_EQ(at(QStringLiteral("SELECT * FROM 714"), 4).toInt(), 368);
    EXPECT_EQ(at(QStringLiteral("SELECT * FROM 714"), 6).toInt(), -1);
    EXPECT_TRUE(at(QStringLiteral("SELECT * FROM 714"), 5).isNull());
    EXPECT_EQ(at(QStringLiteral("SELECT * FROM 709 WHERE entry_no = 200"), 2).toString(), QStringLiteral("399"));
    EXPECT_EQ(at(QStringLiteral("SELECT * FROM 709 WHERE entry_no = 199"), 2).toString(), QStringLiteral("743"));
    EXPECT_EQ(at(QStringLiteral("SELECT * FROM 601"), 7).toInt(), 238);
    EXPECT_EQ(at(QStringLiteral("SELECT * FROM 601"), 8).toInt(), -1) << "the record stays";
}

TEST_F(VirtualCabinet, DevicesAndCardPositionsComeFromThePortRanges)
{
    gDbSheetInfo->execute(QStringLiteral("DELETE FROM port_info WHERE cabinet <> 255 AND Start >= 232"));
    InsertRow(*gDbSheetInfo, QStringLiteral("port_info"),
              {QStringLiteral("syskind"), QStringLiteral("cabinet"), QStringLiteral("slot"), QStringLiteral("Start"),
               QStringLiteral("End"), QStringLiteral("Count"), QStringLiteral("Device")},
              {1, 3, 2, 368, 377, 10, 201});
    for (int port = 560; port <= 570; ++port) {
        insert(QStringLiteral("724"), {QStringLiteral("port_no"), QStringLiteral("Device")}, {port, 1});
        if (port != 570)
            insert(QStringLiteral("8061"), {QStringLiteral("port_no"), QStringLiteral("device_id")}, {port, 1});
    }
    gDbVersion = 300;  // as the file in hand: the ranges are still read at V4.10

    convert();

    EXPECT_EQ(gDbVersion, 300);
    for (int port = 368; port <= 377; ++port) {
        EXPECT_EQ(at(QStringLiteral("SELECT * FROM 724 WHERE port_no = ?"), 1, {port}).toInt(), 201) << port;
        const int n = port - 368;
        const QString position = QStringLiteral("%1,%2,%3,%4")
                                     .arg(at(QStringLiteral("SELECT * FROM 8061 WHERE port_no = ?"), 1, {port}).toInt())
                                     .arg(at(QStringLiteral("SELECT * FROM 8061 WHERE port_no = ?"), 2, {port}).toInt())
                                     .arg(at(QStringLiteral("SELECT * FROM 8061 WHERE port_no = ?"), 3, {port}).toInt())
                                     .arg(at(QStringLiteral("SELECT * FROM 8061 WHERE port_no = ?"), 4, {port}).toInt());
        EXPECT_EQ(position, QStringLiteral("201,3,%1,%2").arg(n < 8 ? 2 : 3).arg(n % 8)) << port;
    }
    EXPECT_EQ(at(QStringLiteral("SELECT * FROM 724 WHERE port_no = ?"), 1, {378}).toInt(), 1) << "outside the range";
}

// Every table that holds ports has the fields named for it, in the template and in an old file.
TEST_F(VirtualCabinet, TheTemplateHoldsEveryListedPortField)
{
    auto templateDb = db::Database::open(paths::templateDbPath(), true);
    for (int table : TablesWithPorts()) {
        const QString name = QString::number(table);
        if (!templateDb->tableExists(name))
            continue;
        const int fields = int(templateDb->tableDef(name).fields.size());
        for (int position : PortFieldsOf(table)->positions)
            EXPECT_LT(position, fields) << "table " << table;
    }
}

} // namespace
} // namespace q40::test
