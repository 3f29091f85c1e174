// The workbook reader program as the import runs it: a read the caller cancels, or one that never
// ends, ends the reader process at once and gives nothing; a file that is no regular file is
// refused before any reader runs; and the answer is taken whole or not at all.
#include "import/workbook_fixture.h"
#include "platform/spreadsheet/reader_answer.h"
#include "platform/spreadsheet/spreadsheet_reader.h"
#include "platform/spreadsheet/workbook_process.h"
#include "platform/timing.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace q40::spreadsheet {
namespace {

class ReaderProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("book.xls"));
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("any bytes: the stand-in reader never looks");
    }

    // Reads a range with the stand-in reader, asking `cancelled` after every batch of events;
    // the error the read ends with.
    SpreadsheetError readEnding(const std::function<bool()>& cancelled)
    {
        try {
            spreadsheetReader().readRange(path_, QStringLiteral("Stations"), {1, 1, 10, 2}, {cancelled, {}});
        } catch (const SpreadsheetError& e) {
            return e;
        }
        ADD_FAILURE() << "read";
        return SpreadsheetError(0, QString());
    }

    test::ScopedTimeScale fullMinute_{"1"};
    QTemporaryDir dir_;
    QString path_;
    test::HangingReader hanging_{dir_.path()};
    ScopedReaderProgram program_{hanging_.program()};
};

TEST_F(ReaderProgram, CancelEndsTheReaderAtOnceAndGivesNothing)
{
    // The caller's Cancel, and the program closing (every wait ended), both end the read.
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closing" : "Cancel");
        QFile::remove(hanging_.pidFile());
        const SpreadsheetError e = readEnding([&] {
            if (hanging_.pid() == 0)
                return false;
            if (!closing)
                return true;
            timing::endAllWaits();
            return false;
        });
        timing::resumeWaits();
        EXPECT_EQ(e.number(), SpreadsheetError::Cancelled) << e.what();
        ASSERT_NE(hanging_.pid(), 0);
        EXPECT_FALSE(test::ProcessExists(hanging_.pid()));
    }
}

// The minute a reader is given is scaled by the timing setting, as every wait of the program is:
// at a hundredth a reader that hangs is ended after 0.6 s, not a minute.
TEST_F(ReaderProgram, AReaderThatNeverAnswersIsEndedAtTheScaledLimit)
{
    const test::ScopedTimeScale hundredth("0.01");
    QElapsedTimer clock;
    clock.start();
    const SpreadsheetError e = readEnding({});
    const qint64 elapsed = clock.elapsed();
    EXPECT_EQ(e.number(), SpreadsheetError::CannotOpen);
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("did not finish"))) << e.what();
    EXPECT_LT(elapsed, 30'000);
    ASSERT_NE(hanging_.pid(), 0);
    EXPECT_FALSE(test::ProcessExists(hanging_.pid()));
}

// A named pipe given an .xls name kept the reader waiting for its writer until the limit.
TEST_F(ReaderProgram, AFileThatIsNoRegularFileIsRefusedBeforeAnyReaderRuns)
{
    const QString fifo = dir_.filePath(QStringLiteral("pipe.xls"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir_.filePath(QStringLiteral("folder.xls"));
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const QString& path : {fifo, folder, QStringLiteral("/dev/null")}) {
        SCOPED_TRACE(path.toStdString());
        for (const bool list : {true, false}) {
            try {
                if (list)
                    spreadsheetReader().sheetNames(path, {});
                else
                    spreadsheetReader().readRange(path, QStringLiteral("Stations"), {1, 1, 1, 1}, {});
                ADD_FAILURE() << "read";
            } catch (const SpreadsheetError& e) {
                EXPECT_EQ(e.number(), SpreadsheetError::CannotOpen);
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("not a regular file"))) << e.what();
            }
        }
    }
    EXPECT_FALSE(hanging_.ran());
}

// What the reader program writes is taken whole, held to what was asked, or not at all.
TEST(ReaderAnswer, AnAnswerIsTakenWholeOrRefused)
{
    ReaderRequest range;
    range.kind = ReaderRequest::Kind::Range;
    range.range = {3, 2, 4, 3};   // two rows of two cells
    const QStringList first{QStringLiteral("201"), QString()};
    const QStringList second{QStringLiteral("Anna's desk"), QStringLiteral("0055")};
    const QByteArray whole = RowFrame(first) + RowFrame(second) + EndFrame();

    // Byte by byte, as a pipe may hand it over.
    AnswerReader answer(range);
    for (const char byte : whole) {
        EXPECT_FALSE(answer.complete());
        answer.append(QByteArray(1, byte));
    }
    EXPECT_TRUE(answer.complete());
    EXPECT_EQ(answer.takeRows(), (std::vector<QStringList>{first, second}));

    // A read that fails part way says why, with the error's number.
    AnswerReader failed(range);
    failed.append(RowFrame(first) + ErrorFrame(SpreadsheetError(SpreadsheetError::NoTextForm, QStringLiteral("cell 4,2"))));
    EXPECT_TRUE(failed.complete());
    ASSERT_TRUE(failed.error().has_value());
    EXPECT_EQ(failed.error()->number(), SpreadsheetError::NoTextForm);
    EXPECT_STREQ(failed.error()->what(), "cell 4,2");

    for (const qsizetype cut : {qsizetype(0), qsizetype(3), whole.size() / 2, whole.size() - 1}) {
        AnswerReader cutShort(range);
        cutShort.append(whole.left(cut));
        EXPECT_FALSE(cutShort.complete()) << cut;
    }

    ReaderRequest names;
    const QByteArray countPastTheFrame = QByteArray::fromHex("0000000501ffffffff");
    const QByteArray textPastTheFrame = QByteArray::fromHex("0000000c010000000100000010414243");
    const struct {
        const char* what;
        const ReaderRequest& request;
        QByteArray bytes;
    } refused[] = {
        {"a row too few", range, RowFrame(first) + EndFrame()},
        {"a row too many", range, whole.left(whole.size() - EndFrame().size()) + RowFrame(first)},
        {"a cell too few", range, RowFrame({QStringLiteral("201")})},
        {"bytes after the end", range, whole + QByteArray(1, '\0')},
        {"a row after an error", range, ErrorFrame(SpreadsheetError(1, QString())) + RowFrame(first)},
        {"names for a range", range, SheetNamesFrame({QStringLiteral("Stations")})},
        {"rows for a sheet list", names, RowFrame(first)},
        {"no names", names, EndFrame()},
        {"a count past its frame", names, countPastTheFrame},
        {"a text past its frame", names, textPastTheFrame},
        {"a frame of no kind", names, QByteArray::fromHex("00000000")},
        {"a frame longer than any row", names, QByteArray::fromHex("7fffffff")},
    };
    for (const auto& c : refused) {
        AnswerReader answer(c.request);
        try {
            answer.append(c.bytes);
            ADD_FAILURE() << "taken: " << c.what;
        } catch (const SpreadsheetError& e) {
            EXPECT_EQ(e.number(), SpreadsheetError::CannotOpen) << c.what;
        }
    }
}

} // namespace
} // namespace q40::spreadsheet
