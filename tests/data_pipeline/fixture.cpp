/*
 * Builds a complete data folder on disk for the pipeline tests: schemas, tab-separated row files
 * and one template row, all below a temporary directory. valid() writes the set through write(),
 * which also keeps each text in files_ under its relative path. append() and replace() work on
 * that kept text and write the whole file again, so they do not see changes made to the disk in
 * another way. remove() drops the file and its kept text together.
 */
#include "fixture.h"
#include <QDir>
#include <QFile>
#include <QStringList>
#include <stdexcept>

namespace q40::test {

namespace {

// The text reaches the schema file as it stands here, indentation included. item_select and the
// other tables get their country, System and Version columns from the @applicability line, which
// is why row files may name them although no field line does.
const char* kReferenceSchema = R"(# reduced reference catalogue: two languages are enough here
table lang_table key=lang_id
    lang_id SHORT
    english TEXT(255)
    german TEXT(255)

table TREE_TEXT key=mmc_no,msg_id
    msg_id SHORT
    mmc_no SHORT
    mmc_group BYTE
    flag SHORT
    @applicability
    english TEXT(100)
    german TEXT(100)

table item_select key=mmc_no,text_id
    mmc_no SHORT
    text_id SHORT
    @applicability
    english TEXT(100)
    german TEXT(100)

table sheet_draw key=mmc_no
    mmc_no SHORT
    fixed_rows SHORT
    @applicability

table port_info
    syskind BYTE
    cabinet BYTE
    slot BYTE
    Start SHORT
    End SHORT
    Count SHORT
    Device BYTE
    grp_name TEXT(30)
    @applicability

table card_define key=card_id
    card_id SHORT
    Name TEXT(30)
    position SHORT
    @applicability

table db_info key=msg_id
    msg_id SHORT
    table SHORT
    field_count BYTE
    record_length SHORT
    width{0..9} BYTE
    @applicability
)";

// valid() gives table 20000 no rows, and mode has a default that tests tell apart from an empty
// cell. A wire layout test replaces the words "table 20000" in this text, so they have to stay
// findable.
const char* kConfigSchema = R"(table file_info
    db_version SHORT
    country_id BYTE
    country TEXT(20)

table 20000
    System_id BYTE
    passcode TEXT(4)
    mode BYTE default=1
)";

// Both port layouts with every landmark, as few ranges as that takes.
QString portRows()
{
    // The two Version values keep the layouts apart. Both carry the same six group names over
    // different ranges: port 272 lies in IP-PHONE under post and in VIRTUAL-EXT under pre.
    const char* post = "0041099999";
    const char* pre = "0000000409";
    struct R {
        int cab, slot, start, end, dev;
        const char* grp;
        const char* ver;
    };
    const R rows[] = {
        {0, 0, 0, 23, 255, "CABINET-1", "0000099999"},
        {1, 0, 136, 159, 255, "CABINET-2", "0000099999"},
        {2, 0, 240, 247, 55, "VIRTUAL-EXT", post},
        {2, 4, 272, 279, 69, "IP-PHONE", post},
        {255, 255, 432, 471, 206, "STATION-GROUP", post},
        {255, 255, 472, 501, 207, "MEMBER-GROUP", post},
        {255, 255, 502, 693, 208, "FEATURE", post},
        {255, 255, 694, 792, 209, "NUMBER-LIST", post},
        {255, 255, 242, 303, 55, "VIRTUAL-EXT", pre},
        {255, 255, 304, 423, 69, "IP-PHONE", pre},
        {255, 255, 752, 791, 206, "STATION-GROUP", pre},
        {255, 255, 792, 821, 207, "MEMBER-GROUP", pre},
        {255, 255, 822, 983, 208, "FEATURE", pre},
        {255, 255, 984, 1079, 209, "NUMBER-LIST", pre},
    };
    QString text = "syskind\tcabinet\tslot\tStart\tEnd\tCount\tDevice\tgrp_name\tVersion\n";
    // Count includes both ends of the range, so 0 to 23 gives 24 and 432 to 471 gives 40. The
    // cells must stay in the order of the header line above.
    for (const R& r : rows)
        text += QStringLiteral("1\t%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\n")
                    .arg(r.cab)
                    .arg(r.slot)
                    .arg(r.start)
                    .arg(r.end)
                    .arg(r.end - r.start + 1)
                    .arg(r.dev)
                    .arg(QLatin1String(r.grp), QLatin1String(r.ver));
    return text;
}

