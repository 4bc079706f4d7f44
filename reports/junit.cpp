/*
 * Writes the rows as one test suite with a test case per row, in the order given. The totals are
 * counted before the writing starts, because they are attributes of the opening tag and the writer
 * cannot go back to it.
 */
#include "junit.h"

#include "reports/verdictwords.h"

#include <QXmlStreamWriter>

namespace junit {

using checkreport::Row;

QByteArray toJUnit(const QString &suite, const QList<Row> &rows)
{
    int failures = 0;
    int skipped = 0;
    for (const Row &row : rows) {
        // A row adds to one of the two at most: 11 rows with 8 right, 1 wrong and 2 not tried give
        // tests 11, failures 1 and skipped 2.
        failures += row.tried && !row.verdict.right() ? 1 : 0;
        skipped += row.tried ? 0 : 1;
    }
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("testsuites"));
    writer.writeStartElement(QStringLiteral("testsuite"));
    writer.writeAttribute(QStringLiteral("name"), suite);
    writer.writeAttribute(QStringLiteral("tests"), QString::number(rows.size()));
    writer.writeAttribute(QStringLiteral("failures"), QString::number(failures));
    writer.writeAttribute(QStringLiteral("errors"), QStringLiteral("0"));
    writer.writeAttribute(QStringLiteral("skipped"), QString::number(skipped));
    for (const Row &row : rows) {
        const verdictwords::Words words = verdictwords::inWords(row.verdict, row.disks);
        writer.writeStartElement(QStringLiteral("testcase"));
        writer.writeAttribute(QStringLiteral("classname"), suite);
        writer.writeAttribute(QStringLiteral("name"), verdictwords::disksCounted(row.disks));
        if (!row.tried) {
            // The attribute after it still belongs to this empty element, which needs no
            // writeEndElement; one more would close the test case too early.
            writer.writeEmptyElement(QStringLiteral("skipped"));
            writer.writeAttribute(QStringLiteral("message"), words.summary);
        } else if (!row.verdict.right()) {
            writer.writeStartElement(QStringLiteral("failure"));
            writer.writeAttribute(QStringLiteral("message"), words.fault);
            writer.writeAttribute(QStringLiteral("type"), words.summary);
            writer.writeCharacters(words.picture);
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    // Closes testsuite and testsuites, which are still open.
    writer.writeEndDocument();
    return xml;
}

} // namespace junit
