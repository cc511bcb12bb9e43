// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace pinwright {

// The user guide: an HTML page built from docs/guide at build time.
//
// Where it lies, seen from the folder of the running executable:
// - installed: <prefix>/bin/pinwright → <prefix>/share/doc/pinwright/guide/index.html;
// - the build tree: build/<preset>/app/pinwright → build/<preset>/guide/index.html,
//   the same "guide" folder beside the program folder that a portable copy carries.
inline const QString kGuideIndexFileName = QStringLiteral("index.html");

// The places the guide's index.html is looked for, in that order.
QStringList GuideIndexCandidates(const QString& executableFolder);

// The first candidate that exists, absolute; empty when there is none.
QString FindGuideIndex(const QString& executableFolder);

// The guide's heading for a control, by the control's objectName: the part
// of the guide that explains it. Controls not in the list get the guide's
// start ("start").
QString GuideAnchorFor(const QString& objectName);

// The heading for the focused control: the first of `focusChain` (the
// focused widget's objectName, then its parents') that has a part of its
// own; the guide's start when none has.
QString GuideAnchorForFocus(const QStringList& focusChain);

// Every heading id that GuideAnchorFor can give: the built guide holds each.
QStringList GuideAnchors();

// The address that opens the guide at a heading: a file URL with the id as
// its fragment; the file alone for an empty id.
QString GuideAddress(const QString& indexPath, const QString& anchor);

// The message when no guide was found, naming where it was looked for.
QString GuideMissingText(const QStringList& candidates);

// The message when no browser opened the guide, naming the file.
QString GuideNotOpenedText(const QString& indexPath);

} // namespace pinwright
