/*
 * Joins socket arrivals into one reply and judges from its command byte and length whether it is
 * whole. add() appends only after an Incomplete outcome; after any other outcome, or a reset(),
 * the next arrival replaces the buffer.
 */
#include "fileupload/reply_assembler.h"
#include "fileupload/file_frames.h"

namespace q40::fileupload {

void ReplyAssembler::reset()
{
    buffer_.clear();
    pending_ = false;
    accepted_ = false;
}

int ReplyAssembler::command() const
{
    return buffer_.size() >= 2 ? quint8(buffer_.at(1)) : 0;
}

ReplyAssembler::Outcome ReplyAssembler::add(const QByteArray& arrived)
{
    buffer_ = pending_ ? buffer_ + arrived : arrived;
    accepted_ = false;
    if (buffer_.size() > kMaxReplyBytes) {
        pending_ = false;
        return Outcome::TooLong;
    }
    const qsizetype length = buffer_.size();
    bool complete = false;
    if (length >= 2) {
        switch (command()) {
        case kCommandList:
            // A multiple of 172 is at least 172 here, so the index stays inside the buffer. 344
            // bytes whose last frame lacks 0xEF still wait.
            complete = length % ListFrame::Size == 0
                       && quint8(buffer_.at(length - ListFrame::Size + FrameHeader::Kind.offset)) == kStatusLast;
            accepted_ = complete;
            break;
        case kCommandProgress:
            complete = length % ProgressFrame::Size == 0;
            accepted_ = complete;
            break;
        case kCommandUploadInfo:
        case kCommandDelete:
            complete = length >= FrameHeader::Size;
            if (complete) {
                const quint8 status = quint8(buffer_.at(FrameHeader::Kind.offset));
                accepted_ = status == 0xE1 || status == 0x01;
            }
            break;
        default:
            pending_ = false;
            return Outcome::Ignored;
        }
    }
    // A lone first byte also lands here as incomplete and is kept until the command byte arrives.
    pending_ = !complete;
    return complete ? Outcome::Complete : Outcome::Incomplete;
}

} // namespace q40::fileupload
