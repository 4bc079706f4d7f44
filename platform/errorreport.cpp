/*
 * Builds the error box's text; an empty message gets no full stop.
 */
#include "errorreport.h"

QString errorReportText(const QString &message)
{
    QString sentence = message;
    if (!sentence.isEmpty() && !sentence.endsWith(u'.'))
        sentence += u'.';
    // One arg() call fills all places, so "%2" inside a message stays.
    return QStringLiteral("%1%2Press OK to ignore and risk data corruption.%3"
                          "Press Cancel to kill the program.")
            .arg(sentence, QStringLiteral("\r\n\r\n"), QStringLiteral("\r\n"));
}
