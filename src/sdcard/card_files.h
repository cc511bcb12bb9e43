#pragma once

#include <QByteArray>
#include <QFileInfoList>
#include <QString>
#include <utility>

namespace pinwright {

// The outcome of one step of building a card; `error` says in plain words
// what went wrong and where.
struct CardStep {
    bool ok = true;
    QString error;

    static CardStep failed(QString error) { return {false, std::move(error)}; }
};

// The ordinary files of a device program set folder, in name order: no
// folders, no hidden or system files.
QFileInfoList ProgramSetFiles(const QString& setFolder);

// Copies every file of the set folder into the card folder under the same
// name, replacing files of that name. Stops at the first failure; files
// copied before it stay. A missing or empty set folder is a failure too, so
// that no card is built that cannot work.
struct ProgramSetCopy {
    enum class Outcome { Copied, SetMissing, Failed };
    Outcome outcome = Outcome::Copied;
    QString error;
};
ProgramSetCopy CopyProgramSet(const QString& setFolder, const QString& cardFolder);
// The same for a chosen list of files; an empty list is a missing set named
// after setFolder.
ProgramSetCopy CopyProgramFiles(const QFileInfoList& files, const QString& setFolder,
                                const QString& cardFolder);

// Copies one file, replacing the destination only once the copy is complete,
// and gives the copy the permissions of the source (where the card's file
// system keeps any).
CardStep CopyFileReplacing(const QString& source, const QString& destination);

} // namespace pinwright