// A card offered everywhere, and card 49 offered in country 1 only, whose ports the port sheets
// of every other country leave out; there a row of slot class 0 keeps its name.
QString cardRows()
{
    // The masks hold 64 characters, one per country counted from 0, so country 1 is the second
    // character. They are exact opposites: no country gets both rows of card 49, and none is left
    // without one.
    const QString only1 = QStringLiteral("01") + QString(62, QLatin1Char('0'));
    const QString but1 = QStringLiteral("10") + QString(62, QLatin1Char('1'));
    return QStringLiteral("card_id\tName\tposition\tcountry\n18\t8DLI\t2\t%1\n49\t16DLI\t2\t%2\n49\t16DLI\t0\t%3\n")
        .arg(QString(64, QLatin1Char('1')), only1, but1);
}

} // namespace

QString tsv(std::initializer_list<QString> cells)
{
    return QStringList(cells).join(QLatin1Char('\t'));
}

DataFixture::DataFixture()
{
    // QTemporaryDir reports a failure through isValid() and does not throw, so it is turned into
    // an exception before anything is written.
    if (!dir_.isValid())
        throw std::runtime_error("no temporary directory");
}

DataFixture DataFixture::valid()
{
    // The directory belongs to the fixture and goes when the fixture is destroyed, so the returned
    // object must outlive the loading of its path.
    DataFixture f;
    f.write("schema/reference/reference.schema", kReferenceSchema);
    f.write("schema/config/header.schema", kConfigSchema);
    f.write("reference/lang_table/texts.tsv", "lang_id\tenglish\n0\t&File\n1\t&Link\n");
    f.write("reference/TREE_TEXT/100.tsv",
            "msg_id\tmmc_no\tmmc_group\tflag\tenglish\n1\t100\t1\t15\t100 Station Type\n2\t101\t1\t15\t101 Station Passcode\n");
    // The eight texts are the grp_name values used in portRows(), numbered from 0 to 7.
    f.write("reference/item_select/724.tsv",
            "mmc_no\ttext_id\tenglish\n"
            "724\t0\tCABINET-1\n724\t1\tCABINET-2\n724\t2\tVIRTUAL-EXT\n724\t3\tIP-PHONE\n"
            "724\t4\tSTATION-GROUP\n724\t5\tMEMBER-GROUP\n724\t6\tFEATURE\n724\t7\tNUMBER-LIST\n");
    f.write("reference/item_select/812.tsv", "mmc_no\ttext_id\tenglish\n812\t0\tInternational\n812\t1\tArgentina\n");
    f.write("reference/port_info/ports.tsv", portRows());
    f.write("reference/card_define/cards.tsv", cardRows());
    f.write("template/file_info/header.tsv", "db_version\tcountry_id\tcountry\n411\t1\tArgentina\n");
    return f;
}

void DataFixture::write(const QString& relativePath, const QString& text)
{
    const QString path = QDir(dir_.path()).filePath(relativePath);
    // QFile does not create folders, so a path in a new table folder would fail to open without
    // this.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(("cannot write " + path).toStdString());
    file.write(text.toUtf8());
    files_[relativePath] = text;
}

void DataFixture::append(const QString& relativePath, const QString& text)
{
    // For a path not written before, the map lookup yields an empty text, and the file is created
    // with the added lines alone.
    write(relativePath, files_[relativePath] + text);
}

void DataFixture::replace(const QString& relativePath, const QString& from, const QString& to)
{
    // at() throws for a path that was never written, where operator[] would quietly start from an
    // empty text.
    QString text = files_.at(relativePath);
    const int at = text.indexOf(from);
    // A stale search text stops the test here; otherwise it would go on with unchanged, valid
    // data.
    if (at < 0)
        throw std::runtime_error(("fixture text not found: " + from).toStdString());
    text.replace(at, from.size(), to);
    write(relativePath, text);
}

void DataFixture::remove(const QString& relativePath)
{
    QFile::remove(QDir(dir_.path()).filePath(relativePath));
    // Forgetting the text makes a later append() start from nothing and a later replace() throw.
    files_.erase(relativePath);
}

} // namespace q40::test
