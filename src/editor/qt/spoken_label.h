// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/qt/accessible_events.h"

#include <QAccessible>
#include <QString>

class QLabel;
class QWidget;

namespace pinwright {

// A label that shows a state, a count or a message is heard by what it
// shows: its accessible name is its current text (its lines joined) and its accessible description
// says what the text is about. From this call on, ShowSpokenText keeps the name equal to the text,
// and a screen reader is told of every change by a name-change event.
void MakeSpoken(QLabel* label, const QString& role);

// True for a label made spoken.
bool IsSpoken(const QLabel* label);

// Shows the text on the label; on a spoken label its accessible name follows
// and a name-change event goes out.
void ShowSpokenText(QLabel* label, const QString& text);

// A label's text as a screen reader should say it: its lines joined by
// spaces.
QString SpokenForm(QString text);

// Gives the widget a role other than the one Qt gives its class (a label
// read as the status bar, a dialog read as an alert).
void GiveAccessibleRole(QWidget* widget, QAccessible::Role role);

} // namespace pinwright
