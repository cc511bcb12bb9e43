// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_arguments.h"

#include <algorithm>

namespace pinwright {

CliArguments ParseCliArguments(const QStringList& words, std::initializer_list<CliOption> options) {
    CliArguments parsed;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        if (optionsEnded || !word.startsWith(QStringLiteral("--"))) {
            parsed.positional << word;
            continue;
        }
        if (word == QStringLiteral("--")) {
            optionsEnded = true;
            continue;
        }
        QString name = word.mid(2);
        QString inlineValue;
        const qsizetype equals = name.indexOf(u'=');
        const bool hasInlineValue = equals >= 0;
        if (hasInlineValue) {
            inlineValue = name.mid(equals + 1);
            name.truncate(equals);
        }
        if (name == QStringLiteral("help") && !hasInlineValue) {
            parsed.help = true;
            continue;
        }
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&](const CliOption& o) { return o.name == name; });
        if (option == options.end()) {
            parsed.error = QStringLiteral("不明なオプションです: ") + word;
            return parsed;
        }
        if (!option->takesValue) {
            if (hasInlineValue) {
                parsed.error = QStringLiteral("--%1 は値をとりません").arg(name);
                return parsed;
            }
            parsed.switches.insert(name);
            continue;
        }
        if (hasInlineValue) {
            parsed.values.insert(name, inlineValue);
        } else if (i + 1 < words.size()) {
            parsed.values.insert(name, words[++i]);
        } else {
            parsed.error = QStringLiteral("--%1 の値がありません").arg(name);
            return parsed;
        }
    }
    return parsed;
}

} // namespace pinwright
