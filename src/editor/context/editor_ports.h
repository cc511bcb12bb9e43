// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/clipboard.h"
#include "base/ports/clock.h"
#include "base/ports/dialogs.h"
#include "base/ports/drive_list.h"
#include "base/ports/http_client.h"
#include "base/ports/progress_dialog.h"
#include "base/ports/safety_dialogs.h"
#include "base/ports/shell.h"
#include "base/ports/standard_folders.h"

namespace pinwright {

// The outside effects the main window reaches, each behind its port. The
// program passes the real adapters; tests pass the scripted fakes.
struct EditorPorts {
    Dialogs& dialogs;
    Shell& shell;
    Clock& clock;
    DriveList& drives;
    // The mapcode look-ups' HTTP client; null: one over Qt Network for each run.
    HttpClient* http = nullptr;
    // Where a map address goes when no browser opens it; null: nowhere.
    Clipboard* clipboard = nullptr;
    // The progress of the mapcode look-ups; null: none is shown.
    ProgressDialog* progress = nullptr;
    // The guarding questions and the backup list; null: they are asked in
    // the message dialog, and no backup can be chosen.
    SafetyDialogs* safety = nullptr;
    // Where file dialogs open when nothing else is known; null: the desktop's own.
    StandardFolders* folders = nullptr;
};

} // namespace pinwright
