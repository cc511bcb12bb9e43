// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

class QXmlStreamReader;

namespace pinwright {

// Moves the reader to the document's root element and checks that it has the
// local name `rootName`. Before it, a document type that declares entities
// is refused (their expansion is the classic way to make a small file take
// all memory). False when the document has no such root; the reader then
// holds an error unless the root simply has another name.
bool EnterXmlRoot(QXmlStreamReader& xml, QStringView rootName);

// The error text for a reader that stopped on an error, naming the file and
// the line.
QString XmlReadErrorText(const QXmlStreamReader& xml, const QString& fileName);

// Reads the rest of the current element, counting the elements of the given
// local name inside it, without recursion (deeply nested input must not use
// up the stack).
int CountElementsInside(QXmlStreamReader& xml, QStringView name);

} // namespace pinwright
