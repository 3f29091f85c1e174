#include "platform/spreadsheet/reader_answer.h"
#include <QDataStream>
#include <QtEndian>

namespace q40::spreadsheet {

namespace {

constexpr auto kStreamVersion = QDataStream::Qt_6_0;
constexpr int kLengthBytes = 4;
// A row of 256 cells of the longest text a cell holds (32,767 characters) with room to spare;
// a longer frame is damage, not a row.
constexpr quint32 kLongestFrame = 32u << 20;

enum FrameKind : quint8 { kNamesFrame = 1, kRowFrame = 2, kEndFrame = 3, kErrorFrame = 4 };

QByteArray frame(FrameKind kind, const std::function<void(QDataStream&)>& write = {})
{
    QByteArray content;
    {
        QDataStream out(&content, QIODevice::WriteOnly);
        out.setVersion(kStreamVersion);
        out << quint8(kind);
        if (write)
            write(out);
    }
    QByteArray bytes(kLengthBytes, '\0');
    qToBigEndian<quint32>(quint32(content.size()), bytes.data());
    return bytes + content;
}

[[noreturn]] void damaged()
{
    throw SpreadsheetError(SpreadsheetError::CannotOpen,
                           QStringLiteral("the workbook reader gave an answer that is damaged"));
}

// A list of texts as QDataStream writes it, its count held to what the frame can hold (each
// text takes at least its 4-byte length), so that a damaged count reserves nothing.
QStringList readTexts(QDataStream& in, qsizetype frameSize)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count > quint32(frameSize / kLengthBytes))
        damaged();
    QStringList texts;
    texts.reserve(count);
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString text;
        in >> text;
        texts.append(std::move(text));
    }
    return texts;
}

} // namespace

QByteArray SheetNamesFrame(const QStringList& names)
{
    return frame(kNamesFrame, [&](QDataStream& out) { out << names; });
}

QByteArray RowFrame(const QStringList& cells)
{
    return frame(kRowFrame, [&](QDataStream& out) { out << cells; });
}

QByteArray EndFrame() { return frame(kEndFrame); }

QByteArray ErrorFrame(const SpreadsheetError& error)
{
    return frame(kErrorFrame, [&](QDataStream& out) { out << qint32(error.number()) << QString::fromUtf8(error.what()); });
}

AnswerReader::AnswerReader(const ReaderRequest& request) : request_(request)
{
    if (request_.kind == ReaderRequest::Kind::Range)
        rows_.reserve(size_t(request_.range.rows()));
}

void AnswerReader::append(const QByteArray& bytes)
{
    if (complete_ && !bytes.isEmpty())
        damaged();
    pending_.append(bytes);
    qsizetype at = 0;
    while (pending_.size() - at >= kLengthBytes) {
        const quint32 length = qFromBigEndian<quint32>(pending_.constData() + at);
        if (length > kLongestFrame)
            damaged();
        if (pending_.size() - at - kLengthBytes < qsizetype(length))
            break;
        takeFrame(QByteArray::fromRawData(pending_.constData() + at + kLengthBytes, length));
        at += kLengthBytes + length;
    }
    pending_.remove(0, at);
    if (complete_ && !pending_.isEmpty())
        damaged();
}

void AnswerReader::takeFrame(const QByteArray& frame)
{
    if (complete_)
        damaged();
    QDataStream in(frame);
    in.setVersion(kStreamVersion);
    quint8 kind = 0;
    in >> kind;
    const bool range = request_.kind == ReaderRequest::Kind::Range;
    switch (kind) {
    case kNamesFrame:
        if (range || namesRead_)
            damaged();
        names_ = readTexts(in, frame.size());
        namesRead_ = true;
        break;
    case kRowFrame: {
        if (!range || rowsRead() >= request_.range.rows())
            damaged();
        QStringList cells = readTexts(in, frame.size());
        if (cells.size() != request_.range.cols())
            damaged();
        rows_.push_back(std::move(cells));
        break;
    }
    case kEndFrame:
        if (range ? rowsRead() != request_.range.rows() : !namesRead_)
            damaged();
        complete_ = true;
        break;
    case kErrorFrame: {
        qint32 number = 0;
        QString message;
        in >> number >> message;
        error_.emplace(number, message);
        complete_ = true;
        break;
    }
    default:
        damaged();
    }
    if (in.status() != QDataStream::Ok || !in.atEnd())
        damaged();
}

} // namespace q40::spreadsheet
