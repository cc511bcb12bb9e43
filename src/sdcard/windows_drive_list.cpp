// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdcard/windows_drive_list.h"

#ifdef _WIN32

#include <windows.h>

namespace pinwright {

std::vector<DriveInfo> WindowsDriveList::removableDrives() {
    std::vector<DriveInfo> drives;
    const DWORD letters = GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        if (!(letters & (DWORD{1} << i)))
            continue;
        const wchar_t root[] = {static_cast<wchar_t>(L'A' + i), L':', L'\\', L'\0'};
        if (GetDriveTypeW(root) != DRIVE_REMOVABLE)
            continue;
        DriveInfo drive;
        drive.id = QString(QChar(u'A' + i));
        drive.freeBytes = -1;
        drive.totalBytes = -1;
        // No medium: keep quiet instead of asking the user to insert one.
        const UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS);
        wchar_t volumeName[MAX_PATH + 1] = {};
        if (GetVolumeInformationW(root, volumeName, MAX_PATH + 1, nullptr, nullptr, nullptr,
                                  nullptr, 0))
            drive.volumeName = QString::fromWCharArray(volumeName);
        ULARGE_INTEGER available{};
        ULARGE_INTEGER total{};
        if (GetDiskFreeSpaceExW(root, &available, &total, nullptr)) {
            drive.freeBytes = static_cast<qint64>(available.QuadPart);
            drive.totalBytes = static_cast<qint64>(total.QuadPart);
        }
        SetErrorMode(oldMode);
        drives.push_back(drive);
    }
    return drives;
}

} // namespace pinwright

#endif
