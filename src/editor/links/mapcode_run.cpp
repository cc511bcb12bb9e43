// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/links/mapcode_run.h"

#include "maplinks/mapcode_lookup.h"

#include <QDir>
#include <atomic>
#include <chrono>
#include <future>
#include <optional>

namespace pinwright {

namespace {

// How often the window's events are served while a request is under way.
constexpr std::chrono::milliseconds kEventInterval{15};

QString stepText(int point, int count) {
    return QStringLiteral("マップコードを問い合わせています (%1/%2)").arg(point).arg(count);
}

class Run {
public:
    explicit Run(const MapcodeRunContext& context) : context_(context) {}

    bool stopRequested() const {
        if (context_.windowClosing && context_.windowClosing())
            return true;
        return context_.progress && context_.progress->cancelRequested();
    }

    // The reply for `address`, asked on a worker thread; std::nullopt when
    // the run was stopped meanwhile.
    std::optional<Result<HttpReply>> ask(const QString& address) {
        std::atomic<bool> cancel{false};
        HttpClient& http = context_.http;
        std::future<Result<HttpReply>> reply =
            std::async(std::launch::async,
                       [&http, &cancel, address] { return http.getCancellable(address, cancel); });
        while (reply.wait_for(kEventInterval) != std::future_status::ready) {
            if (context_.processPendingEvents)
                context_.processPendingEvents();
            if (stopRequested())
                cancel = true;
        }
        Result<HttpReply> response = reply.get();
        if (cancel || stopRequested())
            return std::nullopt;
        return response;
    }

    // After failures in a row: true when the user wants to go on.
    bool goOnAfterFailures() {
        const MessageAnswer answer = context_.dialogs.showMessageDialog(
            QStringLiteral("マップコードの問い合わせが%1回続けて失敗しました。\r\n"
                           "問い合わせを続けますか")
                .arg(kMapcodeFailuresBeforeQuestion),
            true, context_.questionAt);
        return answer == MessageAnswer::Ok;
    }

private:
    const MapcodeRunContext& context_;
};

} // namespace

MapcodeRunOutcome RunMapcodeLookups(const MapcodeRunContext& context,
                                    const std::vector<MapcodeListPoint>& points) {
    MapcodeRunOutcome outcome;
    Run run(context);
    const MapcodeLookup lookup(context.http, context.host);
    const int count = static_cast<int>(points.size());
    if (context.progress)
        context.progress->open(QStringLiteral("マップコード出力"), count);
    int failuresInRow = 0;
    for (int i = 0; i < count; ++i) {
        if (context.progress)
            context.progress->setProgress(i, stepText(i + 1, count));
        const MapcodeListPoint& point = points[static_cast<size_t>(i)];
        std::optional<Result<HttpReply>> response;
        if (!run.stopRequested())
            response = run.ask(lookup.requestAddressFor(point.lat, point.lon));
        if (!response) {
            outcome.stopped = true;
            break;
        }
        const LookedUpMapcode code = MapcodeLookup::MapcodeOfReply(*response);
        outcome.codes.push_back(code);
        if (code) {
            ++outcome.found;
            failuresInRow = 0;
            continue;
        }
        ++outcome.failed;
        if (++failuresInRow < kMapcodeFailuresBeforeQuestion || i + 1 == count)
            continue;
        if (!run.goOnAfterFailures()) {
            outcome.stopped = true;
            break;
        }
        failuresInRow = 0;
    }
    outcome.windowClosed = context.windowClosing && context.windowClosing();
    if (context.progress) {
        context.progress->setProgress(static_cast<int>(outcome.codes.size()),
                                      outcome.stopped ? QStringLiteral("中止しました")
                                                      : QStringLiteral("終わりました"));
        context.progress->close();
    }
    return outcome;
}

QString MapcodeRunNotice(const MapcodeRunOutcome& outcome, int pointCount, const QString& path) {
    QString text =
        QStringLiteral("マップコードが %1 地点で見つかり、%2 地点で見つかりませんでした。")
            .arg(outcome.found)
            .arg(outcome.failed);
    const int notAsked = pointCount - static_cast<int>(outcome.codes.size());
    if (outcome.stopped && notAsked > 0)
        text += QStringLiteral("\r\n中止したため、残りの %1 地点は問い合わせていません。")
                    .arg(notAsked);
    text += QStringLiteral("\r\n%1 に書き出しました。").arg(QDir::toNativeSeparators(path));
    return text;
}

QString MapcodeSendQuestion(const QString& host) {
    return QStringLiteral("%1 に地点データを送信しますがよろしいですか").arg(host);
}

} // namespace pinwright
