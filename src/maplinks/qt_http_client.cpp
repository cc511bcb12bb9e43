// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/qt_http_client.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <future>

namespace pinwright {

namespace {

// How often a request in flight looks at its cancel flag.
constexpr std::chrono::milliseconds kCancelPoll{20};

Result<HttpReply> Failure(const QString& reason) {
    return Result<HttpReply>::failure(QStringLiteral("HTTP 通信に失敗しました (%1)").arg(reason));
}

using ReplyPromise = std::promise<Result<HttpReply>>;

// One request on the network thread: the reply, its time-outs and the
// promise the asking thread waits on. Deletes itself once it has answered.
class Exchange : public QObject {
public:
    Exchange(QNetworkAccessManager& manager, const QUrl& url, const HttpTimeouts& timeouts,
             const std::atomic<bool>* cancel, std::shared_ptr<ReplyPromise> promise)
        : QObject(&manager), cancel_(cancel), promise_(std::move(promise)) {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(QtHttpClient::kMaxRedirects);
        reply_ = manager.get(request);
        connect(reply_, &QNetworkReply::requestSent, this, [this] { connectTimer_.stop(); });
        connect(reply_, &QNetworkReply::readyRead, this, &Exchange::takeBody);
        connect(reply_, &QNetworkReply::finished, this, &Exchange::finish);
        // A redirection to a scheme other than http or https is not followed.
        connect(reply_, &QNetworkReply::redirected, this, [this](const QUrl& target) {
            const QString scheme = target.scheme().toLower();
            if (scheme != u"http" && scheme != u"https")
                fail(QStringLiteral("http か https 以外への転送です"));
        });

        arm(connectTimer_, timeouts.connect, [this, timeouts] {
            fail(QStringLiteral("%1 ミリ秒以内に接続できませんでした")
                     .arg(timeouts.connect.count()));
        });
        arm(totalTimer_, timeouts.total, [this, timeouts] {
            fail(QStringLiteral("%1 ミリ秒以内に応答が終わりませんでした")
                     .arg(timeouts.total.count()));
        });
        if (cancel_) {
            connect(&cancelTimer_, &QTimer::timeout, this, [this] {
                if (cancel_->load())
                    fail(QStringLiteral("中止しました"));
            });
            cancelTimer_.start(kCancelPoll);
        }
    }

private:
    template <class Action>
    void arm(QTimer& timer, std::chrono::milliseconds interval, Action action) {
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, action);
        timer.start(interval);
    }

    void takeBody() {
        if (answered_)
            return;
        body_ += reply_->readAll();
        if (body_.size() > QtHttpClient::kMaxBodyBytes)
            fail(QStringLiteral("応答が %1 バイトを超えました").arg(QtHttpClient::kMaxBodyBytes));
    }

    void finish() {
        takeBody();
        if (answered_)
            return;
        // A reply with a status is an answer, whatever the status; the
        // caller decides what it means.
        const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && status.toInt() > 0)
            answer(HttpReply{status.toInt(), std::move(body_)});
        else
            answer(Failure(reply_->errorString()));
    }

    void fail(const QString& reason) { answer(Failure(reason)); }

    void answer(Result<HttpReply> result) {
        if (answered_)
            return;
        answered_ = true;
        connectTimer_.stop();
        totalTimer_.stop();
        cancelTimer_.stop();
        // Aborting emits finished at once: answered_ keeps it from counting.
        if (reply_->isRunning())
            reply_->abort();
        reply_->deleteLater();
        promise_->set_value(std::move(result));
        deleteLater();
    }

    const std::atomic<bool>* cancel_;
    std::shared_ptr<ReplyPromise> promise_;
    QNetworkReply* reply_ = nullptr;
    QByteArray body_;
    QTimer connectTimer_{this};
    QTimer totalTimer_{this};
    QTimer cancelTimer_{this};
    bool answered_ = false;
};

} // namespace

QtHttpClient::QtHttpClient(HttpTimeouts timeouts)
    : timeouts_(timeouts), thread_(std::make_unique<QThread>()), home_(new QObject) {
    thread_->setObjectName(QStringLiteral("pinwright-http"));
    home_->moveToThread(thread_.get());
    thread_->start();
}

QtHttpClient::~QtHttpClient() {
    // The manager and its connections end on their own thread.
    QObject* home = home_;
    QMetaObject::invokeMethod(
        home, [home] { delete home; }, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
}

Result<HttpReply> QtHttpClient::get(const QString& url) {
    return perform(url, nullptr);
}

Result<HttpReply> QtHttpClient::getCancellable(const QString& url,
                                               const std::atomic<bool>& cancel) {
    return perform(url, &cancel);
}

Result<HttpReply> QtHttpClient::perform(const QString& url, const std::atomic<bool>* cancel) {
    const QUrl address(url, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != u"http" && scheme != u"https") || address.host().isEmpty())
        return Failure(QStringLiteral("http か https のアドレスではありません: %1").arg(url));
    // Qt Network runs its threads' events only under an application object.
    if (!QCoreApplication::instance())
        return Failure(QStringLiteral("Qt のアプリケーションが始まっていません"));
    auto promise = std::make_shared<ReplyPromise>();
    std::future<Result<HttpReply>> reply = promise->get_future();
    QObject* home = home_;
    const HttpTimeouts timeouts = timeouts_;
    QMetaObject::invokeMethod(
        home,
        [home, address, timeouts, cancel, promise] {
            auto* manager = home->findChild<QNetworkAccessManager*>();
            if (!manager)
                manager = new QNetworkAccessManager(home);
            new Exchange(*manager, address, timeouts, cancel, promise);
        },
        Qt::QueuedConnection);
    return reply.get();
}

} // namespace pinwright
