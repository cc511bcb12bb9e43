// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A copy onto a device file that is all or nothing, whenever the power goes.
// The copy is written beside the destination as "<dest>.new", flushed and
// compared byte for byte with the source; then "<dest>" becomes "<dest>.old",
// "<dest>.new" becomes "<dest>", and "<dest>.old" is deleted. Two renames,
// because the device's rename never replaces a file. At every moment the old
// or the new content is whole, as "<dest>" or as "<dest>.old", and the next
// copy onto the same destination first puts right what a cut left behind.

#include "ce/ce.h"

namespace pinwright::plugins::copy {

enum class Recovery {
    NothingLeft, // no copy had been cut short, or only its leftovers were removed
    OldRestored, // the power went between the renames: the old file is back
};

// Puts right what a copy onto `destination` that the power cut short left
// behind:
// - "<dest>.old" and "<dest>.new": the cut came between the renames; whatever
//   "<dest>" is now (the device may have made a fresh one) is deleted,
//   "<dest>.old" takes its name back and "<dest>.new" is deleted;
// - "<dest>.old" alone: the cut came after the swap; it is deleted (or, when
//   "<dest>" is missing, takes its name back: it is the only whole copy);
// - "<dest>.new" alone: the cut came while copying; it is deleted.
Recovery RecoverInterruptedCopy(const ce::String& destination);

// Copies `source` onto `destination` through "<dest>.new" as above. On
// failure nothing of the copy is left and "<dest>" is as it was.
bool SwapCopy(const ce::String& source, const ce::String& destination);

} // namespace pinwright::plugins::copy
