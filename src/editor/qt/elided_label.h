// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace pinwright {

// A one-line label that never cuts its text silently: a text wider than the
// label ends in "…", and the whole text stays in its tooltip (and, for a
// spoken label, its accessible name).
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The text as drawn at the label's present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace pinwright
