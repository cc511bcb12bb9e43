// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/clock.h"
#include "base/ports/drive_list.h"
#include "base/ports/http_client.h"
#include "base/ports/shell.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace pinwright::testing {

class FakeShell : public Shell {
public:
    QStringList opened;
    bool succeed = true;
    bool open(const QString& addressOrPath) override {
        opened << addressOrPath;
        return succeed;
    }
};

class FakeClock : public Clock {
public:
    QDateTime fixed{QDate(2008, 5, 1), QTime(12, 34, 56)};
    QDateTime now() const override { return fixed; }
};

class FakeDriveList : public DriveList {
public:
    std::vector<DriveInfo> drives;
    std::vector<DriveInfo> removableDrives() override { return drives; }

    // The volume of a path: the listed drive whose id is the longest prefix
    // of it, otherwise the system volume.
    QString systemRoot = QStringLiteral("/");
    QString volumeRootOf(const QString& path) override {
        QString root = systemRoot;
        qsizetype longest = 0;
        for (const auto& drive : drives) {
            const bool under =
                path == drive.id ||
                path.startsWith(drive.id.endsWith(u'/') ? drive.id : drive.id + u'/');
            if (under && drive.id.size() > longest) {
                root = drive.id;
                longest = drive.id.size();
            }
        }
        return root;
    }
};

// Answers queued per call; records every address asked for.
class FakeHttpClient : public HttpClient {
public:
    std::deque<Result<HttpReply>> responses;
    QStringList requested;
    Result<HttpReply> get(const QString& url) override {
        requested << url;
        if (responses.empty())
            return Result<HttpReply>::failure(QStringLiteral("no response queued"));
        // Rebuilt from its parts: copying the queued Result whole trips a
        // false "may be used uninitialized" of GCC 12 in optimised builds.
        const Result<HttpReply>& queued = responses.front();
        Result<HttpReply> response = queued ? Result<HttpReply>(queued.value())
                                            : Result<HttpReply>::failure(queued.errorText());
        responses.pop_front();
        return response;
    }
};

} // namespace pinwright::testing
