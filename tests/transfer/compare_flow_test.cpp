/*
 * Runs the hardware comparison that precedes an upload, against a simulated system on line. Each
 * upload test goes on line, makes the file to send from the working copy, changes that file
 * through gDbConfig and starts the comparison. Without differences the flow goes straight to the
 * item selection; otherwise a comparison form stays current until button 0 (OK) or 1 (Close) is
 * pressed. An upload that is given up must leave gDbConfig on the working copy again and
 * gTransferMode at 0.
 */
#include "transfer/cabinet_compare_flow.h"
#include "transfer/cabinet_compare_form.h"
#include "transfer/select_item_form.h"
#include "transfer/ui/frm_select_item.h"
#include "transfer_link_fixture.h"

namespace q40::test {
namespace {

using namespace transfer;

class UploadComparison : public TransferOnLine {
protected:
    // After this call gDbConfig is the new file, so the statements the tests execute next change
    // the file and not the working copy.
    void startUpload(const QString& name)
    {
        fileFromWorkingCopy(name);
        gTransferMode = 1;
    }
    // Counts the modal windows recorded by the scripted dialogs, which shows whether the flow
    // reached the selection.
    int selectionsShown() const
    {
        int n = 0;
        for (const auto& p : scripted.prompts(dialogs::PromptKind::Modal))
            n += p.formName == QStringLiteral("frmSelectItem") ? 1 : 0;
        return n;
    }
};

TEST_F(UploadComparison, IdenticalHardwareOpensTheSelectionAtOnce)
{
    goOnLine();
    startUpload(QStringLiteral("same.QVM"));
    StartUploadComparison();
    EXPECT_EQ(CurrentCabinetCompareForm(), nullptr);
    EXPECT_EQ(selectionsShown(), 1);
    // Nothing was chosen there: the working copy is back and nothing was sent.
    EXPECT_EQ(gDbConfig->path(), workPath);
    EXPECT_EQ(gTransferMode, 0);
}

// One card is changed, so the grid has its two heading rows and "C1 - S5" for cabinet 0, slot 4.
// Going on line may already have sent frames, so the last check looks for upload items and not for
// silence.
TEST_F(UploadComparison, CloseAbandonsTheUploadOnLine)
{
    goOnLine();
    startUpload(QStringLiteral("changed.QVM"));
    gDbConfig->execute(QStringLiteral("UPDATE 806 SET card_id = 38 WHERE cabinet_no = 0 AND slot_no = 4"));
    StartUploadComparison();
    CabinetCompareForm* form = CurrentCabinetCompareForm();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->grdCard().rows(), 3);
    EXPECT_EQ(form->grdCard().textMatrix(2, 0), QStringLiteral("C1 - S5"));
    CabinetCompareButton(1);
    EXPECT_EQ(CurrentCabinetCompareForm(), nullptr);
    EXPECT_EQ(selectionsShown(), 0);
    EXPECT_EQ(gDbConfig->path(), workPath);
    EXPECT_EQ(gTransferMode, 0);
    EXPECT_TRUE(gOnLine);
    EXPECT_TRUE(sim.framesFromProgram().isEmpty() || itemsFromProgram(link::OpUploadFirst).empty());
}

TEST_F(UploadComparison, AChangedCardIsListedAndThenReachesTheSystem)
{
    goOnLine();
    startUpload(QStringLiteral("changed.QVM"));
    const QString file = gFilePath;
    gDbConfig->execute(QStringLiteral("UPDATE 806 SET card_id = 38 WHERE cabinet_no = 0 AND slot_no = 4"));
    gDbConfig->execute(QStringLiteral("UPDATE 8061 SET device_id = 6 WHERE port_no = 100"));
    StartUploadComparison();
    ASSERT_NE(CurrentCabinetCompareForm(), nullptr);
    EXPECT_EQ(CurrentCabinetCompareForm()->grdPort().textMatrix(2, 0), QStringLiteral("100"));

    // The answer must be queued before OK is pressed, since the selection opens within that call.
    // It clears every box and confirms; tables 806 and 8061 must reach the system all the same.
    scripted.queueModal([](QObject* window) {
        auto* selection = qobject_cast<frmSelectItem*>(window);
        selection->form().chkAll_Click(false);
        selection->form().cmdButton_Click(0);
        return 1;
    });
    CabinetCompareButton(0);

    EXPECT_TRUE(gUploadDone);
    EXPECT_TRUE(gOnLine);  // the base items were fetched again
    EXPECT_EQ(systemRows(QStringLiteral("806")), rowsOf(file, QStringLiteral("806")));
    EXPECT_EQ(systemRows(QStringLiteral("8061")), rowsOf(file, QStringLiteral("8061")));
    EXPECT_EQ(rowsOf(workPath, QStringLiteral("806")), rowsOf(file, QStringLiteral("806")));
}

// A notice keeps the form current with OK disabled, so Close is the only way on, and it abandons
// the upload as usual.
TEST_F(UploadComparison, AnEmptyCardTableStopsTheUploadWithANotice)
{
    goOnLine();
    startUpload(QStringLiteral("empty.QVM"));
    gDbConfig->execute(QStringLiteral("DELETE FROM 806"));
    StartUploadComparison();
    CabinetCompareForm* form = CurrentCabinetCompareForm();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->okEnabled());
    CabinetCompareButton(0);  // OK is disabled: nothing happens
    EXPECT_EQ(CurrentCabinetCompareForm(), form);
    CabinetCompareButton(1);
    EXPECT_EQ(gDbConfig->path(), workPath);
    EXPECT_EQ(gTransferMode, 0);
}

// No file is being uploaded here, so the UPDATE changes the working copy itself. Equal cabinets
// give a message and no form. Close ends the connection here, whereas closing an upload comparison
// keeps it.
TEST_F(UploadComparison, TheVirtualCabinetOfTheSystemAgainstANewFilesCards)
{
    goOnLine();
    CompareVirtualCabinet();  // the simulator's system has a new file's virtual cabinet
    EXPECT_EQ(CurrentCabinetCompareForm(), nullptr);
    EXPECT_TRUE(scripted.shownMessage(LoadTitleString(30101), LoadTitleString(112)));

    gDbConfig->execute(QStringLiteral("UPDATE 857 SET card = 255 WHERE lpno = 0 AND slot = 0"));
    CompareVirtualCabinet();
    CabinetCompareForm* form = CurrentCabinetCompareForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->grdCard().textMatrix(2, 0), QStringLiteral("C3 - S1"));
    CabinetCompareButton(1);  // Close takes the link off-line
    EXPECT_FALSE(gOnLine);
}

} // namespace
} // namespace q40::test
