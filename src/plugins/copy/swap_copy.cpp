// SPDX-License-Identifier: GPL-3.0-or-later
#include "swap_copy.h"

namespace pinwright::plugins::copy {

namespace {

ce::String NewCopyOf(const ce::String& destination) {
    return destination + u".new";
}

ce::String OldCopyOf(const ce::String& destination) {
    return destination + u".old";
}

} // namespace

Recovery RecoverInterruptedCopy(const ce::String& destination) {
    const ce::String fresh = NewCopyOf(destination);
    const ce::String old = OldCopyOf(destination);
    const bool hasFresh = ce::FileExists(fresh);
    const bool hasOld = ce::FileExists(old);
    if (hasOld && (hasFresh || !ce::FileExists(destination))) {
        // The old file is the only whole copy the device is sure of.
        if (ce::FileExists(destination) && !ce::DeleteFileAt(destination)) {
            return Recovery::NothingLeft;
        }
        if (!ce::RenameFile(old, destination)) {
            return Recovery::NothingLeft;
        }
        if (hasFresh) {
            ce::DeleteFileAt(fresh);
        }
        return Recovery::OldRestored;
    }
    if (hasOld) {
        ce::DeleteFileAt(old);
    }
    if (hasFresh) {
        ce::DeleteFileAt(fresh);
    }
    return Recovery::NothingLeft;
}

bool SwapCopy(const ce::String& source, const ce::String& destination) {
    const ce::String fresh = NewCopyOf(destination);
    const ce::String old = OldCopyOf(destination);
    if (!ce::CopyFileReplacing(source, fresh) || !ce::FlushFileToStorage(fresh) ||
        !ce::FilesHaveSameBytes(source, fresh)) {
        ce::DeleteFileAt(fresh);
        return false;
    }
    const bool hadDestination = ce::FileExists(destination);
    if (hadDestination && !ce::RenameFile(destination, old)) {
        ce::DeleteFileAt(fresh);
        return false;
    }
    if (!ce::RenameFile(fresh, destination)) {
        if (hadDestination) {
            ce::RenameFile(old, destination);
        }
        ce::DeleteFileAt(fresh);
        return false;
    }
    // The new file is in place: an old one that cannot be deleted now is
    // deleted by the next copy's recovery.
    if (hadDestination) {
        ce::DeleteFileAt(old);
    }
    return true;
}

} // namespace pinwright::plugins::copy
