#pragma once
#include "q40sim/program_storage.h"
#include "q40sim/sim_config.h"
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

class QThread;

// A stand-in for the telephone system on the loopback network. It listens on the link port
// (5000), the re-login port (5200) and the program-file port (5003) (tests take free ports),
// answers the session start with its identity record, serves items from its configuration,
// takes uploads (so that reading an item back returns what was sent), and can be told to
// misbehave. It runs on a thread of its own, so it keeps serving while the program waits in a
// nested event loop or sleeps. Every frame both ways is logged.
namespace q40sim {

// How the simulated system answers the next request for an item (254: the session start).
enum class Reaction {
    Normal,            // the item's records (the identity record for the session start)
    Refuse,            // one frame of kind 0xE0
    RefuseAfterData,   // the item's frames, but the last one replaced by a refusal
    Silence,           // no answer at all
    Close,             // the connection is closed instead of an answer
    Notice226,         // item 254 sub 1, kind 0xE2
    Notice229,         // item 254 sub 1, kind 0xE5
    AddressNotice,     // item 254 sub 1, kind 0xEA with the address of setAddressNotice
    EmptyIdentity,     // item 254 sub 1, kind 0xEF, no payload
    LogoutMidReply,    // half of the item's frames, then a forced log-out (sub 0) in a later write
    LogoutAfterReply,  // the whole reply and a forced log-out (sub 0) in one write
    CloseMidReply,     // half of the item's frames, then the connection is closed
    ForeignFrameMidReply,  // a frame of another item in the middle of the reply
    NoLastFrame,       // the item's frames with the last one's kind changed to 0xE1 (ends, but not 0xEF)
    Flood,             // frames of kind 0xFF without end, until the program closes
    Trickle,           // the answer one byte at a time, one byte per trickle interval
    Late,              // the answer whole, after the late delay
};

// A fault in the records the system sends back for an item (what a verification must catch).
enum class ReadBackFault {
    AlterByte,    // one byte of the records changed (the byte at the given offset, plus 1)
    DropRecord,   // the last record left out
};

// How the system answers one frame of an upload (Trickle: accepted, one byte per trickle
// interval; Garbage: 100 bytes of noise that never end a frame; Late: accepted, whole, after the
// late delay).
enum class UploadAnswer { Accept,
                          Refuse,
                          Silence,
                          Close,
                          Trickle,
                          Garbage,
                          Late };

// How reply bytes are cut into writes.
struct WritePlan {
    enum class Mode {
        Whole,          // the whole reply in one write
        FramePerWrite,  // one write per frame
        SplitAt,        // writes cut at the byte offsets in `cuts`
        GroupsAwaitAck, // `groupFrames` frames per write; each further group waits for an ItemAck
    };
    Mode mode = Mode::Whole;
    std::vector<int> cuts;
    int groupFrames = 24;
    int pauseMs = 2;  // between two writes of one reply
};

struct LogEntry {
    enum class Kind { FromProgram,
                      ToProgram,
                      Accepted,
                      ClosedByProgram,
                      ClosedBySimulator };
    Kind kind = Kind::FromProgram;
    int connection = 0;       // 1, 2, ... in the order of acceptance
    int listenerPort = 0;     // the link (5000), re-login (5200) or file (5003) role's port
    QByteArray frame;         // the 80 bytes of a frame
};

class Simulator {
public:
    struct Options {
        QString address = QStringLiteral("127.0.0.1");
        int linkPort = 0;      // 0: a free port
        int reloginPort = 0;
        int filePort = 0;
        QString configPath;    // a configuration file; uploads write into it
        QString referencePath; // the reference database with db_info
        // The identity record; by default the one the configuration's file_info describes.
        std::optional<Identity> identity;
    };

    Simulator();
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    bool start(const Options& options, QString* error = nullptr);
    void stop();

    int linkPort() const;
    int reloginPort() const;
    int filePort() const;

    // ---- scripting (any thread)
    void setIdentity(const Identity& identity);
    Identity identity() const;
    // The next `times` requests for `itemId` get `reaction` (254: the session start).
    void script(int itemId, Reaction reaction, int times = 1);
    void setAddressNotice(const QHostAddress& address);
    // Serve these bytes for the item instead of its table.
    void setItemPayload(int itemId, const QByteArray& payload);
    // The next `times` replies with the item's records once it has been uploaded carry `fault`
    // (`offset`: the byte altered); replies before its upload are not spoiled.
    void scriptReadBack(int itemId, ReadBackFault fault, int times = 1, int offset = 0);
    void setReplyChunk(int bytes);   // payload bytes per reply frame, 1..72
    void setWritePlan(const WritePlan& plan);
    // The pause between two bytes of a Trickle answer (500 ms unless set).
    void setTrickleInterval(int ms);
    // How long a Late answer is held back (1000 ms unless set); -1: until releaseLateAnswers.
    void setLateDelay(int ms);
    // The answers held behind a late answer come one write at a time, `ms` apart, once it is out,
    // as a system that was held up answers what it has in turn (0, as unless set: all at once,
    // right behind it). One late answer at a time then.
    void setHeldAnswerGap(int ms);
    // Returns once the held answers are written, or with a gap, once the late answer is (call it
    // from another thread than the simulator's).
    void releaseLateAnswers();
    // Frame `frameNumber` (1, 2, ...) of the next upload of `itemId` gets `answer`.
    void scriptUploadFrame(int itemId, int frameNumber, UploadAnswer answer);
    // Sends a forced log-out (sub 0 by the system, 2 by the administrator) on the newest
    // connection now.
    void sendForcedLogout(int sub);
    void sendRaw(const QByteArray& bytes);
    void dropConnection();
    // Called on the simulator's thread for every log entry (the command prints them).
    void setLogSink(std::function<void(const LogEntry&)> sink);

    // ---- the program storage of the program-file port (any thread)
    void editProgramStorage(const std::function<void(ProgramStorage&)>& edit);
    ProgramStorage programStorage() const;   // a copy, as it is now

    // ---- what happened (any thread)
    QList<LogEntry> log() const;
    void clearLog();
    QList<QByteArray> framesFromProgram() const;
    QList<QByteArray> framesToProgram() const;
    // The payload of the last complete upload of the item.
    QByteArray uploadedItem(int itemId) const;
    int openConnections() const;
    // The rows of a configuration table as the system holds them now.
    std::vector<QVariantList> configRows(const QString& table) const;

    class Worker;

private:
    std::unique_ptr<QThread> thread_;
    Worker* worker_ = nullptr;
};

const char* reactionName(Reaction reaction);
const char* uploadAnswerName(UploadAnswer answer);

} // namespace q40sim
