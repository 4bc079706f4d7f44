#include "exerciseviewer.h"

#include "judge/checkreport.h"
#include "judge/checktable.h"
#include "judge/windowtrial.h"

#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace {

// Deeper calls stand side by side in the tree, beneath their ancestor at this depth.
constexpr int treeDepth = 48;
// Open calls shown at each end of a longer chain.
constexpr qsizetype openCallsShown = 6;

// Lines a second, the first the one the window starts with.
constexpr int speeds[] = {2, 1, 5, 10, 25, 50};

replay::Rods towerOnQ(int disks)
{
    replay::Rods rods;
    for (int disk = disks; disk >= 1; --disk)
        rods[0].push_back(disk);
    return rods;
}

} // namespace

ExerciseViewer::ExerciseViewer(std::optional<int> disks, const QString &program, QWidget *parent)
    : QWidget(parent)
    , program(program)
{
    setupUi(this);
    startButton->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    backButton->setIcon(style()->standardIcon(QStyle::SP_MediaSeekBackward));
    playButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    forwardButton->setIcon(style()->standardIcon(QStyle::SP_MediaSeekForward));
    endButton->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
    for (const int speed : speeds)
        speedBox->addItem(
                checktable::plural(tr("%n line(s) a second", nullptr, speed), speed), 1000 / speed);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({560, 380});
    // The form's size, within the screen at any scale.
    if (const QScreen *screen = this->screen())
        resize(size().boundedTo(screen->availableSize() * 0.9));
    QFont emphasis = verdictLabel->font();
    emphasis.setBold(true);
    verdictLabel->setFont(emphasis);
    disksBox->setMaximum(exercisecheck::mostDisks);

    connect(startButton, &QToolButton::clicked, this, [this] { setStep(0); });
    connect(backButton, &QToolButton::clicked, this, [this] { setStep(shownStep - 1); });
    connect(forwardButton, &QToolButton::clicked, this, [this] { setStep(shownStep + 1); });
    connect(endButton, &QToolButton::clicked, this, [this] { setStep(run ? run->lastStep() : 0); });
    connect(playButton, &QToolButton::clicked, this, &ExerciseViewer::togglePlaying);
    connect(stepSlider, &QSlider::valueChanged, this, &ExerciseViewer::setStep);
    connect(rodsView, &RodsView::stepped, this, [this](int by) { setStep(shownStep + by); });
    connect(rodsView, &RodsView::toStart, startButton, &QToolButton::click);
    connect(rodsView, &RodsView::toEnd, endButton, &QToolButton::click);
    connect(rodsView, &RodsView::playToggled, this, &ExerciseViewer::togglePlaying);
    connect(speedBox, &QComboBox::currentIndexChanged, this,
            [this] { player.setInterval(speedBox->currentData().toInt()); });
    player.setInterval(speedBox->currentData().toInt());
    connect(&player, &QTimer::timeout, this, &ExerciseViewer::playOn);

    // A count typed or stepped through is run once the student stops at one.
    countChosen.setSingleShot(true);
    countChosen.setInterval(300);
    connect(disksBox, &QSpinBox::valueChanged, &countChosen, qOverload<>(&QTimer::start));
    connect(&countChosen, &QTimer::timeout, this, [this] {
        searching = false;
        startTrial(disksBox->value());
    });

    rodsView->setFocus();
    searching = !disks;
    startTrial(disks.value_or(0));
}

void ExerciseViewer::startTrial(int disks)
{
    if (trial) {
        trial->disconnect(this);
        trial->deleteLater();
    }
    player.stop();
    run.reset();
    {
        const QSignalBlocker blocker(disksBox);
        disksBox->setValue(disks);
    }
    linesList->clear();
    callTree->clear();
    callItems.clear();
    openCallsLabel->clear();
    stepLabel->clear();
    enableStepping(false);
    rodsView->showRods(towerOnQ(disks), disks, std::nullopt, false);
    setWindowTitle(tr("See your run"));
    if (searching)
        verdictLabel->setText(checktable::plural(
                tr("Looking for the first count that is wrong: %n disk(s)…", nullptr, disks),
                disks));
    else
        verdictLabel->setText(checktable::plural(
                tr("Running the routine with %n disk(s)…", nullptr, disks), disks));
    trial = new windowtrial::Trial(this);
    if (!program.isEmpty())
        trial->setProgram(program);
    connect(trial, &windowtrial::Trial::finished, this, &ExerciseViewer::trialEnded);
    trial->start(disks, true);
}

void ExerciseViewer::trialEnded(const exercisecheck::Outcome &outcome)
{
    if (searching) {
        if (outcome.disks == 3)
            threeDisks = outcome;
        const bool right = exercisecheck::judge(outcome).right;
        if (right && outcome.disks < exercisecheck::mostDisks) {
            startTrial(outcome.disks + 1);
            return;
        }
        searching = false;
        if (right && threeDisks) {
            showRun(*threeDisks);
            return;
        }
    }
    showRun(outcome);
}

