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

void RodsView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(8, 8, -8, -8);
    const QFontMetricsF metrics(font());
    const double rodWidth = area.width() / 3;
    const double letterHeight = metrics.height() + 4;
    const double arrowHeight = std::max(40.0, metrics.height() * 2.5);
    const int shown = std::max(disks, 1);
    const double diskHeight =
            std::clamp((area.height() - letterHeight - arrowHeight) / (shown + 1), 8.0, 40.0);
    // The drawing stands in the middle of the height it needs no more of.
    const double needed = arrowHeight + diskHeight * (shown + 1) + letterHeight;
    const double base = area.bottom() - letterHeight - std::max(0.0, (area.height() - needed) / 2);
    const double smallest = std::max(metrics.horizontalAdvance(QStringLiteral("10")) + 12, 24.0);
    const double widest = rodWidth * 0.92;
    auto diskWidth = [&](int disk) {
        return disks <= 1 ? smallest : smallest + (widest - smallest) * (disk - 1) / (disks - 1);
    };
    auto centreOf = [&](int rod) { return area.left() + rodWidth * (rod + 0.5); };
    const QColor ink = palette().color(QPalette::WindowText);

    // The poles, the ground and the letters.
    const double poleTop = base - diskHeight * (shown + 0.6);
    for (int rod = 0; rod < 3; ++rod) {
        const double x = centreOf(rod);
        painter.fillRect(QRectF(x - 3, poleTop, 6, base - poleTop), palette().color(QPalette::Mid));
        painter.fillRect(QRectF(x - rodWidth * 0.47, base, rodWidth * 0.94, 4), ink);
        painter.setPen(ink);
        painter.drawText(QRectF(x - rodWidth / 2, base + 4, rodWidth, letterHeight),
                Qt::AlignCenter, QString(QLatin1Char(exercisecheck::rodLetters[rod])));
    }

    const int from = move ? exercisecheck::rodIndex(move->from) : -1;
    const int to = move ? exercisecheck::rodIndex(move->to) : -1;
    // The disk the move took: on its new rod after a right move, still on the old one before a
    // wrong one.
    const int markedRod = wrongMove ? from : to;
    for (int rod = 0; rod < 3; ++rod) {
        const auto &stack = rods[std::size_t(rod)];
        for (std::size_t level = 0; level < stack.size(); ++level) {
            const int disk = stack[level];
            const double width = diskWidth(disk);
            const QRectF shape(centreOf(rod) - width / 2, base - diskHeight * double(level + 1),
                    width, diskHeight - 2);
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

    // The move: an arc from rod to rod above the poles, red and dashed where the rules forbid it.
    if (from >= 0 && to >= 0) {
        const double y = std::max(area.top() + arrowHeight * 0.8, poleTop - 8);
        const QPointF start(centreOf(from), y);
        const QPointF end(centreOf(to), y);
        QPainterPath arc(start);
        const double lift = from == to ? arrowHeight * 0.6 : arrowHeight * 0.7;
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

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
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
