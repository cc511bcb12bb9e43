// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// A write card replaces every point registered in the device by the points
// of one page. A page without points would so leave the device with none:
// the editor asks first, the command line refuses unless told otherwise.

// The editor's question for the page of that caption (without its marker).
QString EmptyCardQuestion(const QString& pageCaption);

// The command line's refusal for page `pageNumber` (1 to 10).
QString EmptyCardRefusal(int pageNumber);

} // namespace pinwright
