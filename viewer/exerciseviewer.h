#pragma once

// The viewer's window: the student's routine run for a number of disks in a trial of its own, then
// replayed step by step on the rods, call by call as a debugger steps, beside the list's lines,
// the calls that wrote them and the student's code.

#include "ui_exerciseviewer.h"
#include "viewer/replay.h"

#include <QTimer>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

namespace windowtrial {
class Trial;
}

class ExerciseViewer : public QWidget, private Ui::ExerciseViewer
{
    Q_OBJECT
public:
    // Without a count, the window shows the smallest count the checker finds wrong, or 3 when all
    // are right. The routine is the one of the program named, this one unless named.
    explicit ExerciseViewer(std::optional<int> disks = std::nullopt,
            const QString &program = QString(), QWidget *parent = nullptr);

    int step() const { return shownStep; }
    bool playing() const { return player.isActive(); }

    void setStep(int step);

signals:
    // A run is shown, its trial ended.
    void runShown();
    // The replay went to another step.
    void stepShown(int step);

private:
    void shapeControls();
    void connectStepping();
    // A line, a call in the tree or on the stack, or a number of disks chosen.
    void connectChoices();
    void startTrial(int disks);
    void trialEnded(const exercisecheck::Outcome &outcome);
    void showRun(exercisecheck::Outcome outcome, exercisecheck::Verdict verdict);
    void showCallTree();
    void showCode();
    // A step chosen in a panel: shown as chosen, the player stopped.
    void showChosenStep(int step);
    void showChosenCall(const QVariant &call);
    void stepBy(replay::Run::Stride stride, int direction);
    // The calls open, the innermost on top; marked when the run stopped in it.
    void showStack(const QList<int> &openCalls, bool stoppedHere);
    void enableStepping(bool enabled);
    void togglePlaying();
    void playOn();
    QString verdictText() const;
    // How a run that did not return as it should ended, as its last row.
    QString endingText() const;
    int caughtLine() const;

    const QString program;
    windowtrial::Trial *trial = nullptr;
    std::optional<replay::Run> run;
    // Looking for the first count that is wrong, from 0 up; the counts found right meanwhile.
    bool searching = false;
    std::optional<std::pair<exercisecheck::Outcome, exercisecheck::Verdict>> threeDisks;
    std::vector<QTreeWidgetItem *> callItems; // by call, owned by callTree
    int shownStep = 0;
    QTimer player;
    QTimer countChosen;
};
