// q40sim: the telephone-system simulator as a command, for trying the program by hand.
//   q40sim [--config FILE.QVM] [--address ADDR] [--passcode CODE] [--reference SheetInfo_Q40.mdb]
//          [--link-port 5000] [--relogin-port 5200] [--file-port 5003] [--quiet]
//          [--script ITEM:REACTION[:TIMES]]... [--trickle-interval MS] [--late-delay MS]
//          [--read-back ITEM:FAULT]... [--upload-answer ITEM:ANSWER[:FRAME]]...
// --script makes the system misbehave for the next requests of an item (254: the session
// start), for instance 254:silence, 254:trickle or 5:late (the answer whole, after the late
// delay); the reactions are named as in the log.
// --read-back spoils every read-back of an item after its first upload (not the fetches made on
// going on-line before it; an upload list may name an item twice, and the later read-back would
// replace a spoiled one), so that a verification finds them "Not Same": ITEM:drop leaves the last record out, ITEM:alter[:OFFSET]
// changes one byte.
// --upload-answer answers a frame (the first unless FRAME is given) of the next upload of an
// item otherwise than by accepting it: refuse, silence, close, trickle, garbage or late; 5:refuse
// refuses the next save of MMC 104 sent on-line.
// Without --config it serves a copy of the template DB_Q40/init_Q40.mdb beside the program, with
// cards, ports and a virtual cabinet filled in.
// Every frame both ways is printed in hexadecimal.
#include "q40sim/simulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <limits>
#include <cstdio>

namespace {

const char* kindText(q40sim::LogEntry::Kind kind)
{
    switch (kind) {
    case q40sim::LogEntry::Kind::FromProgram: return "<-";
    case q40sim::LogEntry::Kind::ToProgram: return "->";
    case q40sim::LogEntry::Kind::Accepted: return "accepted";
    case q40sim::LogEntry::Kind::ClosedByProgram: return "closed by the program";
    case q40sim::LogEntry::Kind::ClosedBySimulator: return "closed by the simulator";
    }
    return "?";
}

// "ITEM:NAME[:COUNT]": an item, one of the values First..Last of an option's kind by its name
// (`nameOf`, any case), and a count of 1 or more (1 when left out). The --script reactions and
// the --upload-answer answers are both written this way.
template <typename Kind>
bool parseItemChoice(const QString& text, Kind first, Kind last, const char* (*nameOf)(Kind), int* item, Kind* choice,
                     int* count)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    bool ok = false;
    *item = parts[0].toInt(&ok);
    if (!ok)
        return false;
    *count = parts.size() == 3 ? parts[2].toInt(&ok) : 1;
    if (!ok || *count < 1)
        return false;
    for (int k = int(first); k <= int(last); ++k) {
        if (parts[1].compare(QLatin1String(nameOf(Kind(k))), Qt::CaseInsensitive) == 0) {
            *choice = Kind(k);
            return true;
        }
    }
    return false;
}

// A value an option cannot take: said on standard error with the form it takes; the simulator
// does not start.
int refuseOption(const char* option, const QString& value, const char* form)
{
    std::fprintf(stderr, "q40sim: %s %s is not %s\n", option, qPrintable(value), form);
    return 1;
}

