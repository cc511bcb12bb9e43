// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/buffered_point_writer.h"

#include "base/file_texts.h"

#include <QIODevice>

namespace pinwright {

namespace {

// The pending bytes are written once they come to about this many.
constexpr qsizetype kPieceBytes = 64 * 1024;

} // namespace

BufferedPointWriter::BufferedPointWriter(QIODevice& output, QString fileName,
                                         ReplacedText replacedText)
    : output_(output), fileName_(std::move(fileName)), replacedText_(replacedText) {
    pending_.reserve(kPieceBytes + 4096);
}

Status BufferedPointWriter::write(const Point& point) {
    if (!started_) {
        started_ = true;
        appendStart();
    }
    appendPoint(point);
    ++report_.points;
    return pending_.size() >= kPieceBytes ? flush() : Status{};
}

Result<FormatReport> BufferedPointWriter::finish() {
    if (!started_) {
        started_ = true;
        appendStart();
    }
    appendEnd();
    if (const Status flushed = flush(); !flushed)
        return Result<FormatReport>::failure(flushed.errorText());
    return report_;
}

Status BufferedPointWriter::flush() {
    if (notes_.lostCharacters || (replacedText_ == ReplacedText::LostOrTwin && notes_.changed))
        report_.textReplaced = true;
    if (pending_.isEmpty())
        return {};
    const bool written = output_.write(pending_) == pending_.size();
    pending_.resize(0);
    if (!written)
        return Status::failure(CannotWriteText(fileName_));
    return {};
}

} // namespace pinwright
