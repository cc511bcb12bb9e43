// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace pinwright::testing {

inline QString fixturePath(const QString& name) {
    return QStringLiteral(PINWRIGHT_TEST_DATA_DIR "/cli/") + name;
}

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The same lines with the date field (the fifth) replaced by "DATE": a
// device file's points are dated at the moment of the read.
inline QStringList withoutDates(const QStringList& lines) {
    QStringList result;
    for (const QString& line : lines) {
        QStringList fields = line.split(u',');
        if (fields.size() > 4)
            fields[4] = QStringLiteral("DATE");
        result << fields.join(u',');
    }
    return result;
}

} // namespace pinwright::testing
