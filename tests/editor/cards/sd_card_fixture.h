// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/cards/sd_card_session.h"
#include "fakes/fake_dialogs.h"
#include "fakes/fake_ports.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pinwright::testing {

// A program folder with device program sets and an empty folder standing for
// the card, with scripted dialogs and a clock at the present time.
class SdCardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(programFolder.isValid());
        ASSERT_TRUE(card.isValid());
        clock.fixed = QDateTime::currentDateTime();
        sdDrive = card.path();
        drives.drives = {{card.path(), QStringLiteral("CARD"), 1, 2}};
    }

    static void writeFile(const QString& path, const QByteArray& content) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(content);
    }

    static QByteArray readFile(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return "<missing>";
        return file.readAll();
    }

    // A program set as the build lays it out, plus what must not be copied.
    void addProgramSet(const QString& name, const QStringList& files) {
        const QDir set(programFolder.filePath(name));
        for (const QString& file : files)
            writeFile(set.filePath(file), file.toUtf8() + " of " + name.toUtf8());
        writeFile(set.filePath(QStringLiteral(".hidden")), "hidden");
        QDir().mkpath(set.filePath(QStringLiteral("folder")));
    }

    QString onCard(const QString& name) const { return card.filePath(name); }

    QStringList cardEntries() const {
        return QDir(card.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    SdCardSession session() {
        return SdCardSession{
            dialogs,    clock,  programFolder.path(), {sdDrive, sdDataName, simulatorCardAccepted},
            kMessageAt, &drives};
    }

    // Keeps the state an operation hands back, as the editor does.
    void keep(const SdCardState& state) {
        sdDrive = state.SDdrive;
        sdDataName = state.SDdataname;
        simulatorCardAccepted = state.simulatorCardAccepted;
    }

    static constexpr TwipsPoint kMessageAt{2600, 2700};
    QTemporaryDir programFolder;
    QTemporaryDir card;
    FakeDialogs dialogs;
    FakeClock clock;
    FakeDriveList drives;
    QString sdDrive;
    QString sdDataName;
    bool simulatorCardAccepted = false;
};

} // namespace pinwright::testing
