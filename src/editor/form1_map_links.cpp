#include "base/msg_result.h"
#include "base/number_format.h"
#include "base/numeric_value.h"
#include "editor/form1.h"
#include "editor/model/point_record.h"
#include "editor/window_layout.h"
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
    AddUrl(Text2.Text(), FormatZeroPadded(MSFlexGrid1.Rows(), 3));
}

void Form1::AddUrl(const QString& text, const QString& name) {
    double lat = 0;
    double lon = 0;
    ik2(text, lat, lon);
    if (lat == 0 || lon == 0) {
        // A short link leads to the address only in the browser.
        if (ContainsShortLink(text))
            ports_.dialogs.showFormMsg(
                ShortLinkNotice(), false,
                besideWindow(kPasteNoticeCorner.left, kPasteNoticeCorner.top));
        return;
    }
    AddPoint(lat, lon, name);
}

void Form1::AddPoint(double lat, double lon, const QString& name) {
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
    Tmpsave(currentPageIndex());
}

void Form1::ik2(const QString& text, double& lat, double& lon) {
    const GeoPoint point = ReadPointFromText(text, MapLinks.gooMapDomain).coordinates;
    lat = point.lat;
    lon = point.lon;
}

void Form1::Command10_Click() {
    const TwipsPoint where =
        besideWindow(window_layout::kCommand10.left, window_layout::kCommand10.top);
    ports_.dialogs.showFormMsg(QStringLiteral("マピオンに地点データを送信しますがよろしいですか"),
                               true, where);
    if (MsgResult == 1)
        return;
    Command10.setEnabled(false);

    std::vector<MapcodeListPoint> points;
    for (int row = 1; row < MSFlexGrid1.Rows(); ++row)
        points.push_back({MSFlexGrid1.TextMatrix(row, ColName),
                          NumericValue(MSFlexGrid1.TextMatrix(row, ColLatitude)),
                          NumericValue(MSFlexGrid1.TextMatrix(row, ColLongitude))});

    // One client for the whole run, so that the look-ups share a connection.
    std::unique_ptr<HttpClient> runClient;
    mapcodeHttp_ = ports_.http;
    if (!mapcodeHttp_) {
        runClient = newMapcodeClient(MapLinks);
        mapcodeHttp_ = runClient.get();
    }
    const QString status = Label1.Caption();
    const QString path = QDir(programFolder_).filePath(QString::fromUtf16(kMapcodeListFileName));
    const MapcodeListResult result = WriteMapcodeList(
        path, points,
        [this](double lat, double lon) {
            QString code;
            FetchMapcode(lat, lon, code);
            return code;
        },
        [this](int point, int count) {
            Label1.setCaption(
                QStringLiteral("マップコードを問い合わせています (%1/%2)").arg(point).arg(count));
            if (processPendingEvents)
                processPendingEvents();
        });
    mapcodeHttp_ = nullptr;
    Label1.setCaption(status);
    Command10.setEnabled(true);

    if (!result.ok) {
        ports_.dialogs.showFormMsg(result.errorText, false, where);
        return;
    }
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
