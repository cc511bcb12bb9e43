// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/dialogs.h"
#include "base/ports/http_client.h"
#include "base/ports/progress_dialog.h"
#include "maplinks/mapcode_list.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace pinwright {

// What a run of mapcode look-ups needs from the window around it.
struct MapcodeRunContext {
    HttpClient& http;
    QString host;     // the service's host, optionally with ":port"
    Dialogs& dialogs; // the question after failures in a row
    TwipsPoint questionAt;
    ProgressDialog* progress = nullptr; // null: no progress is shown
    // Keeps the window's events running while a look-up is under way.
    std::function<void()> processPendingEvents;
    // True once the window is closing: the run stops at once.
    std::function<bool()> windowClosing;
};

struct MapcodeRunOutcome {
    // The codes of the points asked, in order: the first codes.size() points
    // of the run; nothing for a failed look-up.
    std::vector<LookedUpMapcode> codes;
    int found = 0;
    int failed = 0;
    // Stopped before the last point: by "中止", by the answer to the
    // question after failures in a row, or by the window closing.
    bool stopped = false;
    bool windowClosed = false;
};

// Failed look-ups in a row after which the user is asked whether to go on.
inline constexpr int kMapcodeFailuresBeforeQuestion = 3;

// Looks up the points' mapcodes one after the other. Each request runs on a
// worker thread while this thread keeps the window's events running; "中止"
// or the window closing aborts the request in flight. That point, and
// those after it, are not in the outcome.
MapcodeRunOutcome RunMapcodeLookups(const MapcodeRunContext& context,
                                    const std::vector<MapcodeListPoint>& points);

// The notice at the end of a run: how many codes were found, how many
// look-ups failed, where the list was written, and how many points were left
// out when the run stopped early.
QString MapcodeRunNotice(const MapcodeRunOutcome& outcome, int pointCount, const QString& path);

// The question before anything is sent: it names the host that will be asked.
QString MapcodeSendQuestion(const QString& host);

} // namespace pinwright
