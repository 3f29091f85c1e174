#include "convert/old_version_file.h"
#include "platform/db/database.h"
#include "transfer/select_item_form.h"
#include "transfer/transfer_link_fixture.h"

namespace q40::test {
namespace {

using namespace transfer;

// Link Upload of an old file to a system at V4.11: the file check offers the conversion, and the
// system then receives the ports in the numbering of the virtual cabinet.
class ConvertedUpload : public TransferOnLine {};

TEST_F(ConvertedUpload, AV269FileIsConvertedBeforeItsPortsGoToTheSystem)
{
    goOnLine();
    const QString file = dir.filePath(QStringLiteral("old.QVM"));
    gDbConfig.reset();
    convert::WriteOldVersionFile(workPath, file, 269);
    {
        auto db = db::Database::open(file);
        db->execute(QStringLiteral("UPDATE file_info SET passcode = '4321'"));
        db->execute(QStringLiteral("DELETE * FROM 724"));
        db->execute(QStringLiteral("INSERT INTO 724 (port_no, Device, tenant1_no, tenant2_no) VALUES (5, 255, '2005', '')"));
        db->execute(QStringLiteral("INSERT INTO 724 (port_no, Device, tenant1_no, tenant2_no) VALUES (560, 201, '3560', '')"));
        db->execute(QStringLiteral("INSERT INTO 724 (port_no, Device, tenant1_no, tenant2_no) VALUES (744, 80, '3744', '')"));
    }
    gFilePath = file;
    gTransferMode = 1;
    scripted.queueMessage(dialogs::MsgResult::Yes);  // convert
    ASSERT_EQ(SystemValidCheck(), 0) << messages().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(gDbVersion, 411) << "the system's version";

    gTransferMode = 1;
    SelectItemForm form;
    form.Form_Load();
    for (MmcListEntry& e : gLoadItems)
        e.chosen = e.mmc_no == 724 ? 255 : 0;
    form.DispItemListIntoGrid();
    form.chkUpload_Click(false);
    form.cmdButton_Click(0);
    RunTransferJob(form.pressedButton());

    EXPECT_TRUE(gUploadDone) << messages().join(QStringLiteral(" | ")).toStdString();
    // Port and station number of each of the system's records (the device code is not sent).
    std::map<std::string, std::string> numbers;
    for (const std::string& row : systemRows(QStringLiteral("724"))) {
        const QStringList fields = QString::fromStdString(row).split(QLatin1Char('|'));
        numbers[fields.value(0).toStdString()] = fields.value(2).toStdString();
    }
    EXPECT_EQ(numbers["5"], "2005");
    EXPECT_EQ(numbers["368"], "3560");
    EXPECT_NE(numbers["560"], "3560");
    for (const auto& [port, number] : numbers)
        EXPECT_NE(number, "3744") << "port 744 has no place in the virtual cabinet";
}

} // namespace
} // namespace q40::test
