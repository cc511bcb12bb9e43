// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/xml_input.h"

#include "formats/format_texts.h"
#include "formats/interop_points.h"

#include <QXmlStreamReader>

namespace pinwright {

// Steps through XML with a pull reader and without building a tree. EnterXmlRoot stops on the
// root's start tag, and CountElementsInside goes on from a start tag to its matching end. Errors
// stay in the reader, where XmlReadErrorText turns them into a message.
bool EnterXmlRoot(QXmlStreamReader& xml, QStringView rootName) {
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            // Parameter entities are not listed among the declarations.
            if (!xml.entityDeclarations().isEmpty() ||
                xml.text().contains(QLatin1String("<!ENTITY"), Qt::CaseInsensitive)) {
                xml.raiseError(QStringLiteral("実体（ENTITY）を宣言した XML は読みません"));
                return false;
            }
            break;
        case QXmlStreamReader::StartElement:
            return xml.name() == rootName;
        default:
            break;
        }
    }
    return false;
}

QString XmlReadErrorText(const QXmlStreamReader& xml, const QString& fileName) {
    QString reason;
    switch (xml.error()) {
    // Set by raiseError, whose text is already a full reason, such as the refusal of entities
    // above, and so goes out unwrapped.
    case QXmlStreamReader::CustomError:
        reason = xml.errorString();
        break;
    case QXmlStreamReader::PrematureEndOfDocumentError:
        reason = kFileEndsEarlyReason;
        break;
    default:
        reason = QStringLiteral("XML の形式が正しくありません（%1）").arg(xml.errorString());
        break;
    }
    return ReadErrorText(fileName, xml.lineNumber(), reason);
}

int CountElementsInside(QXmlStreamReader& xml, QStringView name) {
    int count = 0;
    // Starts at 1 for the element already entered: in <a><b/><b/></a>, entered at a, depth runs 2,
    // 1, 2, 1, 0 and the count of b is 2.
    int depth = 1;
    // atEnd is also true after an error, so broken input ends the loop with the count reached so
    // far.
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (xml.name() == name)
                ++count;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return count;
}

} // namespace pinwright
