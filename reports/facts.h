#pragma once

// Reading a verdict's facts for its sentences: a missing field reads as 0 or empty.

#include <QJsonObject>
#include <QString>

namespace verdictwords {

inline int intOf(const QJsonObject &facts, const char *key)
{
    return facts.value(QLatin1String(key)).toInt();
}

inline QString textOf(const QJsonObject &facts, const char *key)
{
    return facts.value(QLatin1String(key)).toString();
}

inline qint64 countOf(const QJsonObject &facts, const char *key)
{
    return qint64(facts.value(QLatin1String(key)).toDouble());
}

} // namespace verdictwords
