# SPDX-License-Identifier: GPL-3.0-or-later
# Test cases of the library and tool tests that the Windows build does not
# run under wine, each with the reason; every other case runs. Read by
# pinwright_test_program (cmake/PinwrightHelpers.cmake) as a negative
# GoogleTest filter of the program named in the variable.

# At exactly 90 degrees the datum shift is the quotient of two rounding
# errors (cos of the literal pi/2); mingw's cos() rounds it differently from
# glibc's in the seventh digit. Every point of a map is unaffected.
set(PINWRIGHT_WINE_EXCLUDED_test_coords "DatumTest.PoleShowsTheFifteenDigitPi")

# The Linux drive list read from a fake /proc and /sys: Linux code, whose
# sizes come from statvfs(), which Windows does not have. The Windows drive
# list is the one the Windows build uses.
set(PINWRIGHT_WINE_EXCLUDED_test_sdcard "FakeMachine.*")

# "card try" runs the card on the simulated device, the runner built for
# this machine; a Windows build carries only the runner built for Windows
# (the real system calls), so the simulated device is not there to try on.
set(PINWRIGHT_WINE_EXCLUDED_test_cli "CardTry.*")
