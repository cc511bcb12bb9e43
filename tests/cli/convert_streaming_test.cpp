// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "cli_files.h"
#include "cli_process.h"
#include "formats/format_table.h"
#include "formats/page_file.h"
#include "formats/poi_export.h"
#include "formats/poi_format.h"
#include "formats/point_duplicates.h"
#include "formats/registered_info.h"
#include "formats/registered_info_import.h"
#include "formats/text_encoding.h"

#include <QRegularExpression>

namespace pinwright::testing {
namespace {

// The converted file of every target is compared with the file that the
// editor's own route gives for the same points: the whole list read first
// (a device file through the import of a RegisteredInfo.bin, a point list as
// its whole text), then written in one go.
class ConvertStreaming : public CliTest {
protected:
    void SetUp() override {
        QString names[] = {
            QStringLiteral("東京駅"),    QStringLiteral("自宅"),     QStringLiteral("会社"),
            QStringLiteral("ｶﾀｶﾅ～－∥"), QStringLiteral("a\\b~"),    QString(300, u'長'),
            QStringLiteral("北極"),      QStringLiteral("南の果て"), QStringLiteral("日付変更線"),
        };
        const double coordinates[][2] = {
            {35.681236, 139.767125},
            {35.0, 135.0},
            {34.9999995, 135.0000005},
            {24.0000005, 122.9999995},
            {45.5555555, 153.9876545},
            {-0.0000004, 0.0000004},
            {90.0, 0.0},
            {-90.0, -180.0},
            {0.0, 180.0},
        };
        // A point list with what the pages hold: Japanese names, the device's
        // home and office names, names longer than the device field, edges
        // of the world and halves at the sixth decimal. Every point twice
        // over with other symbols, so that --add has duplicates to drop.
        QString text;
        for (int copy = 0; copy < 3; ++copy)
            for (int i = 0; i < 9; ++i)
                text += QStringLiteral("%1,%2,%3,6259,2008/05/01 13:45:00,%4,0\n")
                            .arg(names[i])
                            .arg(coordinates[i][0], 0, 'f', 7)
                            .arg(coordinates[i][1], 0, 'f', 7)
                            .arg(copy == 2 ? 7 : i);
        writeBytes(listPath(), EncodeShiftJis(text).bytes);
        // The same in UTF-8 with characters Shift-JIS lacks.
        writeBytes(
            utf8ListPath(),
            (text + QStringLiteral("絵文字😀と\u00AD,35.1,135.2,6259,2008/05/01 13:45:00,1,0\n"))
                .toUtf8());
        std::vector<RegisteredRecord> records;
        for (int i = 0; i < 9; ++i)
            records.push_back({static_cast<std::uint8_t>(i * 3), names[i].left(200),
                               coordinates[i][0], coordinates[i][1]});
        records.push_back({5, QStringLiteral("コンマ,入り\t名称"), 36.0, 140.0});
        writeBytes(devicePath(), EncodeRegisteredInfo(records));
    }

    QString listPath() const { return homePath(QStringLiteral("in/points.txt")); }
    QString utf8ListPath() const { return homePath(QStringLiteral("in/utf8.txt")); }
    QString devicePath() const { return homePath(QStringLiteral("in/device.bin")); }
    QString templatePath() const { return fixturePath(QStringLiteral("template.txt")); }

