// A value that fills its cell, replaced as a user replaces it: typed over at once or after F2,
// with the whole old text selected, or pasted over.
#include "platform/clipboard.h"
#include "platform/ui/grid_view.h"
#include "rules_window_fixture.h"
#include <QTest>
#include <memory>

using namespace q40;
using namespace q40::test;

namespace {

// An MMC of the tests' own: each column holds a value as long as its typing rule allows.
constexpr int kMmc = 953;
constexpr int kRow = 1;

struct FullCell {
    const char* kind;
    int col;
    const char* full;
    const char* typedOver;
};
const FullCell kCells[] = {
    {"number (digits and a dot, 2 bytes)", 2, "30", "45"},
    {"digits (4 bytes)", 3, "1234", "9876"},
    {"dial digits (digits, # and *, 3 bytes)", 4, "12#", "*90"},
    {"text (5 bytes)", 5, "Front", "Night"},
};

enum class Road { TypedAtOnce,
                  TypedAfterF2,
                  Pasted };

class TypingOver : public RulesWindowFixture {
protected:
    void SetUp() override
    {
        RulesWindowFixture::SetUp();
        setLayout(kMmc, 6, {"Port", "Station", "Minutes", "Code", "Dial", "Name"});
        setRule(QStringLiteral("KeyPressEdit"), kMmc,
                {QStringLiteral("009231"), {{3, "2"}, {4, "4"}, {5, "3"}, {6, "5"}}});
        QStringList full;
        for (const FullCell& c : kCells)
            full << QString::fromLatin1(c.full);
        registerFill({10}, full);
        ASSERT_NE(openMmc(kMmc), nullptr);
        // After the sheet area has put the desktop's clipboard in place.
        scopedBoard_ = std::make_unique<ScopedClipboard>(board_);
    }
    void TearDown() override
    {
        scopedBoard_.reset();
        RulesWindowFixture::TearDown();
    }

    // Replaces the cell's text along the road; the text the cell then holds.
    QString replace(int col, const QString& text, Road road)
    {
        QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, view_->cellRect(kRow, col).center());
        if (road == Road::TypedAfterF2)
            QTest::keyClick(view_, Qt::Key_F2);
        if (road == Road::Pasted) {
            board_.setText(text);
            QTest::keyClick(view_, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(view_, text);
        }
        if (road != Road::Pasted)
            QTest::keyClick(view_, Qt::Key_Return);
        return cell(kRow, col);
    }

    MemoryClipboard board_;
    std::unique_ptr<ScopedClipboard> scopedBoard_;
};

TEST_F(TypingOver, AFullLengthValueIsReplacedWhateverTheRoad)
{
    for (const Road road : {Road::TypedAtOnce, Road::TypedAfterF2, Road::Pasted}) {
        for (const FullCell& c : kCells) {
            SCOPED_TRACE(testing::Message() << c.kind << ", road " << int(road));
            const QString before = cell(kRow, c.col);
            const QString over = before == QLatin1String(c.full) ? QString::fromLatin1(c.typedOver) : QString::fromLatin1(c.full);
            EXPECT_EQ(replace(c.col, over, road), over);
            EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('\n')).toStdString();
        }
    }
}

TEST_F(TypingOver, AfterTheCursorOfAFullValueAKeyIsStillRefused)
{
    for (const FullCell& c : kCells) {
        SCOPED_TRACE(c.kind);
        QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, view_->cellRect(kRow, c.col).center());
        QTest::keyClick(view_, Qt::Key_F2);
        ASSERT_NE(view_->editor(), nullptr);
        QTest::keyClick(view_->editor(), Qt::Key_End);   // the selection goes, the cursor at the end
        QTest::keyClicks(view_->editor(), QStringLiteral("1"));
        QTest::keyClick(view_->editor(), Qt::Key_Return);
        EXPECT_EQ(cell(kRow, c.col), QString::fromLatin1(c.full));
    }
}

} // namespace
