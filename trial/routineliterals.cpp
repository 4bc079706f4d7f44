#include "routineliterals.h"

#include "protocol/trialprotocol.h"

#include <QFile>

namespace routineliterals {

namespace {

// A student's file is a page or two, with a few dozen strings.
constexpr qint64 largestFile = 1024 * 1024;
using trialprotocol::longestLiteral;
using trialprotocol::mostLiterals;

bool isIdentifier(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// The character an escape after a backslash stands for; the digits of a numeric escape are kept as
// they stand.
QChar escaped(QChar c)
{
    switch (c.unicode()) {
    case 'n':
        return u'\n';
    case 't':
        return u'\t';
    case 'r':
        return u'\r';
    case '0':
        return QChar();
    default:
        return c;
    }
}

class Scanner
{
public:
    explicit Scanner(QStringView code)
        : code(code)
    { }

    QStringList literals()
    {
        QStringList found;
        bool lineStart = true;
        while (at < code.size() && found.size() < mostLiterals) {
            const QChar c = code[at];
            const QChar next = at + 1 < code.size() ? code[at + 1] : QChar();
            if (c == u'\n') {
                lineStart = true;
                ++at;
                continue;
            }
            if (c == u'#' && lineStart) {
                skipLine();
            } else if (c == u'/' && next == u'/') {
                skipLine();
            } else if (c == u'/' && next == u'*') {
                const qsizetype end = code.indexOf(u"*/", at + 2);
                at = end < 0 ? code.size() : end + 2;
            } else if (c == u'R' && next == u'"' && encodingPrefixBefore()) {
                at += 2;
                addOnce(found, rawString());
            } else if (c == u'"') {
                ++at;
                addOnce(found, quoted(u'"'));
            } else if (c == u'\'' && !inNumber()) {
                ++at;
                quoted(u'\'');
            } else {
                ++at;
            }
            if (!c.isSpace())
                lineStart = false;
        }
        return found;
    }

private:
    void skipLine()
    {
        const qsizetype end = code.indexOf(u'\n', at);
        at = end < 0 ? code.size() : end;
    }

    // The identifier or number that ends just before the current character.
    QStringView wordBefore() const
    {
        qsizetype start = at;
        while (start > 0 && isIdentifier(code[start - 1]))
            --start;
        return code.sliced(start, at - start);
    }

    // A ' inside a number is a digit separator, as in 1'000.
    bool inNumber() const
    {
        const QStringView word = wordBefore();
        return !word.isEmpty() && word[0].isDigit();
    }

    // Whether what stands before an R is nothing or a string's encoding prefix: R"( starts a raw
    // string there, and not at the end of a name such as FOOR.
    bool encodingPrefixBefore() const
    {
        const QStringView word = wordBefore();
        return word.isEmpty() || word == u"u8" || word == u"u" || word == u"U" || word == u"L";
    }

    QString quoted(QChar end)
    {
        QString text;
        while (at < code.size() && code[at] != end && code[at] != u'\n') {
            if (code[at] == u'\\' && at + 1 < code.size()) {
                ++at;
                if (code[at] != u'\n')
                    text += escaped(code[at]);
            } else {
                text += code[at];
            }
            ++at;
        }
        ++at;
        return text;
    }

    // After R": the delimiter up to '(', the text up to ')' and the delimiter again.
    QString rawString()
    {
        const qsizetype open = code.indexOf(u'(', at);
        if (open < 0) {
            at = code.size();
            return {};
        }
        const QString close = u')' + code.sliced(at, open - at).toString() + u'"';
        const qsizetype end = code.indexOf(close, open + 1);
        const qsizetype stop = end < 0 ? code.size() : end;
        const QString text = code.sliced(open + 1, stop - open - 1).toString();
        at = end < 0 ? code.size() : end + close.size();
        return text;
    }

    static void addOnce(QStringList &found, const QString &literal)
    {
        if (!literal.isEmpty() && !found.contains(literal))
            found << literal.left(longestLiteral);
    }

    QStringView code;
    qsizetype at = 0;
};

} // namespace

QStringList stringLiterals(QStringView code)
{
    return Scanner(code).literals();
}

QStringList ofRoutine()
{
    // Carried as a resource by each trial program, built from the file it was compiled from.
    QFile file(QStringLiteral(":/phanoi/routine.cpp"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return stringLiterals(QString::fromUtf8(file.read(largestFile)));
}

} // namespace routineliterals