    // The points of an input as the editor's route reads them whole.
    PointList editorPoints(const QString& input) const {
        if (input.endsWith(QStringLiteral(".bin"))) {
            Result<RegisteredInfoImport> read =
                ImportRegisteredInfoFile(input, QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
            EXPECT_TRUE(read.ok()) << read.errorText().toStdString();
            return read ? std::move(read->points) : PointList{};
        }
        return PointsOfPageLines(SplitLines(DecodeDetectedText(readBytes(input)), LineRule::LfOnly))
            .points;
    }

    // The bytes the editor writes for the points in a format.
    QByteArray editorBytes(const PointFormat& format, PointList points) const {
        if (format.id() == QStringLiteral("txt")) {
            PageTextChanges adjusted;
            return PageFileBytes(points, adjusted);
        }
        WriteOptions options;
        options.formatOptions =
            PoiOptions{PoiTemplateText(LoadPoiTemplateFile(templatePath()).value())};
        // The same file name: GPX and KML name their document after it.
        QDir().mkpath(homePath(QStringLiteral("editor")));
        const QString path = homePath(QStringLiteral("editor/converted.") + format.id());
        const Result<FormatReport> written = WritePointsFile(format, path, points, options);
        EXPECT_TRUE(written) << written.errorText().toStdString();
        return readBytes(path);
    }

    // The bytes with the read time of a device file's points left out.
    static QByteArray WithoutReadTimes(QByteArray bytes) {
        static const QRegularExpression time(
            QStringLiteral("\\d{4}[/-]\\d\\d[/-]\\d\\d[ T]\\d\\d:\\d\\d:\\d\\dZ?"));
        return QString::fromLatin1(bytes).replace(time, QStringLiteral("TIME")).toLatin1();
    }

    // Where two byte strings part, for the failure message.
    static std::string FirstDifference(const QByteArray& a, const QByteArray& b) {
        qsizetype at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at])
            ++at;
        return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) +
               ", first difference at " + std::to_string(at) + ": \"" +
               a.mid(at, 40).toStdString() + "\" against \"" + b.mid(at, 40).toStdString() + "\"";
    }

    QByteArray converted(const QStringList& arguments, const QString& output) {
        const CliRun result = run(QStringList{QStringLiteral("convert")} + arguments);
        EXPECT_EQ(result.exitCode, 0) << result.errText().toStdString();
        return readBytes(output);
    }
};

TEST_F(ConvertStreaming, EveryTargetHasTheBytesOfTheEditorsRoute) {
    const FormatTable& table = StandardFormats();
    for (const QString& input : {listPath(), utf8ListPath(), devicePath()}) {
        const PointList points = editorPoints(input);
        ASSERT_FALSE(points.empty());
        for (const QString& id : table.writableIds()) {
            const PointFormat& format = *table.byId(id);
            // The zip archive stamps its entries with the time of writing.
            if (id == QStringLiteral("kmz"))
                continue;
            SCOPED_TRACE(input.toStdString() + " → " + id.toStdString());
            const QString output = homePath(QStringLiteral("out/converted.") + id);
            QDir().mkpath(homePath(QStringLiteral("out")));
            QStringList arguments{input, output, QStringLiteral("--to"), id};
            if (id == QStringLiteral("poi"))
                arguments << QStringLiteral("--template") << templatePath();
            QByteArray streamed = converted(arguments, output);
            QByteArray expected = editorBytes(format, points);
            if (input == devicePath()) {
                streamed = WithoutReadTimes(streamed);
                expected = WithoutReadTimes(expected);
            }
            EXPECT_FALSE(streamed.isEmpty());
            EXPECT_TRUE(streamed == expected) << FirstDifference(streamed, expected);
        }
    }
}

TEST_F(ConvertStreaming, AddWritesTheExistingListThenTheNewPointsOnce) {
    // The existing list: the first lines of the input and one of its own.
    const QString output = homePath(QStringLiteral("out/list.txt"));
    const QByteArray head =
        EncodeShiftJis(QStringLiteral("東京駅,35.6812360,139.7671250,6259,2008/05/01 13:45:00,0,0\n"
                                      "自分の,1.000000,2.000000,6259,2008/05/01 13:45:00,0,0\n"))
            .bytes;
    writeBytes(output, head);
    PointList existing = ReadPageFile(output)->points;
    PointList fresh = PointsNotIn(existing, editorPoints(listPath()));
    existing.insert(existing.end(), fresh.begin(), fresh.end());
    PageTextChanges adjusted;
    const QByteArray expected = PageFileBytes(existing, adjusted);

    const QByteArray streamed = converted({listPath(), output, QStringLiteral("--add")}, output);
    EXPECT_EQ(streamed, expected);
    EXPECT_TRUE(streamed.startsWith(head));
    // Nine places, the first of them already in the list.
    EXPECT_EQ(SplitLines(DecodeShiftJis(streamed), LineRule::LfOnly).size(), 2 + 8);
}

} // namespace
} // namespace pinwright::testing
