/*
 * Plays the system's end of the program-file port without a socket: receive takes bytes as they
 * arrive and returns the delayed writes, and perhaps a close, for the connection to carry out.
 * Bytes collect in inbox_, and remaining_ decides how they are read: below zero they are requests,
 * handled by next and answer, otherwise contents of the announced file. An accepted announcement
 * switches to contents and the file's last byte switches back. connectionOpened has to run before
 * a new connection's first bytes, or they would be joined to the old ones.
 */
#include "q40sim/program_storage.h"
#include <QtEndian>
#include <algorithm>

namespace q40sim {

namespace {

constexpr char kMarker = char(0xFA);
constexpr int kListFrameBytes = 172;
constexpr int kFrameEntryRoom = 144;
constexpr char kLast = char(0xEF);
constexpr char kAccepted = char(0xE1);
constexpr char kProgressStatus = char(0x30);   // neither finished nor an error code
constexpr char kUnknownCommand = char(0x20);

// Fills from the last byte backwards, so 98304 in 4 bytes becomes 00 01 80 00.
QByteArray bigEndian(quint32 value, int width)
{
    QByteArray bytes(width, '\0');
    for (int i = width - 1; i >= 0; --i, value >>= 8)
        bytes[i] = char(value & 0xFF);
    return bytes;
}

quint32 readBigEndian(const QByteArray& bytes, int at, int width)
{
    quint32 value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

// A text field of a list entry: blanks sent as 0xFF.
QByteArray listText(const QString& text, int width)
{
    // Longer text is cut to the width, and blanks inside the text become 0xFF as well as the
    // padding.
    QByteArray bytes = text.toLatin1().left(width);
    bytes += QByteArray(width - bytes.size(), ' ');
    bytes.replace(' ', QByteArray(1, char(0xFF)));
    return bytes;
}

QByteArray header(char command, char status, char length = char(0xFF))
{
    QByteArray bytes(8, '\0');
    bytes[0] = kMarker;
    bytes[1] = command;
    bytes[2] = char(0xFF);
    bytes[3] = char(0xFF);
    bytes[5] = 1;
    bytes[6] = length;
    bytes[7] = status;
    return bytes;
}

QByteArray report(char status, quint32 written)
{
    return header(char(0x14), status) + bigEndian(written, 4);
}

// The full length of a request, which receive waits for before answering; an unknown command
// counts as 8 bytes so that it can be skipped.
int requestBytes(char command)
{
    switch (quint8(command)) {
    case ExchangeList: return 8;
    case ExchangeUploadInfo: return 48;
    case ExchangeDelete: return 20;
    default: return 8;
    }
}

} // namespace

quint32 ProgramStorage::used() const
{
    quint32 sum = 0;
    for (const StoredProgram& f : files_)
        sum += quint32(f.content.size());
    return sum;
}

// A file of the same name is replaced, and the new one goes to the end of the list.
void ProgramStorage::addFile(const StoredProgram& file)
{
    files_.erase(std::remove_if(files_.begin(), files_.end(), [&](const StoredProgram& f) { return f.name == file.name; }),
                 files_.end());
    files_.append(file);
}

void ProgramStorage::script(FileExchange exchange, FileAnswer answer, int times)
{
    for (int i = 0; i < times; ++i)
        scripts_[exchange].push_back(answer);
}

// These settings hold for every later upload, unlike scripted answers, which are used up one by
// one.
void ProgramStorage::setWriteReports(int progressReports, int finalStatus, bool finalWithLastBlock)
{
    progressReports_ = progressReports;
    finalStatus_ = finalStatus;
    finalWithLastBlock_ = finalWithLastBlock;
}

// Answers come out in the order they were scripted; once the queue is empty the exchange behaves
// normally.
FileAnswer ProgramStorage::next(FileExchange exchange)
{
    auto& queue = scripts_[exchange];
    if (queue.empty())
        return FileAnswer::Normal;
    const FileAnswer answer = queue.front();
    queue.pop_front();
    return answer;
}

// An entry takes 12 + 4 + 20 = 36 bytes. Five files make 180 bytes: the first frame carries 144
// with status 0x00, the second 36 with status 0xEF. An empty storage still sends one frame, marked
// last.
QByteArray ProgramStorage::listReply() const
{
    QByteArray entries;
    for (const StoredProgram& f : files_)
        entries += listText(f.name, 12) + bigEndian(quint32(f.content.size()), 4) + listText(f.date, 20);
    QByteArray reply;
    int at = 0;
    int frame = 0;
    do {
        const int room = std::clamp(frameEntryBytes_.value(frame, frameEntryBytes_.last()), 0, kFrameEntryRoom);
        const QByteArray part = entries.mid(at, room);
        at += int(part.size());
        const bool last = at >= entries.size();
        // The length byte counts the 20 bytes of totals and padding plus the entries, not the
        // zeros that fill the frame to 172 bytes.
        QByteArray bytes = header(char(0x12), last ? kLast : char(0x00), char(20 + part.size()));
        bytes += bigEndian(total_, 4) + bigEndian(used(), 4) + QByteArray(12, '\0') + part;
        bytes += QByteArray(kListFrameBytes - bytes.size(), '\0');
        reply += bytes;
        ++frame;
        if (last)
            break;
    } while (true);
    return reply;
}

QList<ProgramStorage::Write> ProgramStorage::writeReports(const StoredProgram& file, bool answerToLastBlock) const
{
    const quint32 size = quint32(file.content.size());
    QByteArray first = report(kProgressStatus, 0);
    QList<QByteArray> later;
    // Dividing by one more than the number of reports keeps the full size for the final one: 98304
    // bytes with two reports give 32768, 65536, then 98304.
    for (int i = 1; i <= progressReports_; ++i)
        later.append(report(kProgressStatus, progressReports_ ? size * quint32(i) / quint32(progressReports_ + 1) : 0));
    later.append(report(char(finalStatus_), size));
    QList<Write> writes;
    if (finalWithLastBlock_ && answerToLastBlock) {
        QByteArray all = first;
        for (const QByteArray& r : later)
            all += r;
        writes.append({0, all});
        return writes;
    }
    writes.append({0, first});
    for (const QByteArray& r : later)
        writes.append({reportPauseMs, r});
    return writes;
}

// The cuts serve one answer and are then forgotten. Sorting and the range check drop duplicates
// and offsets outside the bytes: cuts 8, 3, 8, 20 on 12 bytes give pieces of 3, 5 and 4. Only the
// first piece takes delayMs.
ProgramStorage::Output ProgramStorage::cut(const QByteArray& bytes, int delayMs)
{
    Output out;
    QVector<int> offsets = cuts_;
    cuts_.clear();
    std::sort(offsets.begin(), offsets.end());
    int from = 0;
    for (int offset : offsets) {
        if (offset <= from || offset >= bytes.size())
            continue;
        out.writes.append({out.writes.isEmpty() ? delayMs : cutSpacingMs_, bytes.mid(from, offset - from)});
        from = offset;
    }
    out.writes.append({out.writes.isEmpty() ? delayMs : cutSpacingMs_, bytes.mid(from)});
    cutSpacingMs_ = 2;
    return out;
}

// Silence, a close and a refused list return before cut, so pending cuts wait for the next answer
// that has bytes.
ProgramStorage::Output ProgramStorage::answer(FileExchange exchange, const QByteArray& request, FileAnswer how)
{
    Output out;
    if (how == FileAnswer::Silence)
        return out;
    if (how == FileAnswer::Close) {
        out.close = true;
        return out;
    }
    const int delay = how == FileAnswer::Late ? lateMs_ : 0;
    QByteArray bytes;
    switch (exchange) {
    case ExchangeList:
        if (how == FileAnswer::Refuse)
            return out;
        bytes = listReply();
        break;
    case ExchangeUploadInfo: {
        const bool accepted = how != FileAnswer::Refuse;
        bytes = header(char(ExchangeUploadInfo), accepted ? kAccepted : char(0x00));
        if (accepted) {
            lastInfo_ = request;
            receiving_ = StoredProgram{QString::fromLatin1(request.mid(10, 14)).trimmed(), {}, QString::fromLatin1(request.mid(38, 10)).trimmed()};
            announced_ = readBigEndian(request, 24, 4);
            remaining_ = announced_;
            // The answer for the contents is drawn here, when the announcement is accepted,
            // because the contents carry no request of their own.
            dataAnswer_ = next(ExchangeData);
        }
        if (how == FileAnswer::UnknownCommand)
            bytes[1] = kUnknownCommand;
        Output out = cut(bytes, delay);
        if (accepted && remaining_ == 0) {
            // An empty file: nothing more will come, so the writing is reported at once.
            const Output data = receive({});
            out.writes += data.writes;
        }
        return out;
    }
    case ExchangeDelete: {
        deletes_.append(request);
        const bool accepted = how != FileAnswer::Refuse;
        if (accepted) {
            const QString name = QString::fromLatin1(request.mid(8, 12)).trimmed();
            files_.erase(std::remove_if(files_.begin(), files_.end(),
                                        [&](const StoredProgram& f) { return f.name == name; }),
                         files_.end());
        }
        bytes = header(char(ExchangeDelete), accepted ? kAccepted : char(0x00));
        break;
    }
    case ExchangeData:
        break;
    }
    // Only the command byte changes; a delete answered this way has still removed the file.
    if (how == FileAnswer::UnknownCommand)
        bytes[1] = kUnknownCommand;
    return cut(bytes, delay);
}

// Stored files, scripted answers and pending cuts outlive the connection; a partly received file
// is dropped unstored.
void ProgramStorage::connectionOpened()
{
    inbox_.clear();
    receiving_ = {};
    remaining_ = -1;
    announced_ = 0;
    dataAnswer_ = FileAnswer::Normal;
}

ProgramStorage::Output ProgramStorage::receive(const QByteArray& bytes)
{
    inbox_ += bytes;
    Output out;
    if (remaining_ >= 0) {
        const qint64 take = std::min<qint64>(remaining_, inbox_.size());
        receiving_.content += inbox_.left(take);
        inbox_.remove(0, take);
        remaining_ -= take;
        // With 1000 bytes announced, the close comes at the first arrival that brings the total to
        // 500 or more, and nothing is stored. An empty file has no half-way point and is left out.
        if (dataAnswer_ == FileAnswer::Close && receiving_.content.size() >= announced_ / 2 && announced_ > 0) {
            remaining_ = -1;
            out.close = true;
            return out;
        }
        if (remaining_ > 0)
            return out;
        remaining_ = -1;
        // Recorded before the scripted answer is looked at, so a silent or refused upload shows in
        // lastUpload_ though it never reaches files_.
        lastUpload_ = receiving_;
        switch (dataAnswer_) {
        case FileAnswer::Silence:
            return out;
        case FileAnswer::Refuse:
            out.writes.append({0, header(char(ExchangeUploadInfo), char(0x00))});
            return out;
        default:
            break;
        }
        addFile(receiving_);
        out.writes = writeReports(receiving_, true);
        if (dataAnswer_ == FileAnswer::Late && !out.writes.isEmpty())
            out.writes.first().delayMs = lateMs_;
        if (dataAnswer_ == FileAnswer::UnknownCommand)
            out.writes.first().bytes[1] = kUnknownCommand;
        return out;
    }
    // The command is the second byte, so two bytes are needed to know the size; an incomplete
    // request stays in inbox_ for the next arrival.
    while (inbox_.size() >= 2) {
        const char command = inbox_.at(1);
        const int size = requestBytes(command);
        if (inbox_.size() < size)
            break;
        const QByteArray request = inbox_.left(size);
        inbox_.remove(0, size);
        const auto exchange = FileExchange(quint8(command));
        if (exchange != ExchangeList && exchange != ExchangeUploadInfo && exchange != ExchangeDelete)
            continue;   // not a request of this port: dropped
        Output one = answer(exchange, request, next(exchange));
        out.writes += one.writes;
        out.close = out.close || one.close;
        // Once a file is announced, the bytes behind the request are its contents and must not be
        // parsed as requests.
        if (out.close || remaining_ >= 0)
            break;
    }
    // Contents that arrived together with the announcement are taken now, as no further arrival
    // may come to trigger them.
    if (remaining_ >= 0 && !inbox_.isEmpty()) {
        Output more = receive({});
        out.writes += more.writes;
        out.close = out.close || more.close;
    }
    return out;
}

} // namespace q40sim
