#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>
#include <deque>
#include <map>

// The program storage of the simulated system, as the program-file port (5003) serves it: the
// stored files with their sizes and dates, the storage's total and used size, the file list,
// the upload of a file (its description, its blocks, then reports of the writing) and the
// delete. It is written from what the program expects of the peer, with its own encoding of the
// frames, and every exchange can be told to misbehave.
namespace q40sim {

struct StoredProgram {
    QString name;
    QByteArray content;
    QString date;
};

// How the system answers the next exchange of one kind.
enum class FileAnswer {
    Normal,
    Refuse,           // an acknowledgement whose status is 0x00 (a list: no answer)
    Silence,          // no answer at all
    Close,            // the connection closed instead of the answer (during a file: half-way)
    UnknownCommand,   // an answer whose command byte is 0x20
    Late,             // the answer, after `lateMs` (longer than the program's time-out)
};

// The exchanges, by the command byte of the program's request.
enum FileExchange { ExchangeList = 0x12,
                    ExchangeUploadInfo = 0x13,
                    ExchangeData = 0x14,
                    ExchangeDelete = 0x15 };

class ProgramStorage {
public:
    // What the connection does with one arrival: writes (each after its delay, counted from the
    // previous one), then perhaps a close.
    struct Write {
        int delayMs = 0;
        QByteArray bytes;
    };
    struct Output {
        QList<Write> writes;
        bool close = false;
    };

    void setTotal(quint32 total) { total_ = total; }
    quint32 total() const { return total_; }
    quint32 used() const;
    void addFile(const StoredProgram& file);
    QList<StoredProgram> files() const { return files_; }
    // The last file the program uploaded completely (its bytes as they arrived).
    StoredProgram lastUpload() const { return lastUpload_; }
    QByteArray lastUploadInfo() const { return lastInfo_; }
    QList<QByteArray> deleteRequests() const { return deletes_; }

    // ---- scripting
    void script(FileExchange exchange, FileAnswer answer, int times = 1);
    void setLateMs(int ms) { lateMs_ = ms; }
    // The entry bytes each list frame carries, in frame order; the last value holds for every
    // further frame (144 = four whole entries, the most a frame holds).
    void setListFrameEntryBytes(const QVector<int>& perFrame) { frameEntryBytes_ = perFrame; }
    // The next answer's bytes go out cut at these offsets, in separate writes `spacingMs` apart.
    void cutNextAnswer(const QVector<int>& offsets, int spacingMs = 2)
    {
        cuts_ = offsets;
        cutSpacingMs_ = spacingMs;
    }
    // How the writing of an uploaded file is reported: `progressReports` reports (bytes written
    // so far) and then the final status (0xEF finished, 0 to 8 an error code); with
    // `finalWithLastBlock` everything comes as the answer to the last block, in one write.
    void setWriteReports(int progressReports, int finalStatus, bool finalWithLastBlock = false);
    int reportPauseMs = 5;

    Output receive(const QByteArray& bytes);
    // A new connection starts with no request half-read and no file being received.
    void connectionOpened();

private:
    FileAnswer next(FileExchange exchange);
    Output answer(FileExchange exchange, const QByteArray& bytes, FileAnswer how);
    QByteArray listReply() const;
    QList<Write> writeReports(const StoredProgram& file, bool answerToLastBlock) const;
    Output cut(const QByteArray& bytes, int delayMs);

    quint32 total_ = 8 * 1024 * 1024;
    QList<StoredProgram> files_;
    StoredProgram lastUpload_;
    QByteArray lastInfo_;
    QList<QByteArray> deletes_;
    std::map<int, std::deque<FileAnswer>> scripts_;
    int lateMs_ = 0;
    QVector<int> frameEntryBytes_{144};
    QVector<int> cuts_;
    int cutSpacingMs_ = 2;
    int progressReports_ = 2;
    int finalStatus_ = 0xEF;
    bool finalWithLastBlock_ = false;

    QByteArray inbox_;
    StoredProgram receiving_;
    qint64 remaining_ = -1;   // bytes of the file still to come; -1 while no file is announced
    qint64 announced_ = 0;
    FileAnswer dataAnswer_ = FileAnswer::Normal;
};

} // namespace q40sim
