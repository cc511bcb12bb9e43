// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/links/map_links_controller.h"

#include "base/number_format.h"
#include "base/numeric_value.h"
#include "editor/context/status_texts.h"
#include "editor/context/window_layout.h"
#include "editor/history/page_step.h"
#include "editor/history/step_names.h"
#include "editor/links/mapcode_run.h"
#include "editor/links/pasted_lines.h"
#include "editor/model/point_record.h"
#include "editor/pages/pages_controller.h"
#include "formats/storable_text.h"
#include "maplinks/mapcode_list.h"
#include "maplinks/mapcode_lookup.h"
#include "maplinks/pasted_point_texts.h"
#include "maplinks/point_from_text.h"
#include "maplinks/qt_http_client.h"
#include "maplinks/short_links.h"

#include <QDir>
#include <chrono>
#include <memory>
#include <optional>

namespace pinwright {

namespace {

// Rows the grid shows at once; a new row past them scrolls into view.
constexpr int kVisibleDataRows = 10;

// Where notices about pasted text are shown: just above the paste box pasteBox.
constexpr TwipsPoint kPasteNoticeCorner{window_layout::kPasteBox.left,
                                        window_layout::kPasteBox.top - 1700};

std::unique_ptr<HttpClient> NewMapcodeClient(const MapLinkSettings& settings) {
    return std::make_unique<QtHttpClient>(
        HttpTimeouts{std::chrono::seconds(settings.connectTimeoutSeconds),
                     std::chrono::seconds(settings.totalTimeoutSeconds)});
}

// What the status line says of a point taken from pasted text, with the
// warning that the device cannot show a point outside Japan.
QString AddedPointText(const PointReading& reading, const GeoPoint& point,
                       const QString& placeName) {
    QString text = PointAddedText(reading.source, point.lat, point.lon, placeName);
    if (reading.outsideJapan())
        text += QStringLiteral("　") + OutsideJapanText(point);
    return text;
}

} // namespace

MapLinksController::MapLinksController(EditorContext& context, PagesController& pages,
                                       WindowControls& controls, const QString& defaultSymbol,
                                       const std::function<void()>& processPendingEvents)
    : context_(context), pages_(pages), grid_(controls.grid), pasteBox_(controls.pasteBox),
      statusText_(controls.StatusText), mapcodeButton_(controls.mapcodeButton),
      defaultSymbol_(defaultSymbol), processPendingEvents_(processPendingEvents) {
    Button& addButton = controls.addPointButton;
    addButton.onClick = [this] { addFromPasteBox(); };
    // Enter in the paste box presses "追加".
    pasteBox_.onKeyPress = [&addButton](int keyAscii) {
        if (keyAscii == 13)
            addButton.click();
    };
    mapcodeButton_.onClick = [this] { writeMapcodeList(); };
}

void MapLinksController::loadSettings() {
    // Created with the defaults on the first run.
    settings_ = LoadMapLinkSettings(context_.programFolder());
}

void MapLinksController::addFromPasteBox() {
    PageStep step(pages_.history(), kStepAddPoint);
    const QStringList lines = PastedLines(pasteBox_.Text());
    if (lines.size() > 1) {
        AddPastedLines(lines);
        return;
    }
    AddUrl(pasteBox_.Text(), FormatZeroPadded(grid_.Rows(), 3));
}

void MapLinksController::AddUrl(const QString& text, const QString& name) {
    const PointReading reading = ReadPointFromText(text, settings_.gooMapDomain);
    const std::optional<GeoPoint> point = reading.point();
    if (!point) {
        // Several points, a short link, a recognised address without a
        // point: the status line says which.
        statusText_.setCaption(NoPointAddedText(reading));
        // A short link leads to the address only in the browser.
        if (ContainsShortLink(text))
            context_.dialogs().showMessageDialog(
                ShortLinkNotice(), false,
                context_.besideWindow(kPasteNoticeCorner.left, kPasteNoticeCorner.top));
        return;
    }
    addReading(reading, name);
}

void MapLinksController::addReadPoint(const PointReading& reading) {
    if (!reading.point())
        return;
    PageStep step(pages_.history(), kStepAddPoint);
    addReading(reading, FormatZeroPadded(grid_.Rows(), 3));
}

void MapLinksController::addReading(const PointReading& reading, const QString& name) {
    const GeoPoint point = *reading.point();
    // A name the address carries is kept, made storable as every cell text is.
    const QString placeName = StorableCellText(reading.placeName);
    appendPastedPoint(point.lat, point.lon, placeName.isEmpty() ? name : placeName);
    pages_.savePage(pages_.currentPageIndex());
    statusText_.setCaption(AddedPointText(reading, point, placeName));
}

void MapLinksController::AddPoint(double lat, double lon, const QString& name) {
    {
        PageStep step(pages_.history(), kStepAddPoint);
        appendPastedPoint(lat, lon, name);
        pages_.savePage(pages_.currentPageIndex());
    }
    statusText_.setCaption(PointAddedAtText(grid_.TextMatrix(grid_.Rows() - 1, ColName), lat, lon));
}

void MapLinksController::appendPastedPoint(double lat, double lon, const QString& name) {
    grid_.setRows(grid_.Rows() + 1);
    const int row = grid_.Rows() - 1;
    grid_.setTextMatrix(row, ColNo, QString::number(row));
    grid_.setTextMatrix(row, ColName, name);
    grid_.setTextMatrix(row, ColLatitude, FormatFixed(lat, 6));
    grid_.setTextMatrix(row, ColLongitude, FormatFixed(lon, 6));
    grid_.setTextMatrix(row, ColScale, QString::number(kNewPointScale));
    grid_.setTextMatrix(row, ColDate, FormatDateTime(context_.ports().clock.now()));
    grid_.setTextMatrix(row, ColSymbol, defaultSymbol_);
    if (grid_.Rows() > kVisibleDataRows + 1)
        grid_.setTopRow(grid_.Rows() - kVisibleDataRows);
}

void MapLinksController::AddPastedLines(const QStringList& lines) {
    int added = 0;
    int withoutPoint = 0;
    bool shortLink = false;
    QString lastAdded;
    QString lastRefused;
    for (const QString& line : lines) {
        const PointReading reading = ReadPointFromText(line, settings_.gooMapDomain);
        const std::optional<GeoPoint> point = reading.point();
        if (!point) {
            shortLink = shortLink || ContainsShortLink(line);
            ++withoutPoint;
            lastRefused = NoPointAddedText(reading);
            continue;
        }
        const QString placeName = StorableCellText(reading.placeName);
        appendPastedPoint(point->lat, point->lon,
                          placeName.isEmpty() ? FormatZeroPadded(grid_.Rows(), 3) : placeName);
        lastAdded = AddedPointText(reading, *point, placeName);
        ++added;
    }
    if (added > 0) {
        pages_.savePage(pages_.currentPageIndex());
        statusText_.setCaption(added == 1 && withoutPoint == 0
                                   ? lastAdded
                                   : PastedLinesSummaryText(added, withoutPoint));
        return;
    }
    statusText_.setCaption(withoutPoint == 1 ? lastRefused : NoPointFoundText());
    if (shortLink)
        context_.dialogs().showMessageDialog(
            ShortLinkNotice(), false,
            context_.besideWindow(kPasteNoticeCorner.left, kPasteNoticeCorner.top));
}

void MapLinksController::readPastedText(const QString& text, double& lat, double& lon) {
    // A value that was not found is 0, the other may still be set.
    const PointReading reading = ReadPointFromText(text, settings_.gooMapDomain);
    lat = reading.lat.value_or(0);
    lon = reading.lon.value_or(0);
}

void MapLinksController::writeMapcodeList() {
    EditorPorts& ports = context_.ports();
    const TwipsPoint where = context_.besideWindow(mapcodeButton_.Left(), mapcodeButton_.Top());
    if (ports.dialogs.showMessageDialog(MapcodeSendQuestion(settings_.mapcodeHost), true, where) ==
        MessageAnswer::Cancel)
        return;

    std::vector<MapcodeListPoint> points;
    for (int row = 1; row < grid_.Rows(); ++row)
        points.push_back({grid_.TextMatrix(row, ColName),
                          NumericValue(grid_.TextMatrix(row, ColLatitude)),
                          NumericValue(grid_.TextMatrix(row, ColLongitude))});
    const QString path =
        QDir(context_.programFolder()).filePath(QString::fromUtf16(kMapcodeListFileName));
    // Nothing is sent for a list that cannot be written.
    if (const Status writable = CheckMapcodeListWritable(path); !writable) {
        ports.dialogs.showMessageDialog(writable.errorText(), false, where);
        return;
    }

    // One client for the whole run, so that the look-ups share a connection.
    std::unique_ptr<HttpClient> runClient;
    HttpClient* http = ports.http;
    if (!http) {
        runClient = NewMapcodeClient(settings_);
        http = runClient.get();
    }
    mapcodeButton_.setEnabled(false);
    const MapcodeRunOutcome outcome = RunMapcodeLookups(
        MapcodeRunContext{*http, settings_.mapcodeHost, ports.dialogs, where, ports.progress,
                          processPendingEvents_, [this] { return context_.ended; }},
        points);
    mapcodeButton_.setEnabled(true);

    // What was found is kept, even when the run stopped or the window closes.
    const Status written = WriteMapcodeEntries(path, points, outcome.codes);
    if (outcome.windowClosed)
        return;
    if (!written) {
        ports.dialogs.showMessageDialog(written.errorText(), false, where);
        return;
    }
    const QString notice = MapcodeRunNotice(outcome, static_cast<int>(points.size()), path);
    statusText_.setCaption(notice.section(QStringLiteral("\r\n"), 0, 0));
    ports.dialogs.showMessageDialog(notice, false, where);
    ports.shell.open(path);
}

void MapLinksController::FetchMapcode(double lat, double lon, QString& code) {
    std::unique_ptr<HttpClient> ownClient;
    HttpClient* http = context_.ports().http;
    if (!http) {
        ownClient = NewMapcodeClient(settings_);
        http = ownClient.get();
    }
    code = MapcodeLookup(*http, settings_.mapcodeHost)
               .lookUp(lat, lon)
               .value_or(QString::fromUtf16(kFailedLookUpMark));
}

} // namespace pinwright
