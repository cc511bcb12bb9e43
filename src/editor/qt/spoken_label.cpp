// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/spoken_label.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

namespace pinwright {

namespace {

constexpr char kSpokenProperty[] = "pinwrightSpoken";
constexpr char kRoleProperty[] = "pinwrightAccessibleRole";

// A widget read with the role it was given; name, description and the rest
// as Qt reads any widget (the accessible name set on it).
class WidgetWithRole : public QAccessibleWidget {
public:
    WidgetWithRole(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        // A label that has no name yet is read by what it shows.
        if (kind == QAccessible::Name && text.isEmpty())
            if (auto* label = qobject_cast<QLabel*>(widget()))
                text = SpokenForm(label->text());
        return text;
    }
};

QAccessibleInterface* InterfaceWithRole(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new WidgetWithRole(widget, static_cast<QAccessible::Role>(role.toInt()));
}

void SetNameAndTell(QLabel* label, const QString& name) {
    if (label->accessibleName() == name)
        return;
    label->setAccessibleName(name);
    QAccessibleEvent event(label, QAccessible::NameChanged);
    SendAccessibleEvent(&event);
}

} // namespace

QString SpokenForm(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
        .replace(u'\n', u' ')
        .simplified();
}

void MakeSpoken(QLabel* label, const QString& role) {
    label->setProperty(kSpokenProperty, true);
    label->setAccessibleDescription(role);
    SetNameAndTell(label, SpokenForm(label->text()));
}

bool IsSpoken(const QLabel* label) {
    return label->property(kSpokenProperty).toBool();
}

void ShowSpokenText(QLabel* label, const QString& text) {
    label->setText(text);
    if (IsSpoken(label))
        SetNameAndTell(label, SpokenForm(label->text()));
}

void GiveAccessibleRole(QWidget* widget, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(InterfaceWithRole);
        return true;
    }();
    (void)installed;
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

} // namespace pinwright
