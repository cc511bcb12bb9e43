// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdcard/device_trace_narrator.h"

#include <QHash>
#include <utility>

namespace pinwright {

namespace {

// Lines of argument each plug-in of the runner takes after its command.
int ArgumentLines(const QString& tag) {
    static const QHash<QString, int> kLines = {
        {QStringLiteral("COPY"), 2}, {QStringLiteral("NOTICE"), 2}, {QStringLiteral("EXEC"), 2},
        {QStringLiteral("TAP"), 1},  {QStringLiteral("WAIT"), 1},
    };
    return kLines.value(tag, -1);
}

// Flags of the device's mouse input.
constexpr unsigned kMouseMove = 0x0001;
constexpr unsigned kMouseLeftDown = 0x0002;
constexpr unsigned kMouseAbsolute = 0x8000;
// The tap plug-in's factors from screen pixels (320 x 240) to 0..65535.
constexpr long long kTapFactorX = 204;
constexpr long long kTapFactorY = 273;

const QString kCopyCaption = QStringLiteral("Quellrunner:Copy");
// The copy plug-in's notice that it undid a copy the power had cut short: it
// comes before the copy and is no failure of it.
const QString kCopyRestored = QStringLiteral("前回中断されたコピーを元に戻しました");

const QStringList kTraceKinds = {
    QStringLiteral("MessageBox"), QStringLiteral("PlaySound"),   QStringLiteral("SetCursor"),
    QStringLiteral("Sleep"),      QStringLiteral("mouse_event"), QStringLiteral("ShellExecuteEx"),
    QStringLiteral("PowerCut"),
};

// "what: which", or only "what" when the script does not say which.
QString Named(const QString& what, const QString& which) {
    return which.isEmpty() ? what : what + QStringLiteral(": ") + which;
}

} // namespace

std::deque<ScriptCopy> ScriptCopies(const QString& scriptText) {
    QStringList lines = scriptText.split(u'\n');
    std::deque<ScriptCopy> copies;
    qsizetype at = 0;
    const auto next = [&lines, &at]() -> std::optional<QString> {
        while (at < lines.size()) {
            QString line = lines[at++];
            if (line.endsWith(u'\r'))
                line.chop(1);
            if (!line.startsWith(u'#'))
                return line;
        }
        return std::nullopt;
    };
    for (;;) {
        const std::optional<QString> line = next();
        if (!line || line->isEmpty())
            break;
        if (!line->startsWith(u':'))
            continue;
        const QString tag = line->mid(1);
        const int count = ArgumentLines(tag);
        QStringList arguments;
        for (int i = 0; i < count; ++i)
            arguments << next().value_or(QString());
        if (tag == QStringLiteral("COPY"))
            copies.push_back({arguments.value(0), arguments.value(1)});
    }
    return copies;
}

DeviceTraceNarrator::DeviceTraceNarrator(std::deque<ScriptCopy> copies)
    : copies_(std::move(copies)) {}

QString DeviceTraceNarrator::nextCopy() {
    if (copies_.empty())
        return QString();
    const ScriptCopy copy = copies_.front();
    copies_.pop_front();
    return copy.source + QStringLiteral(" → ") + copy.destination;
}

QStringList DeviceTraceNarrator::feed(const QString& traceLine) {
    const QStringList fields = traceLine.split(u'\t');
    const QString kind = fields.value(0);
    if (!kTraceKinds.contains(kind)) {
        // A notice text with a line break goes on in the next trace line.
        if (inNotice_)
            return {QStringLiteral("      ") + traceLine};
        return {};
    }
    inNotice_ = false;
    const bool wasBusy = std::exchange(busy_, false);
    if (kind == QStringLiteral("MessageBox")) {
        const QString caption = fields.value(1);
        const QString text = fields.value(2);
        if (caption == kCopyCaption && text != kCopyRestored)
            return {Named(QStringLiteral("コピーできません"), nextCopy()) + QStringLiteral(" (") +
                    text + u')'};
        inNotice_ = fields.size() < 4;
        return {QStringLiteral("お知らせ: ") +
                (caption.isEmpty() ? QString() : u'[' + caption + QStringLiteral("] ")) + text};
    }
    if (kind == QStringLiteral("SetCursor")) {
        if (fields.value(1) == QStringLiteral("wait"))
            busy_ = true;
        else if (wasBusy)
            return {Named(QStringLiteral("コピー"), nextCopy())};
        return {};
    }
    if (kind == QStringLiteral("Sleep")) {
        busy_ = wasBusy && fields.value(1) == QStringLiteral("0");
        return {};
    }
    if (kind == QStringLiteral("mouse_event")) {
        bool ok = false;
        const unsigned flags = fields.value(1).toUInt(&ok, 16);
        if (!ok)
            return {};
        if ((flags & (kMouseMove | kMouseAbsolute)) == (kMouseMove | kMouseAbsolute)) {
            pointerX_ = static_cast<long long>(fields.value(2).toLongLong()) / kTapFactorX;
            pointerY_ = static_cast<long long>(fields.value(3).toLongLong()) / kTapFactorY;
        }
        if (flags & kMouseLeftDown)
            return {QStringLiteral("タップ: %1,%2").arg(pointerX_).arg(pointerY_)};
        return {};
    }
    if (kind == QStringLiteral("PowerCut")) {
        // The simulated device's power went: a copy under way stops there.
        if (wasBusy)
            return {Named(QStringLiteral("コピーの途中で電源が切れました"), nextCopy())};
        return {QStringLiteral("電源が切れました")};
    }
    if (kind == QStringLiteral("ShellExecuteEx")) {
        QString line = QStringLiteral("起動: ") + fields.value(2);
        if (!fields.value(3).isEmpty())
            line += u' ' + fields.value(3);
        return {line};
    }
    return {};
}

} // namespace pinwright
