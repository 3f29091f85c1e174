/*
 * Checks which files Database::open() and Database::create() accept and which error they give for
 * the rest. Helpers write chosen bytes to a file, or fill a database, close it and return its
 * bytes, so that a test can open a damaged copy under a new name. Content that is no whole
 * database gives NotADatabase, while a path that cannot be used gives CannotOpen.
 */
#include "db_fixture.h"

#include <QFile>

namespace q40::db::test {
namespace {

class OpenFiles : public DbFixture {
protected:
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = pathOf(name);
        QFile file(path);
        // A fatal check would not compile in a function that returns a value, so this one only
        // records the failure. The file is flushed and closed when it goes out of scope, before
        // the caller opens the path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // A database of several pages, closed, as bytes.
    QByteArray filledDatabase()
    {
        createNumberPlan();
        // One transaction covers all 2000 inserts, and it must be committed before close(), which
        // rolls back an open transaction. port % 200 keeps device between 0 and 199, within a
        // Byte.
        Transaction transaction(*db);
        for (int port = 0; port < 2000; ++port)
            insert(QStringLiteral("724"), {port, port % 200, QString::number(port), QStringLiteral("x")});
        transaction.commit();
        const QString path = db->path();
        db->close();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

TEST_F(OpenFiles, TextFileRenamedQvmIsNotADatabase)
{
    const QString path = writeFile(QStringLiteral("config.QVM"), "This is a plain text file.\nIt holds no tables.\n");
    EXPECT_EQ(errorOf([&] { Database::open(path); }), DbErrorCode::NotADatabase);
    // The call above has already proved that opening throws; this second one catches the error to
    // see that its message names the file.
    try {
        Database::open(path);
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("config.QVM"))) << e.what();
    }
}

TEST_F(OpenFiles, EmptyFileIsNotADatabase)
{
    EXPECT_EQ(errorOf([&] { Database::open(writeFile(QStringLiteral("empty.QVM"), {})); }), DbErrorCode::NotADatabase);
}

TEST_F(OpenFiles, TruncatedDatabaseIsNotADatabase)
{
    const QByteArray whole = filledDatabase();
    ASSERT_GT(whole.size(), 8 * 4096);
    // Opening the uncut bytes first shows that the failures below come from the cut and not from
    // copying the file.
    ASSERT_NO_THROW(Database::open(writeFile(QStringLiteral("whole.QVM"), whole)));
    // The casts give the list elements one type, as the loop's braced list requires. The cuts run
    // from 20 bytes to a file lacking only its last 100, so a readable beginning is not enough to
    // pass.
    for (qsizetype length : {qsizetype(20), qsizetype(100), qsizetype(1000), qsizetype(4096), whole.size() / 2, whole.size() - 100}) {
        SCOPED_TRACE(length);
        const QString path = writeFile(QStringLiteral("cut%1.QVM").arg(length), whole.left(length));
        EXPECT_EQ(errorOf([&] { Database::open(path); }), DbErrorCode::NotADatabase);
    }
}

TEST_F(OpenFiles, MissingFileIsNotCreated)
{
    const QString path = pathOf(QStringLiteral("missing.QVM"));
    EXPECT_EQ(errorOf([&] { Database::open(path); }), DbErrorCode::CannotOpen);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(errorOf([&] { Database::open(pathOf(QString())); }), DbErrorCode::CannotOpen);  // a folder
}

TEST_F(OpenFiles, CreateRefusesAnExistingFileAndMakesAnOpenableOne)
{
    EXPECT_EQ(errorOf([&] { Database::create(db->path()); }), DbErrorCode::CannotOpen);
    const QString path = pathOf(QStringLiteral("new.mdb"));
    Database::create(path)->close();
    auto reopened = Database::open(path);
    // A new database without tables still opens, unlike the zero-length file above.
    EXPECT_TRUE(reopened->tableNames().isEmpty());
}

TEST_F(OpenFiles, ReadOnlyRefusesWrites)
{
    createNumberPlan();
    const QString path = db->path();
    db->close();
    // The second argument asks for read-only access. The table is shown to exist first, so the
    // error from DELETE cannot be about a missing table.
    auto readOnly = Database::open(path, true);
    EXPECT_TRUE(readOnly->tableExists(QStringLiteral("724")));
    EXPECT_THROW(readOnly->execute(QStringLiteral("DELETE * FROM 724")), DbError);
}

} // namespace
} // namespace q40::db::test
