#include "rodsview.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace {

// Neighbouring sizes differ in hue and lightness, so that two disks that lie on each other are
// told apart also without colour vision; the number is written in black or white, whichever
// stands out more.
const QColor diskColours[] = {QColor(0xE6, 0x9F, 0x00), QColor(0x00, 0x72, 0xB2),
        QColor(0xF0, 0xE4, 0x42), QColor(0x88, 0x22, 0x55), QColor(0x56, 0xB4, 0xE9),
        QColor(0xD5, 0x5E, 0x00), QColor(0x00, 0x9E, 0x73), QColor(0xCC, 0x79, 0xA7),
        QColor(0x33, 0x22, 0x88), QColor(0xDD, 0xCC, 0x77)};
const QColor wrongColour(0xC0, 0x00, 0x00);

QColor numberColour(const QColor &disk)
{
    const double light = 0.2126 * disk.redF() + 0.7152 * disk.greenF() + 0.0722 * disk.blueF();
    return light > 0.45 ? Qt::black : Qt::white;
}

} // namespace

RodsView::RodsView(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void RodsView::showRods(const replay::Rods &newRods, int newDisks,
        std::optional<exercisecheck::Move> newMove, bool newWrongMove)
{
    rods = newRods;
    disks = newDisks;
    move = newMove;
    wrongMove = newWrongMove;
    // Setting the description tells the screen reader that it changed, so it is set only when it
    // did: a call's entry and return leave the rods as they were.
    if (const QString described = replay::Run::describe(rods); described != accessibleDescription())
        setAccessibleDescription(described);
    update();
}

QSize RodsView::sizeHint() const
{
    return {600, 320};
}

QSize RodsView::minimumSizeHint() const
{
    return {300, 150};
}

// Where everything stands, for the widget's size and font.
RodsView::Geometry RodsView::geometry() const
{
    Geometry at;
    at.area = QRectF(rect()).adjusted(8, 8, -8, -8);
    const QFontMetricsF metrics(font());
    at.rodWidth = at.area.width() / 3;
    at.letterHeight = metrics.height() + 4;
    at.arrowHeight = std::max(40.0, metrics.height() * 2.5);
    const int shown = std::max(disks, 1);
    at.diskHeight = std::clamp(
            (at.area.height() - at.letterHeight - at.arrowHeight) / (shown + 1), 8.0, 40.0);
    // The drawing stands in the middle of the height it needs no more of.
    const double needed = at.arrowHeight + at.diskHeight * (shown + 1) + at.letterHeight;
    at.base = at.area.bottom() - at.letterHeight - std::max(0.0, (at.area.height() - needed) / 2);
    at.poleTop = at.base - at.diskHeight * (shown + 0.6);
    at.smallest = std::max(metrics.horizontalAdvance(QStringLiteral("10")) + 12, 24.0);
    at.widest = at.rodWidth * 0.92;
    return at;
}

double RodsView::Geometry::centreOf(int rod) const
{
    return area.left() + rodWidth * (rod + 0.5);
}

void RodsView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Geometry at = geometry();
    drawPoles(painter, at);
    drawDisks(painter, at);
    drawMove(painter, at);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

// The poles, the ground and the letters.
void RodsView::drawPoles(QPainter &painter, const Geometry &at) const
{
    const QColor ink = palette().color(QPalette::WindowText);
    for (int rod = 0; rod < 3; ++rod) {
        const double x = at.centreOf(rod);
        painter.fillRect(
                QRectF(x - 3, at.poleTop, 6, at.base - at.poleTop), palette().color(QPalette::Mid));
        painter.fillRect(QRectF(x - at.rodWidth * 0.47, at.base, at.rodWidth * 0.94, 4), ink);
        painter.setPen(ink);
        painter.drawText(QRectF(x - at.rodWidth / 2, at.base + 4, at.rodWidth, at.letterHeight),
                Qt::AlignCenter, QString(QLatin1Char(exercisecheck::rodLetters[rod])));
    }
}

void RodsView::drawDisks(QPainter &painter, const Geometry &at) const
{
    const QColor ink = palette().color(QPalette::WindowText);
    const auto diskWidth = [&](int disk) {
        return disks <= 1 ? at.smallest
                          : at.smallest + (at.widest - at.smallest) * (disk - 1) / (disks - 1);
    };
    // The disk the move took: on its new rod after a right move, still on the old one before a
    // wrong one.
    const int markedRod = !move ? -1
            : wrongMove         ? exercisecheck::rodIndex(move->from)
                                : exercisecheck::rodIndex(move->to);
    for (int rod = 0; rod < 3; ++rod) {
        const auto &stack = rods[std::size_t(rod)];
        for (std::size_t level = 0; level < stack.size(); ++level) {
            const int disk = stack[level];
            const double width = diskWidth(disk);
            const QRectF shape(at.centreOf(rod) - width / 2,
                    at.base - at.diskHeight * double(level + 1), width, at.diskHeight - 2);
            const QColor colour = diskColours[(disk - 1) % std::size(diskColours)];
            const bool marked = rod == markedRod && level + 1 == stack.size();
            painter.setPen(
                    marked ? QPen(wrongMove ? wrongColour : ink, 3) : QPen(colour.darker(160), 1));
            painter.setBrush(colour);
            painter.drawRoundedRect(shape, 4, 4);
            painter.setPen(numberColour(colour));
            painter.drawText(shape, Qt::AlignCenter, QString::number(disk));
        }
    }
}

// The move: an arc from rod to rod above the poles, red and dashed where the rules forbid it.
void RodsView::drawMove(QPainter &painter, const Geometry &at) const
{
    const int from = move ? exercisecheck::rodIndex(move->from) : -1;
    const int to = move ? exercisecheck::rodIndex(move->to) : -1;
    if (from < 0 || to < 0)
        return;
    const double y = std::max(at.area.top() + at.arrowHeight * 0.8, at.poleTop - 8);
    const QPointF start(at.centreOf(from), y);
    const QPointF end(at.centreOf(to), y);
    QPainterPath arc(start);
    const double lift = from == to ? at.arrowHeight * 0.6 : at.arrowHeight * 0.7;
    arc.cubicTo(start + QPointF(from == to ? -30 : 0, -lift),
            end + QPointF(from == to ? 30 : 0, -lift), end);
    QPen pen(wrongMove ? wrongColour : palette().color(QPalette::Highlight), 3);
    if (wrongMove)
        pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pen.color());
    painter.drawPolygon(QPolygonF({end, end + QPointF(-7, -12), end + QPointF(7, -12)}));
}

void RodsView::keyPressEvent(QKeyEvent *event)
{
    const auto modifiers = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    const auto stride = modifiers == (Qt::ControlModifier | Qt::ShiftModifier)
            ? replay::Run::Stride::Out
            : modifiers == Qt::ControlModifier ? replay::Run::Stride::Over
                                               : replay::Run::Stride::Into;
    switch (event->key()) {
    case Qt::Key_Left:
        emit stepped(stride, -1);
        break;
    case Qt::Key_Right:
        emit stepped(stride, 1);
        break;
    case Qt::Key_Home:
        emit toStart();
        break;
    case Qt::Key_End:
        emit toEnd();
        break;
    case Qt::Key_Space:
        emit playToggled();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}
