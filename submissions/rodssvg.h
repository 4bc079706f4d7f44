#pragma once

// The rods at a fault as SVG, for report.html: drawn as the terminal draws them in text, each disk
// as wide as its number, the move marked by an arrow from its rod to the other.

#include <QJsonObject>
#include <QString>

namespace rodssvg {

// The picture of a fault's facts ("tower", "from", "to"), titled with title, which is HTML
// already; empty where the facts hold no rods.
QString rodsAtFault(const QJsonObject &facts, const QString &title);

} // namespace rodssvg
