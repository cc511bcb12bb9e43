// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/shift_jis_append.h"
#include "formats/point_format.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <initializer_list>

namespace pinwright {

// What the device-file writers share: the bytes of many points are gathered
// and written to the output together (the same bytes as one by one), a
// failed write is reported with the file's name, and texts go in Shift-JIS
// with a note of what was lost on the way. A writer adds its start, each
// point and its end; the start comes before the first point, or at the end
// when there was none.
class BufferedPointWriter : public PointWriter {
public:
    Status write(const Point& point) final;
    Result<FormatReport> finish() final;

protected:
    // Which Shift-JIS notes make text count as written otherwise than given
    // (FormatReport::textReplaced): a character lost, or also one written
    // as its Windows twin.
    enum class ReplacedText { Lost, LostOrTwin };

    BufferedPointWriter(QIODevice& output, QString fileName,
                        ReplacedText replacedText = ReplacedText::Lost);

    virtual void appendStart() {}
    virtual void appendPoint(const Point& point) = 0;
    virtual void appendEnd() {}

    QByteArray& pending() { return pending_; }
    ShiftJisNotes& notes() { return notes_; }
    FormatReport& report() { return report_; }

    // Appends the text in Shift-JIS.
    void appendText(QStringView text) { AppendShiftJis(pending_, text, notes_); }

    // Appends one line: each field straight from its characters followed by
    // `separator`, then `end`. When some field cannot go so (a character
    // without a Shift-JIS form of its own, or a field `keptAsItIs` refuses),
    // nothing of that is kept and the text `wholeLine()` is appended instead.
    template <class WholeLine>
    void appendLine(std::initializer_list<const QString*> fields, char separator,
                    QByteArrayView end, const WholeLine& wholeLine,
                    bool (*keptAsItIs)(QStringView) = nullptr) {
        const qsizetype lineStart = pending_.size();
        for (const QString* field : fields) {
            if ((keptAsItIs && !keptAsItIs(*field)) ||
                !AppendShiftJisDirect(pending_, *field, notes_)) {
                pending_.truncate(lineStart);
                appendText(wholeLine());
                return;
            }
            pending_ += separator;
        }
        pending_ += end;
    }

private:
    Status flush();

    QIODevice& output_;
    QString fileName_;
    ReplacedText replacedText_;
    QByteArray pending_;
    ShiftJisNotes notes_;
    FormatReport report_;
    bool started_ = false;
};

} // namespace pinwright
