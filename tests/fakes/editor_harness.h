// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/window/main_presenter.h"
#include "fakes/fake_dialogs.h"
#include "fakes/fake_ports.h"
#include "fakes/fake_progress_ports.h"
#include "fakes/fake_safety_dialogs.h"
#include "fakes/fake_standard_folders.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

namespace pinwright::testing {

// A main window presenter over fake ports in a fresh, empty program folder.
// Files are written and read as raw bytes so that tests state exact content.
class EditorHarness {
public:
    // A template file with one service, enough for start-up to go on.
    static QByteArray minimalMapTemplates() {
        return QByteArrayLiteral("OSM,WGS,,,https://www.openstreetmap.org/?mlat=<i>&mlon=<k>\r\n");
    }

    explicit EditorHarness(const QString& commandLine = QString(), bool withMapTemplates = true) {
        if (withMapTemplates)
            writeFile(QStringLiteral("Mapdata03.txt"), minimalMapTemplates());
        QDir(folder()).mkpath(QStringLiteral("readsd"));
        QDir(folder()).mkpath(QStringLiteral("writesd"));
        makeForm(commandLine);
    }

    // A new presenter over the same folder, as at the next start of the program.
    void makeForm(const QString& commandLine = QString()) {
        form.reset();
        form =
            std::make_unique<MainPresenter>(EditorPorts{dialogs, shell, clock, drives, &http,
                                                        &clipboard, &progress, &safety, &folders},
                                            folder(), commandLine);
    }

    QString folder() const { return dir.path(); }
    QString path(const QString& relative) const { return QDir(folder()).filePath(relative); }

    void writeFile(const QString& relative, const QByteArray& bytes) const {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile file(full);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    QByteArray readFile(const QString& relative) const {
        QFile file(path(relative));
        if (!file.open(QIODevice::ReadOnly))
            return QByteArrayLiteral("<missing>");
        return file.readAll();
    }

    bool exists(const QString& relative) const { return QFileInfo::exists(path(relative)); }

    QTemporaryDir dir;
    FakeDialogs dialogs;
    FakeShell shell;
    FakeClock clock;
    FakeDriveList drives;
    FakeHttpClient http;
    FakeClipboard clipboard;
    FakeProgressDialog progress;
    FakeSafetyDialogs safety;
    FakeStandardFolders folders;
    std::unique_ptr<MainPresenter> form;
};

} // namespace pinwright::testing
