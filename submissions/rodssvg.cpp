/*
 * Builds an SVG string from a fault's facts: three rods, the disks on them and, where a move is
 * known, an arrow. Coordinates come from a Frame sized by the number of disks, so the helpers
 * agree on where a rod or the ground stands. Later elements paint over earlier ones: the ground
 * goes first, then each rod with its disks on it, and the arrow last.
 */
#include "rodssvg.h"

#include "judge/exercisecheck.h"

#include <algorithm>
#include <vector>

namespace rodssvg {

namespace {

constexpr int diskHeight = 18;
constexpr int unit = 12; // a disk's width per its number, either side of the rod
constexpr int top = 40;

// Where the parts of a picture of so many disks stand.
struct Frame
{
    // Three disks give rodGap 3 * 12 * 2 + 30 = 102, base 40 + 4 * 18 = 112 and width 306; disk 3
    // is 84 wide, which leaves 18 between neighbours. Counting no disks as one keeps the letters
    // apart. width reads rodGap, so rodGap must stay declared before it.
    explicit Frame(int disks)
        : rodGap(std::max(disks, 1) * unit * 2 + 30)
        , base(top + (disks + 1) * diskHeight)
        , width(rodGap * 3)
    { }

    int rodX(int rod) const { return rodGap / 2 + rod * rodGap; }

    int rodGap;
    int base; // the ground the rods stand on
    int width;
};

QString rodWithLetter(const Frame &frame, int rod)
{
    const int x = frame.rodX(rod);
    return QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%1\" y2=\"%3\" stroke=\"#888\" "
                          "stroke-width=\"4\"/>\n")
                   .arg(x)
                   .arg(top)
                   .arg(frame.base)
            + QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\" "
                             "font-family=\"sans-serif\" font-size=\"14\">%3</text>\n")
                      .arg(x)
                      .arg(frame.base + 18)
                      .arg(QLatin1Char(exercisecheck::rodLetters[rod]));
}

// A disk at its level on a rod, from 0 at the bottom; the one that moves in red.
QString disk(const Frame &frame, int rod, int level, int number, bool moving)
{
    const int x = frame.rodX(rod);
    const int half = number * unit + 6;
    // y grows downwards: with three disks level 0 starts at 112 - 18 = 94 and level 2 at 58. The
    // drawn height is 2 less than the step, which leaves a gap between disks.
    const int y = frame.base - (level + 1) * diskHeight;
    return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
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
            .arg(number);
}

QString arrow(const Frame &frame, int from, int to)
{
    const int x1 = frame.rodX(from);
    const int x2 = frame.rodX(to);
    // The control point is at y 0, so the curve, which starts and ends at 36, peaks at 18 and
    // stays inside the picture.
    return QStringLiteral("<path d=\"M %1 %2 Q %3 %4 %5 %2\" fill=\"none\" stroke=\"#c00\" "
                          "stroke-width=\"2.5\"/><path d=\"M %5 %2 l -6 -10 l 12 0 z\" "
                          "fill=\"#c00\"/>\n")
            .arg(x1)
            .arg(top - 4)
            .arg((x1 + x2) / 2)
            .arg(top - 40)
            .arg(x2);
}

} // namespace

QString rodsAtFault(const QJsonObject &facts, const QString &title)
{
    const auto at = exercisecheck::rodsAtFault(facts);
    if (!at)
        return {};
    int disks = 0;
    for (const std::vector<int> &rod : at->rods)
        disks += int(rod.size());
    const Frame frame(disks);
    // title goes in last, since a later arg would fill any %1 it happened to hold.
    QString svg = QStringLiteral("<svg width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\" "
                                 "role=\"img\"><title>%3</title>\n")
                          .arg(frame.width)
                          .arg(frame.base + 24)
                          .arg(title);
    svg += QStringLiteral("<line x1=\"4\" y1=\"%1\" x2=\"%2\" y2=\"%1\" stroke=\"#444\" "
                          "stroke-width=\"3\"/>\n")
                   .arg(frame.base)
                   .arg(frame.width - 4);
    // -1 matches no rod: without a move no disk turns red and no arrow is drawn.
    const int from = at->move ? exercisecheck::rodIndex(at->move->from) : -1;
    const int to = at->move ? exercisecheck::rodIndex(at->move->to) : -1;
    for (int rod = 0; rod < 3; ++rod) {
        svg += rodWithLetter(frame, rod);
        const std::vector<int> &on = at->rods[std::size_t(rod)];
        // A rod lists its disks from the bottom up, so the last one is on top and is the one that
        // moves.
        for (std::size_t level = 0; level < on.size(); ++level)
            svg += disk(frame, rod, int(level), on[level], level + 1 == on.size() && rod == from);
    }
    if (from >= 0 && to >= 0 && from != to)
        svg += arrow(frame, from, to);
    return svg + QStringLiteral("</svg>\n");
}

} // namespace rodssvg