void ExerciseViewer::showRun(exercisecheck::Outcome outcome)
{
    const int disks = outcome.disks;
    run.emplace(std::move(outcome));
    {
        const QSignalBlocker blocker(disksBox);
        disksBox->setValue(disks);
    }
    linesList->addItems(run->outcome().lines);
    if (auto *wrong = linesList->item(run->faultStep() - 1)) {
        wrong->setForeground(QColor(0xC0, 0x00, 0x00));
        wrong->setText(wrong->text() + QStringLiteral("   ✗"));
    }

    // The tree: every call under the call that made it, those that added no line as well. A
    // recursion without end nests thousands deep; below treeDepth its calls stand side by side,
    // as a tree view lays out each level of nesting on the stack.
    const auto &calls = run->outcome().calls;
    auto &items = callItems;
    items.reserve(std::size_t(calls.size()));
    std::vector<int> depths;
    depths.reserve(std::size_t(calls.size()));
    QList<QTreeWidgetItem *> outermost;
    for (int call = 0; call < calls.size(); ++call) {
        const int parent = calls[call].parent;
        const bool nested = parent >= 0 && parent < call;
        const int depth = nested ? depths[std::size_t(parent)] + 1 : 0;
        depths.push_back(depth);
        QTreeWidgetItem *holder = nested ? items[std::size_t(parent)] : nullptr;
        if (holder && depth > treeDepth)
            holder = holder->parent();
        auto *item = holder ? new QTreeWidgetItem(holder) : new QTreeWidgetItem;
        item->setText(0,
                depth > treeDepth ? tr("%1 (level %2)").arg(run->callText(call)).arg(depth + 1)
                                  : run->callText(call));
        items.push_back(item);
        if (!holder)
            outermost << item;
    }
    callTree->addTopLevelItems(outermost);
    callTree->expandAll();

    verdictLabel->setText(verdictText());
    setWindowTitle(checktable::plural(tr("See your run with %n disk(s)", nullptr, disks), disks));
    enableStepping(true);
    {
        const QSignalBlocker blocker(stepSlider);
        stepSlider->setRange(0, run->lastStep());
    }
    shownStep = -1;
    setStep(0);
    emit runShown();
}

void ExerciseViewer::setStep(int step)
{
    if (!run)
        return;
    step = std::clamp(step, 0, run->lastStep());
    if (step == run->lastStep())
        player.stop();
    playButton->setIcon(style()->standardIcon(
            player.isActive() ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    playButton->setAccessibleName(player.isActive() ? tr("Pause") : tr("Play"));
    if (step == shownStep)
        return;
    shownStep = step;
    rodsView->showRods(
            run->rodsAt(step), run->disks(), run->moveAt(step), step == run->faultStep());
    linesList->setCurrentRow(step - 1);
    if (step == 0)
        linesList->scrollToTop();

    // The outermost calls and the innermost ones, where a recursion without end has opened
    // thousands.
    const QList<int> openCalls = run->openCallsAt(step);
    QStringList open;
    for (qsizetype at = 0; at < openCalls.size(); ++at) {
        if (openCalls.size() > 2 * openCallsShown && at == openCallsShown) {
            const int more = int(openCalls.size() - 2 * openCallsShown);
            open << checktable::plural(tr("%n more call(s)", nullptr, more), more);
            at = openCalls.size() - openCallsShown;
        }
        open << run->callText(openCalls[at]);
    }
    openCallsLabel->setText(open.isEmpty() ? tr("none") : open.join(QStringLiteral(" › ")));
    const int call = run->callAt(step);
    QTreeWidgetItem *item = call >= 0 && std::size_t(call) < callItems.size()
            ? callItems[std::size_t(call)]
            : nullptr;
    callTree->setCurrentItem(item);
    if (item)
        callTree->scrollToItem(item);
    {
        const QSignalBlocker blocker(stepSlider);
        stepSlider->setValue(step);
    }
    stepLabel->setText(tr("Line %1 of %2").arg(step).arg(run->lastStep()));
}

void ExerciseViewer::enableStepping(bool enabled)
{
    const QList<QWidget *> controls {
            startButton, backButton, playButton, forwardButton, endButton, stepSlider};
    for (QWidget *control : controls)
        control->setEnabled(enabled);
}

void ExerciseViewer::togglePlaying()
{
    if (!run)
        return;
    if (player.isActive()) {
        player.stop();
    } else {
        if (shownStep >= run->lastStep())
            setStep(0);
        player.start();
    }
    const int step = shownStep;
    shownStep = -1;
    setStep(step);
}

void ExerciseViewer::playOn()
{
    setStep(shownStep + 1);
}

QString ExerciseViewer::verdictText() const
{
    const auto &verdict = run->verdict();
    const int lines = int(run->outcome().lines.size());
    QString text = verdict.right
            ? tr("Right: %1 stands on Z after %2.")
                      .arg(checktable::plural(tr("the tower of %n disk(s)", nullptr, run->disks()),
                                   run->disks()),
                              checktable::plural(tr("%n line(s)", nullptr, lines), lines))
            : verdict.fault;
    const QString boxes = checkreport::boxesNote({checkreport::rowFor(run->outcome())});
    if (!boxes.isEmpty())
        text += u' ' + boxes;
    return text;
}
