#pragma once

// The rods Q, Z and H with their disks, drawn: each disk as wide as its size and numbered, the
// line's move marked by an arrow from rod to rod. The keys that step through a run are taken here,
// where the focus rests: the arrows step, with Ctrl over a call, with Ctrl+Shift out of it. A
// screen reader reads what stands on each rod from the description.

#include "judge/exercisecheck.h"
#include "viewer/replay.h"

#include <QRectF>
#include <QWidget>

#include <optional>

class QPainter;

class RodsView : public QWidget
{
    Q_OBJECT
public:
    explicit RodsView(QWidget *parent = nullptr);

    // A wrong move is drawn as one the rules forbid.
    void showRods(const replay::Rods &rods, int disks, std::optional<exercisecheck::Move> move,
            bool wrongMove);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // direction: 1 forward, -1 back.
    void stepped(replay::Run::Stride stride, int direction);
    void toStart();
    void toEnd();
    void playToggled();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Geometry
    {
        QRectF area;
        double rodWidth = 0;
        double letterHeight = 0;
        double arrowHeight = 0;
        double diskHeight = 0;
        double base = 0; // the ground's top
        double poleTop = 0;
        double smallest = 0; // the widths of disk 1 and of the largest
        double widest = 0;

        double centreOf(int rod) const;
    };
    Geometry geometry() const;
    void drawPoles(QPainter &painter, const Geometry &at) const;
    void drawDisks(QPainter &painter, const Geometry &at) const;
    void drawMove(QPainter &painter, const Geometry &at) const;

    replay::Rods rods;
    int disks = 0;
    std::optional<exercisecheck::Move> move;
    bool wrongMove = false;
};
