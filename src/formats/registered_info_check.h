// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"

#include <QString>

namespace pinwright {

// Whether a RegisteredInfo.bin of `fileSize` bytes holds whole records only:
// 4 + 536·N bytes (the two markers and N records).
bool HasWholeRegisteredRecords(qint64 fileSize);

// The warning for a device file that ends inside a record: its last point is
// incomplete. `shownName` as it is to be shown.
QString EndsInsideRecordWarning(const QString& shownName);

// Checks a card's RegisteredInfo.bin as the read card copied it from the
// device, before anything is read from it: a copy that the power cut short
// is shorter than 4 + 536·N bytes or lacks the end marker 15 02. Fails with
// a message that the copy on the card is incomplete and the read card must be
// run again (or that the file cannot be read).
Status CheckCardRegisteredInfo(const QString& path);

} // namespace pinwright