void quitOnSignal(int)
{
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("q40sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stands in for the telephone system on the network."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("Configuration file to serve (.QVM); uploads are written into it."), QStringLiteral("file"));
    const QCommandLineOption address(QStringLiteral("address"), QStringLiteral("Address to listen on."), QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption passcode(QStringLiteral("passcode"), QStringLiteral("The system's passcode (default: the file's)."), QStringLiteral("code"));
    const QCommandLineOption reference(QStringLiteral("reference"), QStringLiteral("Reference database with the record layouts."), QStringLiteral("file"));
    const QCommandLineOption linkPort(QStringLiteral("link-port"), QStringLiteral("Link port."), QStringLiteral("port"), QStringLiteral("5000"));
    const QCommandLineOption reloginPort(QStringLiteral("relogin-port"), QStringLiteral("Re-login port."), QStringLiteral("port"), QStringLiteral("5200"));
    const QCommandLineOption filePort(QStringLiteral("file-port"), QStringLiteral("Program-file port."), QStringLiteral("port"), QStringLiteral("5003"));
    const QCommandLineOption quiet(QStringLiteral("quiet"), QStringLiteral("Print no frames."));
    const QCommandLineOption script(QStringLiteral("script"), QStringLiteral("ITEM:REACTION[:TIMES]: how the next requests of an item are answered (254: the session start), e.g. 254:trickle."), QStringLiteral("script"));
    const QCommandLineOption readBack(QStringLiteral("read-back"), QStringLiteral("ITEM:drop or ITEM:alter[:OFFSET]: every read-back of the item after its first upload is spoiled."), QStringLiteral("fault"));
    const QCommandLineOption trickle(QStringLiteral("trickle-interval"), QStringLiteral("Milliseconds between the bytes of a trickled answer."), QStringLiteral("ms"), QStringLiteral("500"));
    const QCommandLineOption late(QStringLiteral("late-delay"), QStringLiteral("Milliseconds a late answer is held back."), QStringLiteral("ms"), QStringLiteral("1000"));
    const QCommandLineOption uploadAnswer(QStringLiteral("upload-answer"), QStringLiteral("ITEM:ANSWER[:FRAME]: how a frame of the next upload of an item is answered (refuse, silence, close, trickle, garbage, late), e.g. 5:refuse."), QStringLiteral("answer"));
    parser.addOptions({config, address, passcode, reference, linkPort, reloginPort, filePort, quiet, script, trickle, late, readBack, uploadAnswer});
    // The help on standard output with exit code 0; an option it does not know, or an argument it
    // takes none of, is refused with exit code 2 before anything starts.
    if (!parser.parse(app.arguments())) {
        std::fprintf(stderr, "q40sim: %s\n%s", qPrintable(parser.errorText()), qPrintable(parser.helpText()));
        return 2;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "q40sim: unexpected argument %s\n%s", qPrintable(parser.positionalArguments().first()),
                     qPrintable(parser.helpText()));
        return 2;
    }

    const QString dbDir = QCoreApplication::applicationDirPath() + QStringLiteral("/DB_Q40/");
    QTemporaryDir scratch;
    QString configPath = parser.value(config);
    if (configPath.isEmpty()) {
        configPath = scratch.filePath(QStringLiteral("system.QVM"));
        if (!QFile::copy(dbDir + QStringLiteral("init_Q40.mdb"), configPath)) {
            std::fprintf(stderr, "q40sim: cannot copy the template %s\n", qPrintable(dbDir + QStringLiteral("init_Q40.mdb")));
            return 1;
        }
        QFile::setPermissions(configPath, QFile::ReadOwner | QFile::WriteOwner);
        // A system has cards, ports and a virtual cabinet, which the template leaves empty.
        QString error;
        if (!q40sim::FillDefaultHardware(configPath, &error)) {
            std::fprintf(stderr, "q40sim: %s\n", qPrintable(error));
            return 1;
        }
    }

    q40sim::Simulator simulator;
    q40sim::Simulator::Options options;
    options.address = parser.value(address);
    options.linkPort = parser.value(linkPort).toInt();
    options.reloginPort = parser.value(reloginPort).toInt();
    options.filePort = parser.value(filePort).toInt();
    options.configPath = configPath;
    options.referencePath = parser.isSet(reference) ? parser.value(reference) : dbDir + QStringLiteral("SheetInfo_Q40.mdb");

    QString error;
    if (!simulator.start(options, &error)) {
        std::fprintf(stderr, "q40sim: %s\n", qPrintable(error));
        return 1;
    }
    simulator.setTrickleInterval(parser.value(trickle).toInt());
    simulator.setLateDelay(parser.value(late).toInt());
    for (const QString& entry : parser.values(script)) {
        int item = 0;
        int times = 1;
        q40sim::Reaction reaction = q40sim::Reaction::Normal;
        if (!parseItemChoice(entry, q40sim::Reaction::Normal, q40sim::Reaction::Late, q40sim::reactionName, &item,
                             &reaction, &times))
            return refuseOption("--script", entry, "ITEM:REACTION[:TIMES]");
        simulator.script(item, reaction, times);
    }
    for (const QString& entry : parser.values(readBack)) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        const bool drop = parts.value(1) == QLatin1String("drop");
        if (parts.size() < 2 || (!drop && parts.value(1) != QLatin1String("alter")))
            return refuseOption("--read-back", entry, "ITEM:drop or ITEM:alter[:OFFSET]");
        simulator.scriptReadBack(parts[0].toInt(), drop ? q40sim::ReadBackFault::DropRecord : q40sim::ReadBackFault::AlterByte,
                                 std::numeric_limits<int>::max(), parts.value(2).toInt());
    }
    for (const QString& entry : parser.values(uploadAnswer)) {
        int item = 0;
        int frame = 1;
        q40sim::UploadAnswer answer = q40sim::UploadAnswer::Accept;
        if (!parseItemChoice(entry, q40sim::UploadAnswer::Accept, q40sim::UploadAnswer::Late, q40sim::uploadAnswerName,
                             &item, &answer, &frame))
            return refuseOption("--upload-answer", entry, "ITEM:ANSWER[:FRAME]");
        simulator.scriptUploadFrame(item, frame, answer);
    }
    // A storage that is not empty, so that the program's file list has something to show.
    simulator.editProgramStorage([](q40sim::ProgramStorage& storage) {
        storage.addFile({QStringLiteral("GUV411.ZPG"), QByteArray(96 * 1024, '\x5A'), QStringLiteral("2026/03/02 09:15")});
        storage.addFile({QStringLiteral("PRI411.PGM"), QByteArray(40 * 1024, '\x5A'), QStringLiteral("2026/03/02 09:16")});
        storage.addFile({QStringLiteral("STARTUP.PRE"), QByteArray(8 * 1024, '\x5A'), QStringLiteral("2026/01/12 14:40")});
    });
    if (parser.isSet(passcode)) {
        q40sim::Identity id = simulator.identity();
        id.passcode = parser.value(passcode);
        simulator.setIdentity(id);
    }
    if (!parser.isSet(quiet)) {
        simulator.setLogSink([](const q40sim::LogEntry& e) {
            if (e.frame.isEmpty())
                std::printf("[%d] %s\n", e.connection, kindText(e.kind));
            else
                std::printf("[%d] %s %s\n", e.connection, kindText(e.kind), e.frame.toHex(' ').constData());
            std::fflush(stdout);
        });
    }
    std::printf("q40sim: %s link %d, re-login %d, program files %d, configuration %s\n", qPrintable(options.address),
                simulator.linkPort(), simulator.reloginPort(), simulator.filePort(), qPrintable(configPath));
    std::fflush(stdout);
    std::signal(SIGINT, quitOnSignal);
    std::signal(SIGTERM, quitOnSignal);
    const int rc = app.exec();
    simulator.stop();
    return rc;
}
