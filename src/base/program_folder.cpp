// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/program_folder.h"

#include "base/data_seeding.h"
#include "base/file_texts.h"
#include "base/version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#ifdef _WIN32
#include <string>
#include <windows.h>
#endif

namespace pinwright {

namespace {

const QString kMapTemplateFile = QStringLiteral("Mapdata03.txt");
const QString kPerUserFolderName = QStringLiteral("pinwright");

QString CleanAbsolute(const QString& path) {
    return QDir::cleanPath(QDir(path).absolutePath());
}

// Qt's answer with an application object; without one (pinwright-cli,
// tests, --version) the system's.
QString ExecutableFolder() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
#ifdef _WIN32
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length);
    return QFileInfo(QDir::fromNativeSeparators(QString::fromStdWString(path))).absolutePath();
#else
    const QFileInfo executable(QStringLiteral("/proc/self/exe"));
    return QFileInfo(executable.symLinkTarget()).absolutePath();
#endif
}

// The system's per-user data folder for a program named "pinwright" without
// an organisation: what QStandardPaths::AppDataLocation gives for it, built
// from the generic location so that the editor's displayed application name
// does not move it. On Windows that is the roaming %APPDATA%, where a user's
// settings follow them from machine to machine (Qt's generic data location
// there is the local one).
QString PerUserFolder() {
#ifdef _WIN32
    const QString roaming = qEnvironmentVariable("APPDATA");
    if (!roaming.isEmpty())
        return QDir(QDir::fromNativeSeparators(roaming)).filePath(kPerUserFolderName);
#endif
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(kPerUserFolderName);
}

QString KindText(ProgramFolderKind kind) {
    switch (kind) {
    case ProgramFolderKind::Environment:
        return QStringLiteral("環境変数 PINWRIGHT_HOME で指定");
    case ProgramFolderKind::Portable:
        return QStringLiteral("ポータブル: プログラムと同じフォルダ");
    case ProgramFolderKind::PerUser:
        return QStringLiteral("ユーザーごとのフォルダ");
    }
    return QString();
}

} // namespace

ProgramFolderChoice ChooseProgramFolder(const QString& homeVariable,
                                        const QString& executableFolder,
                                        const QString& perUserFolder) {
    if (!homeVariable.isEmpty())
        return {CleanAbsolute(homeVariable), ProgramFolderKind::Environment, QString()};
    const QString executable = CleanAbsolute(executableFolder);
    const QDir executableDir(executable);
    if (QFileInfo(executableDir.filePath(kMapTemplateFile)).isFile())
        return {executable, ProgramFolderKind::Portable, QString()};
    if (QFileInfo(executable).fileName() == QLatin1String("bin")) {
        const QString installed = QDir::cleanPath(
            executableDir.filePath(QStringLiteral("../share/") + kPerUserFolderName));
        if (QFileInfo(installed).isDir())
            return {CleanAbsolute(perUserFolder), ProgramFolderKind::PerUser, installed};
    }
    return {executable, ProgramFolderKind::Portable, QString()};
}

ProgramFolderChoice CurrentProgramFolderChoice() {
    return ChooseProgramFolder(qEnvironmentVariable("PINWRIGHT_HOME"), ExecutableFolder(),
                               PerUserFolder());
}

QString ProgramFolder() {
    return CurrentProgramFolderChoice().folder;
}

Result<ProgramFolderChoice> PrepareProgramFolder() {
    ProgramFolderChoice choice = CurrentProgramFolderChoice();
    if (choice.kind != ProgramFolderKind::PerUser)
        return choice;
    const Status seeded = SeedFolder(choice.installedData, choice.folder);
    if (!seeded)
        return Result<ProgramFolderChoice>::failure(seeded.errorText());
    return choice;
}

Status CheckFolderWritable(const QString& folder) {
    const QString shown = QDir::toNativeSeparators(folder);
    if (!QDir().mkpath(folder))
        return Status::failure(CannotMakeFolderText(shown));
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-check-XXXXXX")));
    if (!probe.open() || probe.write("x", 1) != 1 || !probe.flush())
        return Status::failure(
            QStringLiteral("フォルダ %1 に書き込めません (%2)。").arg(shown, probe.errorString()));
    return Status();
}

QString VersionReport(const QString& programName, const ProgramFolderChoice& choice) {
    QString text = QStringLiteral("%1 %2\n").arg(programName, QLatin1String(kPinwrightVersion));
    text += QStringLiteral("プログラムフォルダ: %1 (%2)\n")
                .arg(QDir::toNativeSeparators(choice.folder), KindText(choice.kind));
    if (choice.kind == ProgramFolderKind::PerUser)
        text += QStringLiteral("インストールされたデータ: %1\n")
                    .arg(QDir::toNativeSeparators(choice.installedData));
    return text;
}

} // namespace pinwright
