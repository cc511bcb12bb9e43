// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace pinwright {

// An option of a command: "--name VALUE" (or "--name=VALUE") when it takes a
// value, "--name" alone when it is a switch.
struct CliOption {
    QString name; // without the leading "--"
    bool takesValue = false;
};

// The words of one command, sorted into positional arguments and options.
// Only words that begin with "--" are options, so negative numbers such as
// -35.5 stay positional; after a word "--" every word is positional. "--help"
// is known to every command.
struct CliArguments {
    QStringList positional;
    QHash<QString, QString> values;
    QSet<QString> switches;
    bool help = false;
    // Not empty when the words do not fit the command (unknown option, option
    // without its value); says what is wrong in plain words.
    QString error;

    bool has(const QString& name) const { return values.contains(name) || switches.contains(name); }
    QString value(const QString& name) const { return values.value(name); }
};

CliArguments ParseCliArguments(const QStringList& words, std::initializer_list<CliOption> options);

} // namespace pinwright
