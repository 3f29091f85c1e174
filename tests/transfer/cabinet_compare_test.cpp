/*
 * Feeds pairs of small hardware tables to CabinetCompareForm and checks which differences its card
 * and port grids list. The row builders give identical tables by default, so each test states only
 * its deviation. The fixture writes the tables into the working copy and the file, closes both
 * databases, and then the form loads them by path. Both grids start with two heading rows, so
 * differences begin at row 2 and a grid of two rows means that nothing was listed.
 */
#include "core/card_lookup.h"
#include "core/code_tables.h"
#include "transfer/cabinet_compare_form.h"
#include "transfer_fixture.h"

namespace q40::test {
namespace {

using namespace transfer;
using Form = CabinetCompareForm;

const std::vector<db::FieldDef> kCards = {shortField("cabinet_no"), shortField("slot_no"), byteField("card_id")};
const std::vector<db::FieldDef> kPorts = {shortField("port_no"), byteField("device_id")};
const std::vector<db::FieldDef> kVirtual = {byteField("lpno"), byteField("slot"), byteField("card")};

// Each change is a whole row {cabinet, slot, card} that replaces the card of the row with the same
// cabinet and slot. A change for a slot outside the five rows has no effect, and a null QVariant
// makes the card Null.
std::vector<QVariantList> cardRows(std::vector<QVariantList> changes = {})
{
    std::vector<QVariantList> rows = {{0, 0, 50}, {0, 1, 49}, {0, 2, 255}, {0, 8, 0x30}, {0, 9, 0x30}};
    for (const QVariantList& c : changes)
        for (QVariantList& r : rows)
            if (r[0] == c[0] && r[1] == c[1])
                r[2] = c[2];
    return rows;
}

// Ports 0 to 3 get device 0 and ports 4 to 7 get 255. The port given as missing is left out
// altogether; the default -1 matches none.
std::vector<QVariantList> portRows(int missing = -1)
{
    std::vector<QVariantList> rows;
    for (int port = 0; port < 8; ++port)
        if (port != missing)
            rows.push_back({port, port < 4 ? 0 : 255});
    return rows;
}

// Builds 4 x 6 = 24 rows of reference cards, of which at most one is replaced. The defaults of -1
// match no row, so a call without arguments gives the unchanged reference.
std::vector<QVariantList> virtualRows(int lpno = -1, int slot = -1, QVariant card = QVariant())
{
    std::vector<QVariantList> rows;
    for (int l = 0; l < 4; ++l)
        for (int s = 0; s < 6; ++s)
            rows.push_back({l, s, l == lpno && s == slot ? card : QVariant(ReferenceVirtualCard(l, s))});
    return rows;
}

class CabinetCompare : public TransferFixture {
protected:
    void SetUp() override
    {
        TransferFixture::SetUp();
        InitCodeTables();
    }
    // Call it once per test and before load(): it ends by closing both databases, which the form
    // then opens by path.
    void tables(const std::vector<QVariantList>& workCards, const std::vector<QVariantList>& fileCards,
                const std::vector<QVariantList>& workPorts, const std::vector<QVariantList>& filePorts,
                const std::vector<QVariantList>& workVirtual = virtualRows(), const std::vector<QVariantList>& fileVirtual = virtualRows())
    {
        addTable(*work, {QStringLiteral("806"), kCards, workCards});
        addTable(*file, {QStringLiteral("806"), kCards, fileCards});
        addTable(*work, {QStringLiteral("8061"), kPorts, workPorts});
        addTable(*file, {QStringLiteral("8061"), kPorts, filePorts});
        addTable(*work, {QStringLiteral("857"), kVirtual, workVirtual});
        addTable(*file, {QStringLiteral("857"), kVirtual, fileVirtual});
        file.reset();
        work.reset();
    }
    Form::Result load(Form::Kind kind = Form::Kind::CardsAndPorts) { return form.load(workPath, filePath); }
    // The three columns are the slot, the working copy's card and the file's card.
    QStringList row(GridModel& grid, int r) const
    {
        return {grid.textMatrix(r, 0), grid.textMatrix(r, 1), grid.textMatrix(r, 2)};
    }
    Form form{Form::Kind::CardsAndPorts};
};

TEST_F(CabinetCompare, IdenticalTablesDifferInNothing)
{
    tables(cardRows(), cardRows(), portRows(), portRows());
    EXPECT_EQ(load(), Form::Result::NothingDiffers);
    EXPECT_EQ(form.grdCard().rows(), 2);
    EXPECT_EQ(form.grdCard().textMatrix(0, 0), LoadTitleString(8384));
    EXPECT_EQ(form.grdCard().textMatrix(1, 2), LoadTitleString(9144));
}

// Five rows are the two headings and three differences. Labels count from 1, so cabinet 0, slot 1
// reads "C1 - S2". Slots 8 and 9 both go from 0x30 to 0x31, yet only slot 8 is listed, with the
// same card name on both sides.
TEST_F(CabinetCompare, ListsEachDifferingCardUnderItsSlot)
{
    // Slot 1 changed; slot 2 empty in the system, carded in the file; module slots 8 and 9 differ
    // in their lower bits only; a Null card is never listed.
    tables(cardRows({{0, 0, QVariant()}}), cardRows({{0, 1, 18}, {0, 2, 38}, {0, 8, 0x31}, {0, 9, 0x31}}), portRows(),
           portRows());
    EXPECT_EQ(load(), Form::Result::Differences);
    GridModel& g = form.grdCard();
    ASSERT_EQ(g.rows(), 5);
    EXPECT_EQ(row(g, 2), (QStringList{"C1 - S2", GetCardName(49), GetCardName(18)}));
    EXPECT_EQ(row(g, 3), (QStringList{"C1 - S3", LoadTitleString(10000), GetCardName(38)}));
    EXPECT_EQ(row(g, 4), (QStringList{"C1 - S9", "KRB DBD [XXOO]", "KRB DBD [XXOO]"}));
}

// The file lacks slot 9, which is therefore listed as "C1 - S10" with the same text that stands
// for the empty card 255.
TEST_F(CabinetCompare, ASlotOnOneSideOnlyIsListed)
{
    std::vector<QVariantList> fewer = cardRows();
    fewer.pop_back();
    tables(cardRows(), fewer, portRows(), portRows());
    EXPECT_EQ(load(), Form::Result::Differences);
    ASSERT_EQ(form.grdCard().rows(), 3);
    EXPECT_EQ(row(form.grdCard(), 2), (QStringList{"C1 - S10", "KRB DBD [XXOO]", LoadTitleString(10000)}));
}

// Port 2 is absent from the file only. Pairing rows by position would shift ports 3 to 7 and list
// them too, so the rows must be matched by port number. Unlike slots, ports are shown with their
// stored number.
TEST_F(CabinetCompare, APortMissingMidTableIsTheOnlyPortListed)
{
    tables(cardRows(), cardRows(), portRows(), portRows(2));
    EXPECT_EQ(load(), Form::Result::Differences);
    GridModel& g = form.grdPort();
    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(g.textMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(g.textMatrix(2, 2), LoadTitleString(10000));
    EXPECT_EQ(form.grdCard().rows(), 2);
}

// Virtual cabinets are labelled after the two real ones: lpno 1, slot 2 reads "C4 - S3". At
// version 409 the same difference in table 857 must go unnoticed.
TEST_F(CabinetCompare, TheVirtualCabinetIsComparedFromV410)
{
    tables(cardRows(), cardRows(), portRows(), portRows(), virtualRows(), virtualRows(1, 2, 255));
    EXPECT_EQ(load(), Form::Result::Differences);
    ASSERT_EQ(form.grdCard().rows(), 3);
    EXPECT_EQ(form.grdCard().textMatrix(2, 0), QStringLiteral("C4 - S3"));
    EXPECT_EQ(form.grdCard().textMatrix(2, 2), LoadTitleString(10000));

    gDbVersion = 409;
    Form older{Form::Kind::CardsAndPorts};
    EXPECT_EQ(older.load(workPath, filePath), Form::Result::NothingDiffers);
}

TEST_F(CabinetCompare, AnEmptyCardTableIsANoticeThatOnlyCloses)
{
    tables(cardRows(), {}, portRows(), portRows());
    EXPECT_EQ(load(), Form::Result::Notice);
    EXPECT_FALSE(form.okEnabled());
    EXPECT_EQ(form.Label1(1).caption(), LoadTitleString(9146));
    EXPECT_EQ(form.Label1(2).caption(), LoadTitleString(9147));
    EXPECT_EQ(form.Label1(3).caption(), QString());
    EXPECT_EQ(form.grdCard().rows(), 2);
}

// The empty second path stands for a new file. Only lpno 0, slot 1 is listed, so the other 23
// reference cards must equal those the form compares with.
TEST_F(CabinetCompare, TheWorkingCopysVirtualCabinetAgainstANewFilesCards)
{
    tables(cardRows(), cardRows(), portRows(), portRows(), virtualRows(0, 1, 255));
    Form virtualForm{Form::Kind::VirtualCabinet};
    EXPECT_EQ(virtualForm.load(workPath, QString()), Form::Result::Differences);
    ASSERT_EQ(virtualForm.grdCard().rows(), 3);
    EXPECT_EQ(virtualForm.grdCard().textMatrix(2, 0), QStringLiteral("C3 - S2"));
    EXPECT_EQ(virtualForm.grdCard().textMatrix(2, 1), LoadTitleString(10000));
}

// The same slot as in the test before, but Null instead of 255: 255 counts as an empty slot and is
// listed, Null is skipped.
TEST_F(CabinetCompare, ANullVirtualCardIsNeverListed)
{
    tables(cardRows(), cardRows(), portRows(), portRows(), virtualRows(0, 1, QVariant()));
    Form virtualForm{Form::Kind::VirtualCabinet};
    EXPECT_EQ(virtualForm.load(workPath, QString()), Form::Result::NothingDiffers);
}

} // namespace
} // namespace q40::test
