// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdcard/simulated_device.h"

#include "base/safe_file.h"
#include "formats/registered_info.h"
#include "sdcard/card_files.h"
#include "sdcard/card_names.h"
#include "sdcard/card_programs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace pinwright {

namespace {

const QString kCardFolderOnDevice = QStringLiteral("SDMMC");

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

QString SimulatedDeviceFolder(const QString& programFolder) {
    return QDir(programFolder).filePath(kSimulatedDeviceFolder);
}

Result<QString> SimulatorRunnerFolder(const QString& programFolder) {
    // The program sets hold the host build unless the device's own build was
    // put there; a build tree keeps the host build beside the program folder
    // in device/ as well.
    const QDir folder(programFolder);
    for (const QString& candidate :
         {folder.filePath(kWriteProgramSetFolder), folder.filePath(kReadProgramSetFolder),
          folder.filePath(QStringLiteral("../device"))}) {
        const QString runner = QDir(candidate).filePath(QStringLiteral("quellrunner"));
        const ProgramBuild build = ProgramBuildOfFile(runner);
        if (build.kind == ProgramBuild::Kind::Elf && build.forThisComputer &&
            QFileInfo(runner).isExecutable())
            return QFileInfo(runner).absolutePath();
    }
    return Result<QString>::failure(
        QStringLiteral("このPCのシミュレータ用の Quellrunner がありません (プログラムフォルダの "
                       "writesd/quellrunner)。ビルドすると置かれます: ") +
        Native(programFolder));
}

Result<CardSnapshot> PrepareSimulatedDevice(const QString& deviceFolder, const QString& cardFolder,
                                            const QString& runnerFolder,
                                            const std::optional<QString>& deviceFile) {
    using Failure = Result<CardSnapshot>;
    const QDir device(deviceFolder);
    const QString points = device.filePath(kSimulatedRegisteredInfo);
    if (!QDir().mkpath(QFileInfo(points).path()))
        return Failure::failure(QStringLiteral("模擬のナビのフォルダを作れません: ") +
                                Native(QFileInfo(points).path()));
    if (deviceFile) {
        const Result<QByteArray> given = ReadWholeFile(*deviceFile);
        if (!given)
            return Failure::failure(given.errorText());
        if (const Status written = WriteFileSafely(points, given.value()); !written)
            return Failure::failure(written.errorText());
    } else if (!QFileInfo::exists(points)) {
        if (const Status written = WriteFileSafely(points, kEmptyRegisteredInfo); !written)
            return Failure::failure(written.errorText());
    }

    // The card is read whole before the device's SDMMC is emptied, and must
    // not lie inside the device: emptying SDMMC would remove it.
    const QString deviceCanonical = QFileInfo(deviceFolder).canonicalFilePath();
    const QString cardCanonical = QFileInfo(cardFolder).canonicalFilePath();
    if (cardCanonical == deviceCanonical ||
        cardCanonical.startsWith(deviceCanonical + QLatin1Char('/')))
        return Failure::failure(QStringLiteral("カードのフォルダが模擬のナビの中にあります: ") +
                                Native(cardFolder));
    CardSnapshot snapshot;
    for (const QFileInfo& file : ProgramSetFiles(cardFolder)) {
        const Result<QByteArray> bytes = ReadWholeFile(file.filePath());
        if (!bytes)
            return Failure::failure(bytes.errorText());
        snapshot.files.insert(file.fileName(), bytes.value());
    }
    const QString card = device.filePath(kCardFolderOnDevice);
    if (!QDir(card).removeRecursively() || !QDir().mkpath(card))
        return Failure::failure(QStringLiteral("模擬のナビのカードを空にできません: ") +
                                Native(card));
    for (auto file = snapshot.files.cbegin(); file != snapshot.files.cend(); ++file) {
        if (IsDeviceProgramFileName(file.key()))
            continue;
        if (const Status written = WriteFileSafely(QDir(card).filePath(file.key()), file.value());
            !written)
            return Failure::failure(written.errorText());
    }
    for (const QFileInfo& file : ProgramSetFiles(runnerFolder)) {
        if (!IsDeviceProgramFileName(file.fileName()))
            continue;
        const Status copied =
            CopyFileReplacing(file.filePath(), QDir(card).filePath(file.fileName()));
        if (!copied)
            return Failure::failure(copied.errorText());
    }
    return snapshot;
}

Result<QStringList> CopyBackCardChanges(const QString& deviceFolder, const QString& cardFolder,
                                        const CardSnapshot& before) {
    QStringList changed;
    const QString card = QDir(deviceFolder).filePath(kCardFolderOnDevice);
    for (const QFileInfo& file : ProgramSetFiles(card)) {
        if (IsDeviceProgramFileName(file.fileName()))
            continue;
        const Result<QByteArray> bytes = ReadWholeFile(file.filePath());
        if (!bytes)
            return Result<QStringList>::failure(bytes.errorText());
        const auto earlier = before.files.constFind(file.fileName());
        if (earlier != before.files.constEnd() && *earlier == bytes.value())
            continue;
        if (const Status written =
                WriteFileSafely(QDir(cardFolder).filePath(file.fileName()), bytes.value());
            !written)
            return Result<QStringList>::failure(written.errorText());
        changed << file.fileName();
    }
    return changed;
}

DevicePoints ReadDevicePoints(const QString& deviceFolder) {
    DevicePoints points;
    const QString path = QDir(deviceFolder).filePath(kSimulatedRegisteredInfo);
    const Result<QByteArray> read = ReadWholeFile(path);
    if (!read)
        return points;
    points.exists = true;
    points.bytes = read.value();
    points.count = RegisteredRecordCount(read->size());
    return points;
}

QStringList InterruptedCopyFiles(const QString& deviceFolder) {
    QStringList files;
    const QDir device(deviceFolder);
    QDirIterator it(deviceFolder, {QStringLiteral("*.new"), QStringLiteral("*.old")},
                    QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString relative = device.relativeFilePath(it.next());
        relative.replace(u'/', u'\\');
        files << QStringLiteral("\\") + relative;
    }
    files.sort();
    return files;
}

QString DevicePointsChange(const DevicePoints& before, const DevicePoints& after) {
    const auto count = [](const DevicePoints& points) {
        return points.exists ? QString::number(points.count) : QStringLiteral("なし");
    };
    QString text =
        QStringLiteral("ナビの登録地点: ") + count(before) + QStringLiteral(" → ") + count(after);
    if (before.exists != after.exists || before.bytes != after.bytes)
        text += QStringLiteral(" (RegisteredInfo.bin が置き換えられました)");
    else
        text += QStringLiteral(" (RegisteredInfo.bin は変わりませんでした)");
    return text;
}

} // namespace pinwright
