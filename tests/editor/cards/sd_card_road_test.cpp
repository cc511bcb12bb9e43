// SPDX-License-Identifier: GPL-3.0-or-later
// The whole road of points through the SD cards on this machine: the editor
// writes a write card, the host-built runner carries it out in a simulated
// device, a read card brings the device's file back, and "新規" reads it.

#include "base/shift_jis.h"
#include "fakes/editor_harness.h"

#include <QDateTime>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

using Button = DriveDialogAnswer::Button;

const QString kDeviceFile = QStringLiteral("ResidentFlash/NAVI/User_Japan/RegisteredInfo.bin");

struct Point {
    QString name;
    double latitude;
    double longitude;
};

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<missing>");
    return file.readAll();
}

class SdCardRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(device.isValid());
        copyProgramSet(QStringLiteral("writesd"));
        copyProgramSet(QStringLiteral("readsd"));
        // The device's own file, with its home entry, is what the card replaces.
        QDir(device.path()).mkpath(QStringLiteral("SDMMC"));
        QDir().mkpath(QFileInfo(device.filePath(kDeviceFile)).path());
        QFile own(device.filePath(kDeviceFile));
        ASSERT_TRUE(own.open(QIODevice::WriteOnly));
        own.write("\x15\x02\x15\x02");
        own.close();

        h.clock.fixed = QDateTime::currentDateTime();
        h.drives.drives = {{card(), QStringLiteral("NAVI"), 1 << 30, 2LL << 30}};
        ASSERT_TRUE(h.form->start());
    }

    QString card() const { return device.filePath(QStringLiteral("SDMMC")); }

    void copyProgramSet(const QString& name) {
        const QDir built(QStringLiteral(PINWRIGHT_BINARY_DIR "/app/") + name);
        const QStringList files = built.entryList(QDir::Files);
        ASSERT_TRUE(files.contains(QStringLiteral("quellrunner"))) << built.path().toStdString();
        QDir().mkpath(h.path(name));
        for (const QString& file : files) {
            const QString target = h.path(name + u'/' + file);
            QFile::remove(target);
            ASSERT_TRUE(QFile::copy(built.filePath(file), target)) << file.toStdString();
        }
    }

    // Starts the card's runner as the device would: from the card, without a
    // command line. Returns the trace lines.
    QStringList runDevice() {
        const QString trace = device.filePath(QStringLiteral("trace.txt"));
        QFile::remove(trace);
        QProcess runner;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QR_DEVICE_ROOT"), device.path());
        environment.insert(QStringLiteral("QR_TRACE"), trace);
        environment.remove(QStringLiteral("QR_KEY"));
        runner.setProcessEnvironment(environment);
        runner.setWorkingDirectory(card());
        runner.start(QDir(card()).filePath(QStringLiteral("quellrunner")), {});
        EXPECT_TRUE(runner.waitForFinished(60000));
        EXPECT_EQ(runner.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(runner.exitCode(), 0) << runner.readAllStandardError().toStdString();
        return QString::fromUtf8(ReadBytes(trace)).split(u'\n', Qt::SkipEmptyParts);
    }

    static QStringList notices(const QStringList& trace) {
        QStringList texts;
        for (const QString& line : trace) {
            const QStringList fields = line.split(u'\t');
            if (fields.value(0) == QStringLiteral("MessageBox"))
                texts << fields.value(1) + u'|' + fields.value(2);
        }
        return texts;
    }

    testing::EditorHarness h;
    QTemporaryDir device;
};

TEST_F(SdCardRoadTest, PointsGoIntoTheDeviceAndComeBack) {
    const std::vector<Point> points = {
        {QStringLiteral("東京駅"), 35.681236, 139.767085},
        {QStringLiteral("自宅"), 34.702485, 135.495951},
        {QStringLiteral("富士山 剣ヶ峰"), 35.360556, 138.727778},
    };
    QStringList lines;
    for (const Point& p : points) {
        lines << p.name + QStringLiteral(",%1,%2,6259,2008/05/01 12:00:00,3,0")
                              .arg(p.latitude, 0, 'f', 6)
                              .arg(p.longitude, 0, 'f', 6);
    }
    ASSERT_TRUE(WriteShiftJisLines(h.path(QStringLiteral("points.txt")), lines, LineEnd::Lf).ok());
    MainPresenter& form = *h.form;
    form.pages().LoadPointFile(0, h.path(QStringLiteral("points.txt")));
    ASSERT_EQ(form.grid.Rows(), 4);
    form.tabs.setCaption(QStringLiteral("旅行*"));

    // The drive, then the write card.
    h.dialogs.driveDialogAnswers = {{Button::Ok, 0}};
    form.driveButton.click();
    ASSERT_EQ(form.sdCard().drive(), card());
    form.writeCardButton.click();
    // The host-built runner does not start on a navigation device: the editor
    // asks first, once in this run.
    EXPECT_EQ(
        h.dialogs.messageTexts().value(0),
        QStringLiteral("このカードのQuellrunnerはこのPCのシミュレータ用で、ナビでは動きません。"
                       "シミュレータで試すカードとして作りますか？"));
    ASSERT_EQ(h.dialogs.messageTexts().value(2),
              QStringLiteral("SDカードにNAVI出力用プログラムとデータを書き込みました\r\n"
                             "SDカードをNAVIに差し込んでください"));

    // In the device: the page replaces the device's registered points.
    const QStringList written = notices(runDevice());
    EXPECT_EQ(
        written,
        QStringList({QStringLiteral(
                         "|旅行をSDカードからナビにコピーします｡中止するときはこのまま電源を切る｡"),
                     QStringLiteral("|旅行をSDカードからナビにコピーしました｡")}));
    const QByteArray onDevice = ReadBytes(device.filePath(kDeviceFile));
    EXPECT_EQ(onDevice, ReadBytes(QDir(card()).filePath(QStringLiteral("W_RegisteredInfo.bin"))));
    EXPECT_EQ(onDevice.size(), 4 + 3 * 536);

    // The read card on the same card, and the device copies its file out.
    h.dialogs.messages.clear();
    form.readCardButton.click();
    ASSERT_EQ(h.dialogs.messageTexts().size(), 2);
    EXPECT_EQ(notices(runDevice()).size(), 2);
    EXPECT_EQ(ReadBytes(QDir(card()).filePath(QStringLiteral("R_ResisteredInfo.bin"))), onDevice);

    // "新規" reads it back into the page.
    form.cardImportButtons[0].click();
    ASSERT_EQ(form.grid.Rows(), 4);
    for (int row = 1; row <= 3; ++row) {
        const Point& p = points[static_cast<std::size_t>(row - 1)];
        const QString expectedName =
            p.name == QStringLiteral("自宅") ? QStringLiteral("自宅(PC)") : p.name;
        EXPECT_EQ(form.grid.TextMatrix(row, 1), expectedName);
        // Two one-way datum transformations do not cancel exactly.
        EXPECT_NEAR(form.grid.TextMatrix(row, 2).toDouble(), p.latitude, 5e-6);
        EXPECT_NEAR(form.grid.TextMatrix(row, 3).toDouble(), p.longitude, 5e-6);
        EXPECT_EQ(form.grid.TextMatrix(row, 6), QStringLiteral("3"));
    }
}

} // namespace
} // namespace pinwright
