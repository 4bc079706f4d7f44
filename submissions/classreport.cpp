/*
 * Writes a class's results as a CSV and as one HTML page, and makes file names out of student
 * names. Names and sentences bound for the reports pass through visible first, and then csvField
 * or escaped adds what the format needs. On the page a student is known by their index in results:
 * the summary and the table link to the later sections by it, so all of them must be made from the
 * same list in the same order.
 */
#include "classreport.h"

#include "submissions/classsummary.h"
#include "submissions/rodssvg.h"

#include "judge/exercisecheck.h"
#include "judge/language.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(submissions)
};

// Writes what would act on the reader's screen, a terminal's or a browser's, as text: control
// characters but those kept, and the marks that reorder text (a name shown backwards).
QString visible(const QString &text, QStringView kept)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
        const bool reorders = code == 0x061C || code == 0x200E || code == 0x200F
                || (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
        if (control && !kept.contains(c))
            shown += QStringLiteral("\\x%1").arg(unsigned(code), 2, 16, QLatin1Char('0'));
        else if (reorders)
            shown += QStringLiteral("\\u%1").arg(unsigned(code), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

// The order of the steps matters: apostrophes are put in first and the CSV quotes last, so that
// the apostrophes end up inside the quotes. Tabs and line breaks are kept, since a field may hold
// them. "=1+1" comes out as "'=1+1".
QString csvField(QString text)
{
    text = visible(text, u"\t\r\n");
    // A spreadsheet takes a field that starts so for a formula; the quote makes it text.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        text.prepend(u'\'');
    // So does a spreadsheet that splits the file on tabs or semicolons, after one of them.
    for (qsizetype at = text.size() - 1; at > 0; --at) {
        // Going from the end, an insertion moves only characters already looked at. "a;=b" becomes
        // "a;'=b".
        const QChar before = text[at - 1];
        if ((before == u'\t' || before == u';') && formulaStarts.contains(text[at]))
            text.insert(at, u'\'');
    }
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n')
            && !text.contains(u'\r'))
        return text;
    // Quotes inside the field are doubled, so that a reader does not take the first of them for
    // the field's end.
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// Fits both element text and double-quoted attributes, since toHtmlEscaped also replaces the
// double quote. Newlines stay, but a tab is written as \x09.
QString escaped(const QString &text)
{
    return visible(text, u"\n").toHtmlEscaped();
}

// Made from the index and not the name, so that ids differ even where two names are the same, and
// need no escaping.
QString anchor(int index)
{
    return QStringLiteral("s%1").arg(index);
}

// The class as a whole: how many have every number of disks right, and each kind of first fault
// with its students, each linked to their part of the page.
QString summaryHtml(const QList<StudentResult> &results)
{
    const classsummary::Summary summary = classsummary::of(results);
    QString html =
            QStringLiteral("<section id=\"summary\">\n<h2>%1</h2>\n<p>%2</p>\n")
                    .arg(escaped(Text::tr("The class")),
                            escaped(language::plural(
                                    Text::tr("Every number of disks right: %1 of %n student(s).",
                                            nullptr, summary.students),
                                    summary.students)
                                            .arg(summary.allRight)));
    if (!summary.faults.isEmpty()) {
        html += QStringLiteral("<p>%1</p>\n<ul>\n").arg(escaped(Text::tr("First faults:")));
        // The group holds indices into results, which serve here both for the link and for looking
        // up the name.
        for (const classsummary::FaultGroup &group : summary.faults) {
            QStringList names;
            // Both texts go in with one arg call, so a name that holds "%2" is not itself filled
            // in.
            for (const int index : group.students)
                names << QStringLiteral("<a href=\"#%1\">%2</a>")
                                 .arg(anchor(index), escaped(results[index].name));
            // The names go in last, so a percent sign and digit in one of them cannot be taken for
            // a place still to fill.
            html += QStringLiteral("<li><strong>%1: %2</strong> (%3)</li>\n")
                            .arg(escaped(group.label))
                            .arg(group.students.size())
                            .arg(names.join(QStringLiteral(", ")));
        }
        html += QStringLiteral("</ul>\n");
    }
    return html + QStringLiteral("</section>\n");
}

} // namespace

// Keeps no control character, not even a newline, so a name cannot start a line of its own on the
// terminal.
QString printable(const QString &text)
{
    return visible(text, {});
}

// The file names stand in the order of names, so an index serves for both lists. The suffixes
// depend on that order too: the first of two clashing names keeps the plain form.
QStringList junitFileNames(const QStringList &names)
{
    // Bytes before the ending, well inside the 255 of every file system, with room for "-2".
    constexpr qsizetype longest = 120;
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    QStringList files;
    QSet<QString> taken;
    for (const QString &name : names) {
        QString safe = QString(name).replace(unsafe, QStringLiteral("_"));
        // Keeps the name from being empty, hidden on Unix, or "." and "..": ".x" becomes "_.x".
        if (safe.isEmpty() || safe.startsWith(u'.'))
            safe.prepend(u'_');
        // Only ASCII is left after the replacement, so the size in characters is also the size in
        // bytes.
        if (safe.size() > longest) {
            const QByteArray hash =
                    QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex();
            // 111 characters, a dash and 8 hash digits make 120 again. The hash is of the whole
            // original name, so long names that begin alike still come out different.
            safe = safe.left(longest - 9) + u'-' + QString::fromLatin1(hash.left(8));
        }
        QString file = safe + QStringLiteral(".xml");
        // Names that differ only in what became underscores, or in case.
        for (int second = 2; taken.contains(file.toLower()); ++second)
            file = QStringLiteral("%1-%2.xml").arg(safe).arg(second);
        // Suffixed names are remembered as well: "a", "a" and "a-2" give a.xml, a-2.xml and
        // a-2-2.xml. Only the set is in lower case; the file keeps the name's own case.
        taken.insert(file.toLower());
        files << file;
    }
    return files;
}

// The cells follow the header only if each result has mostDisks + 1 rows, in order of disks; a row
// too few would shift the columns after it.
QByteArray toCsv(const QList<StudentResult> &results)
{
    QStringList header {Text::tr("name"), Text::tr("right")};
    for (int disks = 0; disks <= exercisecheck::mostDisks; ++disks)
        header << language::plural(Text::tr("%n disk(s)", nullptr, disks), disks);
    header << Text::tr("first fault");
    for (int disks = 0; disks <= exercisecheck::mostDisks; ++disks)
        header << QStringLiteral("status %1").arg(disks);
    // The header does not go through csvField, so its translations must hold no comma, quote or
    // line break.
    QString text = header.join(u',') + QStringLiteral("\r\n");
    for (const StudentResult &result : results) {
        QStringList fields {csvField(result.name), QString::number(result.right())};
        for (const auto &row : result.rows)
            fields << csvField(verdictwords::inWords(row.verdict, row.disks).summary);
        fields << csvField(firstFaultInWords(result).fault);
        for (const auto &row : result.rows)
            fields << exercisecheck::statusCode(row.verdict.status);
        text += fields.join(u',') + QStringLiteral("\r\n");
    }
    // The byte order mark tells a spreadsheet the text is UTF-8.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

// Builds a page that needs no other file: the style is in the head and the drawings are put in as
// markup. Text has to be escaped here before it is added, since nothing escapes the page
// afterwards.
QByteArray toHtml(const QList<StudentResult> &results, const QString &note)
{
    QString html = QStringLiteral(
            "<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<title>check-submissions</title>\n<style>\n"
            "body { font-family: sans-serif; margin: 2em; }\n"
            "table { border-collapse: collapse; }\n"
            "th, td { border: 1px solid #888; padding: 0.2em 0.5em; text-align: left; }\n"
            ".right { background: #d9f2d9; } .wrong { background: #f9d6d6; }\n"
            "pre { background: #f4f4f4; padding: 0.5em; }\n"
            "</style>\n</head>\n<body>\n<h1>%2</h1>\n")
                           .arg(Text::tr("en", "the language report.html is written in"),
                                   escaped(Text::tr("Rekursion II: the class's submissions")));
    if (!note.isEmpty())
        html += QStringLiteral("<p><strong>%1</strong></p>\n").arg(escaped(note));
    html += summaryHtml(results);
    html += QStringLiteral("<h2>%1</h2>\n").arg(escaped(Text::tr("Each student")));
    html += QStringLiteral("<table>\n<tr><th>%1</th><th>%2</th>")
                    .arg(escaped(Text::tr("name")), escaped(Text::tr("right")));
    for (int disks = 0; disks <= exercisecheck::mostDisks; ++disks)
        html += QStringLiteral("<th>%1</th>").arg(disks);
    html += QStringLiteral("<th>%1</th></tr>\n").arg(escaped(Text::tr("first fault")));
    for (int index = 0; index < results.size(); ++index) {
        const StudentResult &result = results[index];
        html += QStringLiteral("<tr><td><a href=\"#%1\">%2</a></td><td>%3</td>")
                        .arg(anchor(index), escaped(result.name),
                                Text::tr("%1 of %2").arg(result.right()).arg(result.rows.size()));
        for (const auto &row : result.rows)
            html += QStringLiteral("<td class=\"%1\">%2</td>")
                            .arg(row.verdict.right() ? QStringLiteral("right")
                                                     : QStringLiteral("wrong"),
                                    escaped(verdictwords::inWords(row.verdict, row.disks).summary));
        html += QStringLiteral("<td>%1</td></tr>\n").arg(escaped(firstFaultInWords(result).fault));
    }
    html += QStringLiteral("</table>\n");
    for (int index = 0; index < results.size(); ++index) {
        const StudentResult &result = results[index];
        html += QStringLiteral("<h2 id=\"%1\">%2</h2>\n").arg(anchor(index), escaped(result.name));
        // A student with nothing wrong still gets the heading above, or the link from the table
        // would lead nowhere.
        if (!result.firstWrong()) {
            html += QStringLiteral("<p>%1</p>\n")
                            .arg(escaped(Text::tr("Every number of disks is right.")));
            continue;
        }
        const verdictwords::Words first = firstFaultInWords(result);
        html += QStringLiteral("<p>%1</p>\n").arg(escaped(first.fault));
        // The drawing is added to the page unescaped, so the picture's text is escaped before it
        // is handed over. An empty result means there is nothing to draw, and the figure is left
        // out.
        const QString drawn =
                rodssvg::rodsAtFault(result.firstFaultFacts(), escaped(first.picture));
        if (!drawn.isEmpty())
            html += QStringLiteral("<figure>%1</figure>\n").arg(drawn);
    }
    html += QStringLiteral("</body>\n</html>\n");
    return html.toUtf8();
}
