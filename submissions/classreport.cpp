#include "classreport.h"

#include "submissions/classsummary.h"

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

QString csvField(QString text)
{
    text = visible(text, u"\t\r\n");
    // A spreadsheet takes a field that starts so for a formula; the quote makes it text.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        text.prepend(u'\'');
    // So does a spreadsheet that splits the file on tabs or semicolons, after one of them.
    for (qsizetype at = text.size() - 1; at > 0; --at) {
        const QChar before = text[at - 1];
        if ((before == u'\t' || before == u';') && formulaStarts.contains(text[at]))
            text.insert(at, u'\'');
    }
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n')
            && !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString escaped(const QString &text)
{
    return visible(text, u"\n").toHtmlEscaped();
}

QString anchor(int index)
{
    return QStringLiteral("s%1").arg(index);
}

// The rods at a fault, drawn as the terminal draws them in text: each disk as wide as its number,
// the move marked by an arrow from its rod to the other; empty where the fault has no rods.
QString rodsPicture(const QJsonObject &facts, const QString &words)
{
    const auto at = exercisecheck::rodsAtFault(facts);
    if (!at)
        return {};
    int disks = 0;
    for (const std::vector<int> &rod : at->rods)
        disks += int(rod.size());
    constexpr int diskHeight = 18;
    constexpr int unit = 12; // a disk's width per its number, either side of the rod
    const int rodGap = std::max(disks, 1) * unit * 2 + 30;
    const int top = 40;
    const int base = top + (disks + 1) * diskHeight;
    const int width = rodGap * 3;
    const auto rodX = [rodGap](int rod) { return rodGap / 2 + rod * rodGap; };
    QString svg = QStringLiteral("<svg width=\"%1\" "
                                 "height=\"%2\" viewBox=\"0 0 %1 %2\" role=\"img\">"
                                 "<title>%3</title>\n")
                          .arg(width)
                          .arg(base + 24)
                          .arg(escaped(words));
    svg += QStringLiteral("<line x1=\"4\" y1=\"%1\" x2=\"%2\" y2=\"%1\" stroke=\"#444\" "
                          "stroke-width=\"3\"/>\n")
                   .arg(base)
                   .arg(width - 4);
    const int from = at->move ? exercisecheck::rodIndex(at->move->from) : -1;
    const int to = at->move ? exercisecheck::rodIndex(at->move->to) : -1;
    for (int rod = 0; rod < 3; ++rod) {
        const int x = rodX(rod);
        svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%1\" y2=\"%3\" stroke=\"#888\" "
                              "stroke-width=\"4\"/>\n")
                       .arg(x)
                       .arg(top)
                       .arg(base);
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\" "
                              "font-family=\"sans-serif\" font-size=\"14\">%3</text>\n")
                       .arg(x)
                       .arg(base + 18)
                       .arg(QLatin1Char(exercisecheck::rodLetters[rod]));
        const std::vector<int> &on = at->rods[std::size_t(rod)];
        for (std::size_t level = 0; level < on.size(); ++level) {
            const int disk = on[level];
            const bool moving = level + 1 == on.size() && rod == from;
            const int half = disk * unit + 6;
            const int y = base - int(level + 1) * diskHeight;
            svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
                                  "rx=\"3\" fill=\"%5\" stroke=\"#333\"/>"
                                  "<text x=\"%6\" y=\"%7\" text-anchor=\"middle\" "
                                  "font-family=\"sans-serif\" font-size=\"13\">%8</text>\n")
                           .arg(x - half)
                           .arg(y)
                           .arg(2 * half)
                           .arg(diskHeight - 2)
                           .arg(moving ? QStringLiteral("#f2b3b3") : QStringLiteral("#cfe0f5"))
                           .arg(x)
                           .arg(y + diskHeight - 4)
                           .arg(disk);
        }
    }
    if (from >= 0 && to >= 0 && from != to) {
        const int x1 = rodX(from);
        const int x2 = rodX(to);
        svg += QStringLiteral("<path d=\"M %1 %2 Q %3 %4 %5 %2\" fill=\"none\" stroke=\"#c00\" "
                              "stroke-width=\"2.5\"/><path d=\"M %5 %2 l -6 -10 l 12 0 z\" "
                              "fill=\"#c00\"/>\n")
                       .arg(x1)
                       .arg(top - 4)
                       .arg((x1 + x2) / 2)
                       .arg(top - 40)
                       .arg(x2);
    }
    return svg + QStringLiteral("</svg>\n");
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
        for (const classsummary::FaultGroup &group : summary.faults) {
            QStringList names;
            for (const int index : group.students)
                names << QStringLiteral("<a href=\"#%1\">%2</a>")
                                 .arg(anchor(index), escaped(results[index].name));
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

QString printable(const QString &text)
{
    return visible(text, {});
}

QStringList junitFileNames(const QStringList &names)
{
    // Bytes before the ending, well inside the 255 of every file system, with room for "-2".
    constexpr qsizetype longest = 120;
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    QStringList files;
    QSet<QString> taken;
    for (const QString &name : names) {
        QString safe = QString(name).replace(unsafe, QStringLiteral("_"));
        if (safe.isEmpty() || safe.startsWith(u'.'))
            safe.prepend(u'_');
        if (safe.size() > longest) {
            const QByteArray hash =
                    QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex();
            safe = safe.left(longest - 9) + u'-' + QString::fromLatin1(hash.left(8));
        }
        QString file = safe + QStringLiteral(".xml");
        // Names that differ only in what became underscores, or in case.
        for (int second = 2; taken.contains(file.toLower()); ++second)
            file = QStringLiteral("%1-%2.xml").arg(safe).arg(second);
        taken.insert(file.toLower());
        files << file;
    }
    return files;
}

QByteArray toCsv(const QList<StudentResult> &results)
{
    QStringList header {Text::tr("name"), Text::tr("right")};
    for (int disks = 0; disks <= exercisecheck::mostDisks; ++disks)
        header << language::plural(Text::tr("%n disk(s)", nullptr, disks), disks);
    header << Text::tr("first fault");
    for (int disks = 0; disks <= exercisecheck::mostDisks; ++disks)
        header << QStringLiteral("status %1").arg(disks);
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
        if (!result.firstWrong()) {
            html += QStringLiteral("<p>%1</p>\n")
                            .arg(escaped(Text::tr("Every number of disks is right.")));
            continue;
        }
        const verdictwords::Words first = firstFaultInWords(result);
        html += QStringLiteral("<p>%1</p>\n").arg(escaped(first.fault));
        const QString drawn = rodsPicture(result.firstFaultFacts(), first.picture);
        if (!drawn.isEmpty())
            html += QStringLiteral("<figure>%1</figure>\n").arg(drawn);
    }
    html += QStringLiteral("</body>\n</html>\n");
    return html.toUtf8();
}
