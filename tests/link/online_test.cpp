// Going on-line (the base items) and fetching the items of an MMC.
#include "link_fixture.h"
#include "core/wait_message.h"
#include "link/online.h"
#include "sheet/open_mmc_sheet.h"

#include <QTimer>

namespace q40::test {
namespace {

using q40sim::Reaction;

TEST(BaseItemList, DependsOnTheVersionAndTheCountry)
{
    // The order is part of the result, as the vectors are compared element by element. The tests
    // below that stop a fetch at 118 rely on it being the third item.
    const std::vector<int> base = {144, 145, 118, 141, 18, 140, 206, 131, 163, 130, 57, 50};
    const auto with = [&](std::vector<int> tail) {
        std::vector<int> all = base;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    struct Case {
        int version, country;
        std::vector<int> items;
    };
    // Version 245 brings item 249 and version 410 brings 235, in that order. From 410 on some
    // countries lose 249 again: country 46 has it at 409 but gets 235 alone at 410.
    const Case cases[] = {
        {244, 21, base},
        {245, 5, with({249})},
        {409, 46, with({249})},
        {410, 21, with({249, 235})},
        {411, 0, with({249, 235})},
        {411, 25, with({249, 235})},
        {411, 45, with({249, 235})},
        {410, 23, with({235})},
        {410, 46, with({235})},
        {411, 1, with({235})},
        {411, 24, with({235})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(link::BaseItemList(c.version, c.country), c.items) << c.version << "/" << c.country;
    }
}

TEST(CompanionItems, SomeSheetsNeedItemsBesideTheirOwn)
{
    struct Case {
        int item;
        std::vector<int> items;
    };
    // A companion usually goes before the sheet's own item, as in {111, 6}, but 144 and 163 come
    // first and their companions second. An item without a companion gives a list of itself.
    const Case cases[] = {{6, {111, 6}}, {173, {111, 173}}, {12, {181, 12}}, {46, {228, 46}}, {47, {229, 47}}, {62, {57, 62}}, {82, {241, 82}}, {89, {88, 89}}, {95, {23, 95}}, {144, {144, 145}}, {163, {163, 15}}, {5, {5}}, {237, {237}}};
    for (const Case& c : cases) {
        EXPECT_EQ(link::CompanionItems(c.item), c.items) << c.item;
    }
}

class OnLine : public LinkFixture {
protected:
    // Gives the items in the order in which the system read their requests. A request counts at
    // its last frame, so one made of several frames is listed once; item 254, which also carries
    // the session end, is left out.
    std::vector<int> requested() const
    {
        std::vector<int> items;
        for (const QByteArray& f : sim.framesFromProgram()) {
            const auto h = link::ReadFrameHeader(f);
            if (h.kind == link::FrameKindLast && h.itemId != 254)
                items.push_back(h.itemId);
        }
        return items;
    }
};

TEST_F(OnLine, TheBaseItemsAreRequestedInOrderAndTheProgramIsOnLine)
{
    goOnLine();
    ASSERT_TRUE(FetchBaseItemsFromSystem().replyOk);
    // The fixture sets version 411 and country 1, so the list ends with 235 and has no 249.
    EXPECT_EQ(requested(), link::BaseItemList(411, 1));
    EXPECT_EQ(gTransferItems, link::BaseItemList(411, 1));
    EXPECT_TRUE(gOnLine);
}

TEST_F(OnLine, ARefusedBaseItemStopsTheFetch)
{
    goOnLine();
    // The refused item still shows among the requests, because it was sent before the refusal came
    // back; 141, the next in the list, is not asked for.
    sim.script(118, Reaction::Refuse);
    EXPECT_FALSE(FetchBaseItemsFromSystem().replyOk);
    EXPECT_EQ(requested(), std::vector<int>({144, 145, 118}));
}

TEST_F(OnLine, CancelWhileTheThirdBaseItemIsAwaitedStopsBeforeTheFourth)
{
    goOnLine();
    // With no reply to 118 the fetch stays in its wait, which gives the timer below the time to
    // cancel it.
    sim.script(118, Reaction::Silence);
    // Cancel as soon as the third request has reached the system.
    QTimer poll;
    // The fetch blocks this function, so the cancel has to come from a timer that fires while the
    // wait runs the event loop. The timer stops itself first, so that CancelWait is called once.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (requested().size() == 3) {
            poll.stop();
            CancelWait();
        }
    });
    poll.start(1);
    const LinkRequest fetched = FetchBaseItemsFromSystem();
    EXPECT_FALSE(fetched.replyOk);
    // This flag tells a cancelled fetch from a refused one, as replyOk is false in both.
    EXPECT_TRUE(fetched.cancelled);
    EXPECT_EQ(requested(), std::vector<int>({144, 145, 118}));
}

TEST_F(OnLine, AnMmcIsFetchedWithItsCompanionItems)
{
    goOnLine();
    ASSERT_TRUE(link::FetchMmcItems({144, 811, QStringLiteral("811 Test")}));
    EXPECT_EQ(requested(), std::vector<int>({144, 145}));
}

TEST_F(OnLine, TheTypedValueIsPaddedOrCutToEightCharacters)
{
    goOnLine();
    // Short values are filled with zeros on the left, and long ones keep their last eight
    // characters: 1234567890 loses its leading 12.
    const struct {
        const char* typed;
        const char* sent;
    } cases[] = {{"12", "00000012"}, {"1234567890", "34567890"}, {"00000017", "00000017"}};
    for (const auto& c : cases) {
        // The answer is queued before the call, because the fetch itself opens the input box.
        scripted.queueInput(QString::fromLatin1(c.typed));
        ASSERT_TRUE(link::FetchMmcItems({237, 999, QStringLiteral("999 Value")}));
        QByteArray request;
        // Frames of earlier rounds are still in the list, so the loop keeps the last match, which
        // is the request of this round.
        for (const QByteArray& f : sentFrames(237))
            if (link::ReadFrameHeader(f).kind == link::FrameKindLast)
                request = f;
        ASSERT_EQ(request.size(), 80);
        // Byte 6 holds the length of the value, and the value itself starts at byte 8.
        EXPECT_EQ(request.at(6), 8);
        EXPECT_EQ(request.mid(8, 8), QByteArray(c.sent)) << c.typed;
    }
    const auto input = scripted.prompts(dialogs::PromptKind::InputBox);
    ASSERT_FALSE(input.isEmpty());
    EXPECT_EQ(input[0].prompt, text(2362));
    EXPECT_EQ(input[0].title, text(2363));
}

TEST_F(OnLine, NoValueTypedAsksNothingOfTheSystem)
{
    goOnLine();
    scripted.queueInput(QString());
    EXPECT_FALSE(link::FetchMmcItems({237, 999, QStringLiteral("999 Value")}));
    EXPECT_TRUE(scripted.shownMessage(text(2306) + text(2324), text(2024)));
    EXPECT_TRUE(requested().empty());
}

TEST_F(OnLine, AFailedItemOfTheMmcIsReported)
{
    goOnLine();
    // Item 6 needs 111 first, so refusing the companion ends the fetch before 6 is requested.
    sim.script(111, Reaction::Refuse);
    EXPECT_FALSE(link::FetchMmcItems({6, 105, QStringLiteral("105 Station Speed Dial")}));
    EXPECT_TRUE(scripted.shownMessage(text(2309), text(2308)));
    EXPECT_EQ(requested(), std::vector<int>({111}));
}

TEST_F(OnLine, OffLineTheSheetOpensWithoutARequest)
{
    // The fixture starts off-line and this test does not connect; the fetch still reports success,
    // so that the sheet can open on the working copy.
    EXPECT_TRUE(link::FetchMmcItems({5, 104, QStringLiteral("104 Station Name")}));
    EXPECT_TRUE(sim.framesFromProgram().isEmpty());
}

TEST_F(OnLine, TheRequestsOfAPartialSettingCarryThePorts)
{
    goOnLine();
    gSelectedPorts = {300, 2};
    ASSERT_TRUE(link::FetchMmcItems({3, 102, QStringLiteral("102 Call Forward")}));
    const QByteArray request = sentFrames(3).first();
    // Each port goes out as two bytes, high byte first: 300 is 01 2c and 2 is 00 02. Byte 6 counts
    // these four bytes, and zeros fill the frame from 12 to 80 bytes.
    EXPECT_EQ(request, QByteArray::fromHex("0103fff0000104ef012c0002") + QByteArray(68, '\0'));
}

TEST_F(OnLine, WithoutAnEntryTheSelectionIsDropped)
{
    // With no entry for the selected MMC nothing can be fetched, so the selection is cleared and
    // no sheet opens.
    gSelectedMmc = QStringLiteral("3");
    FetchMmcFromSystem();
    EXPECT_TRUE(gSelectedMmc.isEmpty());
    EXPECT_EQ(gOpenSheetCount, 0);
}

} // namespace
} // namespace q40::test
