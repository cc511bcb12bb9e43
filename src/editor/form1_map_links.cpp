#include "base/msg_result.h"
#include "base/number_format.h"
#include "base/numeric_value.h"
#include "editor/form1.h"
#include "editor/mapcode_run.h"
#include "editor/model/point_record.h"
#include "editor/page_step.h"
#include "editor/pasted_lines.h"
#include "editor/status_texts.h"
#include "editor/window_layout.h"
#include "formats/storable_text.h"
#include "maplinks/curl_http_client.h"
#include "maplinks/mapcode_list.h"
#include "maplinks/mapcode_lookup.h"
#include "maplinks/point_from_text.h"
#include "maplinks/short_links.h"

#include <QDir>
#include <chrono>
#include <memory>

namespace pinwright {

namespace {

// Rows the grid shows at once; a new row past them scrolls into view.
constexpr int kVisibleDataRows = 10;

// Where notices about pasted text are shown: just above the paste box Text2.
constexpr TwipsPoint kPasteNoticeCorner{window_layout::kText2.left,
                                        window_layout::kText2.top - 1700};

std::unique_ptr<HttpClient> newMapcodeClient(const MapLinkSettings& settings) {
    return std::make_unique<CurlHttpClient>(
        HttpTimeouts{std::chrono::seconds(settings.connectTimeoutSeconds),
                     std::chrono::seconds(settings.totalTimeoutSeconds)});
}

} // namespace

void Form1::Command4_Click() {
    PageStep step(*this, QStringLiteral("地点の追加"));
    const QStringList lines = PastedLines(Text2.Text());
    if (lines.size() > 1) {
        AddPastedLines(lines);
        return;
    }
    AddUrl(Text2.Text(), FormatZeroPadded(MSFlexGrid1.Rows(), 3));
}

void Form1::AddUrl(const QString& text, const QString& name) {
    const PointReading reading = ReadPointFromText(text, MapLinks.gooMapDomain);
    if (!reading.found()) {
        StatusText.setCaption(NoPointFoundText());
        // A short link leads to the address only in the browser.
        if (ContainsShortLink(text))
            ports_.dialogs.showFormMsg(
                ShortLinkNotice(), false,
                besideWindow(kPasteNoticeCorner.left, kPasteNoticeCorner.top));
        return;
    }
    const double lat = reading.coordinates.lat;
    const double lon = reading.coordinates.lon;
    // A name the address carries is kept, made storable as every cell text is.
    const QString placeName = StorableCellText(reading.placeName);
    appendPastedPoint(lat, lon, placeName.isEmpty() ? name : placeName);
    Tmpsave(currentPageIndex());
    StatusText.setCaption(PointAddedText(reading.source, lat, lon, placeName));
}

void Form1::AddPoint(double lat, double lon, const QString& name) {
    PageStep step(*this, QStringLiteral("地点の追加"));
    appendPastedPoint(lat, lon, name);
    Tmpsave(currentPageIndex());
}

void Form1::appendPastedPoint(double lat, double lon, const QString& name) {
    MSFlexGrid1.setRows(MSFlexGrid1.Rows() + 1);
    const int row = MSFlexGrid1.Rows() - 1;
    MSFlexGrid1.setTextMatrix(row, ColNo, QString::number(row));
    MSFlexGrid1.setTextMatrix(row, ColName, name);
    MSFlexGrid1.setTextMatrix(row, ColLatitude, FormatFixed(lat, 6));
    MSFlexGrid1.setTextMatrix(row, ColLongitude, FormatFixed(lon, 6));
    MSFlexGrid1.setTextMatrix(row, ColScale, QString::number(kNewPointScale));
    MSFlexGrid1.setTextMatrix(row, ColDate, FormatDateTime(ports_.clock.now()));
    MSFlexGrid1.setTextMatrix(row, ColSymbol, DefaultSymbol);
    if (MSFlexGrid1.Rows() > kVisibleDataRows + 1)
        MSFlexGrid1.setTopRow(MSFlexGrid1.Rows() - kVisibleDataRows);
}

void Form1::AddPastedLines(const QStringList& lines) {
    int added = 0;
    bool shortLink = false;
    QString lastAdded;
    for (const QString& line : lines) {
        const PointReading reading = ReadPointFromText(line, MapLinks.gooMapDomain);
        if (!reading.found()) {
            shortLink = shortLink || ContainsShortLink(line);
            continue;
        }
        const QString placeName = StorableCellText(reading.placeName);
        appendPastedPoint(reading.coordinates.lat, reading.coordinates.lon,
                          placeName.isEmpty() ? FormatZeroPadded(MSFlexGrid1.Rows(), 3)
                                              : placeName);
        lastAdded = PointAddedText(reading.source, reading.coordinates.lat, reading.coordinates.lon,
                                   placeName);
        ++added;
    }
    if (added > 0) {
        Tmpsave(currentPageIndex());
        StatusText.setCaption(added == 1 ? lastAdded
                                         : QStringLiteral("%1 地点を追加しました").arg(added));
        return;
    }
    StatusText.setCaption(NoPointFoundText());
    if (shortLink)
        ports_.dialogs.showFormMsg(ShortLinkNotice(), false,
                                   besideWindow(kPasteNoticeCorner.left, kPasteNoticeCorner.top));
}

void Form1::ik2(const QString& text, double& lat, double& lon) {
    const GeoPoint point = ReadPointFromText(text, MapLinks.gooMapDomain).coordinates;
    lat = point.lat;
    lon = point.lon;
}

void Form1::Command10_Click() {
    const TwipsPoint where = besideWindow(Command10.Left(), Command10.Top());
    ports_.dialogs.showFormMsg(MapcodeSendQuestion(MapLinks.mapcodeHost), true, where);
    if (MsgResult == 1)
        return;

    std::vector<MapcodeListPoint> points;
    for (int row = 1; row < MSFlexGrid1.Rows(); ++row)
        points.push_back({MSFlexGrid1.TextMatrix(row, ColName),
                          NumericValue(MSFlexGrid1.TextMatrix(row, ColLatitude)),
                          NumericValue(MSFlexGrid1.TextMatrix(row, ColLongitude))});
    const QString path = QDir(programFolder_).filePath(QString::fromUtf16(kMapcodeListFileName));
    // Nothing is sent for a list that cannot be written.
    if (const MapcodeListResult writable = CheckMapcodeListWritable(path); !writable.ok) {
        ports_.dialogs.showFormMsg(writable.errorText, false, where);
        return;
    }

    // One client for the whole run, so that the look-ups share a connection.
    std::unique_ptr<HttpClient> runClient;
    HttpClient* http = ports_.http;
    if (!http) {
        runClient = newMapcodeClient(MapLinks);
        http = runClient.get();
    }
    Command10.setEnabled(false);
    const MapcodeRunOutcome outcome = RunMapcodeLookups(
        MapcodeRunContext{*http, MapLinks.mapcodeHost, ports_.dialogs, where, ports_.progress,
                          processPendingEvents, [this] { return ended_; }},
        points);
    Command10.setEnabled(true);

    // What was found is kept, even when the run stopped or the window closes.
    const MapcodeListResult written = WriteMapcodeEntries(path, points, outcome.codes);
    if (outcome.windowClosed)
        return;
    if (!written.ok) {
        ports_.dialogs.showFormMsg(written.errorText, false, where);
        return;
    }
    const QString notice = MapcodeRunNotice(outcome, static_cast<int>(points.size()), path);
    StatusText.setCaption(notice.section(QStringLiteral("\r\n"), 0, 0));
    ports_.dialogs.showFormMsg(notice, false, where);
    ports_.shell.open(path);
}

void Form1::FetchMapcode(double lat, double lon, QString& code) {
    std::unique_ptr<HttpClient> ownClient;
    HttpClient* http = mapcodeHttp_ ? mapcodeHttp_ : ports_.http;
    if (!http) {
        ownClient = newMapcodeClient(MapLinks);
        http = ownClient.get();
    }
    code = MapcodeLookup(*http, MapLinks.mapcodeHost).fetch(lat, lon);
}

} // namespace pinwright
