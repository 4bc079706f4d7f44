#include "exerciseviewer.h"

#include "judge/checkreport.h"
#include "judge/language.h"
#include "judge/windowtrial.h"
#include "reports/verdictwords.h"

#include <QAction>
#include <QFileInfo>
#include <QHeaderView>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>
#include <type_traits>
#include <utility>

namespace {

// Calls nested deeper are listed at one level in the tree, under their ancestor at this depth.
constexpr int treeDepth = 48;
// Open calls shown at each end of a longer stack.
constexpr qsizetype openCallsShown = 6;
// Rows of the stack in view; it scrolls beyond, so the window keeps its layout while stepping.
constexpr int stackRowsShown = 3;

// Lines a second, in order, and the one the window starts with.
constexpr int speeds[] = {1, 2, 5, 10, 25, 50};
constexpr int startingSpeed = 2;

// 2 to the power of disks, as a reader writes it: 2³.
QString superscript(int number)
{
    static const QString digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString written;
    for (const QChar digit : QString::number(number))
        written += digits[digit.digitValue()];
    return written;
}

// A row of a list or the tree that the run went wrong at.
template<class Item>
void markWrong(Item *item)
{
    if (!item)
        return;
    if constexpr (std::is_same_v<Item, QTreeWidgetItem>) {
        item->setForeground(0, QColor(0xC0, 0x00, 0x00));
        item->setText(0, item->text(0) + QStringLiteral("   ✗"));
    } else {
        item->setForeground(QColor(0xC0, 0x00, 0x00));
        item->setText(item->text() + QStringLiteral("   ✗"));
    }
}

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
    shapeControls();
    connectStepping();
    connectChoices();
    rodsView->setFocus();
    searching = !disks;
    startTrial(disks.value_or(0));
}

// The icons, the keys a debugger steps with, the speeds and the panels' sizes.
void ExerciseViewer::shapeControls()
{
    startButton->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    backButton->setIcon(style()->standardIcon(QStyle::SP_MediaSeekBackward));
    playButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    forwardButton->setIcon(style()->standardIcon(QStyle::SP_MediaSeekForward));
    endButton->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
    for (const int speed : speeds)
        speedBox->addItem(
                language::plural(tr("%n line(s) per second", nullptr, speed), speed), 1000 / speed);
    speedBox->setCurrentIndex(speedBox->findData(1000 / startingSpeed));
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({560, 380});
    rodsAndCode->setStretchFactor(0, 3);
    rodsAndCode->setStretchFactor(1, 2);
    // The form's size, within the screen at any scale.
    if (const QScreen *screen = this->screen())
        resize(size().boundedTo(screen->availableSize() * 0.9));
    QFont emphasis = verdictLabel->font();
    emphasis.setBold(true);
    verdictLabel->setFont(emphasis);
    disksBox->setMaximum(exercisecheck::mostDisks);
    const auto rowsHigh = [](const QAbstractScrollArea *view, int rows) {
        return view->fontMetrics().height() * rows + 2 * view->frameWidth() + 4;
    };
    stackList->setFixedHeight(rowsHigh(stackList, stackRowsShown));
    // Two rows at least, so that every control fits a small window with any style's metrics.
    linesList->setMinimumHeight(rowsHigh(linesList, 2));
    callTree->setMinimumHeight(rowsHigh(callTree, 2));
    codeView->setMinimumHeight(rowsHigh(codeView, 2));
    // A call is never cut: the tree scrolls sideways instead, however deep the call stands.
    callTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    callTree->header()->setStretchLastSection(false);
}

// The buttons and the rods' keys step through the run, or play it.
// Each command is one action, which its button shows and the keys trigger: F11, F10 and Shift+F11
// as a debugger steps, and the rods' own keys.
void ExerciseViewer::connectStepping()
{
    using Stride = replay::Run::Stride;
    const auto command = [this](QToolButton *button, QKeySequence keys,
                                 const std::function<void()> &act) {
        auto *action = new QAction(button->icon(), button->text(), this);
        action->setToolTip(button->toolTip());
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, act);
        button->setDefaultAction(action);
        return action;
    };
    QAction *toStart = command(startButton, {}, [this] { setStep(0); });
    QAction *toEnd = command(endButton, {}, [this] { setStep(run ? run->lastStep() : 0); });
    QAction *play = command(playButton, {}, [this] { togglePlaying(); });
    const std::tuple<QToolButton *, QKeySequence, Stride, int> strides[] = {
            {backOutButton, {}, Stride::Out, -1}, {backOverButton, {}, Stride::Over, -1},
            {backButton, {}, Stride::Into, -1},
            {forwardButton, QKeySequence(Qt::Key_F11), Stride::Into, 1},
            {overButton, QKeySequence(Qt::Key_F10), Stride::Over, 1},
            {outButton, QKeySequence(Qt::SHIFT | Qt::Key_F11), Stride::Out, 1}};
    std::map<std::pair<Stride, int>, QAction *> stepping;
    for (const auto &[button, keys, stride, direction] : strides) {
        // Copied: a lambda takes no structured binding in every compiler a student has.
        const Stride way = stride;
        const int towards = direction;
        stepping[{way, towards}] =
                command(button, keys, [this, way, towards] { stepBy(way, towards); });
    }
    connect(rodsView, &RodsView::stepped, this, [stepping](Stride stride, int direction) {
        stepping.at({stride, direction})->trigger();
    });
    connect(rodsView, &RodsView::toStart, toStart, &QAction::trigger);
    connect(rodsView, &RodsView::toEnd, toEnd, &QAction::trigger);
    connect(rodsView, &RodsView::playToggled, play, &QAction::trigger);
    connect(stepSlider, &QSlider::valueChanged, this, &ExerciseViewer::setStep);
    connect(speedBox, &QComboBox::currentIndexChanged, this,
            [this] { player.setInterval(speedBox->currentData().toInt()); });
    player.setInterval(speedBox->currentData().toInt());
    connect(&player, &QTimer::timeout, this, &ExerciseViewer::playOn);
}

void ExerciseViewer::connectChoices()
{
    // Whatever is chosen, a line, a call in the tree or one on the stack, the replay goes there,
    // and every panel follows it. Chosen means selected: a screen reader selects, as the mouse and
    // the keys do.
    connect(linesList, &QListWidget::itemSelectionChanged, this, [this] {
        const auto chosen = linesList->selectedItems();
        if (!chosen.isEmpty() && run) {
            const int row = linesList->row(chosen.constFirst());
            showChosenStep(
                    row < run->outcome().lines.size() ? run->stepOfLine(row) : run->endingStep());
        }
    });
    connect(callTree, &QTreeWidget::itemSelectionChanged, this, [this] {
        const auto chosen = callTree->selectedItems();
        if (!chosen.isEmpty())
            showChosenCall(chosen.constFirst()->data(0, Qt::UserRole));
    });
    connect(stackList, &QListWidget::itemSelectionChanged, this, [this] {
        const auto chosen = stackList->selectedItems();
        if (!chosen.isEmpty())
            showChosenCall(chosen.constFirst()->data(Qt::UserRole));
    });

    // A count typed or stepped through is run once the student stops at one.
    countChosen.setSingleShot(true);
    countChosen.setInterval(300);
    connect(disksBox, &QSpinBox::valueChanged, &countChosen, qOverload<>(&QTimer::start));
    connect(&countChosen, &QTimer::timeout, this, [this] {
        searching = false;
        startTrial(disksBox->value());
        // The keys step through the new run, not the count.
        rodsView->setFocus();
    });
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
    stackList->clear();
    codeView->showNote(QString());
    stepLabel->clear();
    movesNeededLabel->clear();
    enableStepping(false);
    rodsView->showRods(towerOnQ(disks), disks, std::nullopt, false);
    setWindowTitle(tr("See your run"));
    if (searching)
        verdictLabel->setText(language::plural(
                tr("Looking for the first number of disks that is wrong: %n disk(s)…", nullptr,
                        disks),
                disks));
    else
        verdictLabel->setText(language::plural(
                tr("Running the routine with %n disk(s)…", nullptr, disks), disks));
    trial = new windowtrial::Trial(this);
    if (!program.isEmpty())
        trial->setProgram(program);
    connect(trial, &windowtrial::Trial::finished, this, &ExerciseViewer::trialEnded);
    trial->start(disks, true);
}

void ExerciseViewer::trialEnded(const exercisecheck::Outcome &outcome)
{
    auto verdict = exercisecheck::verdictOf(outcome);
    if (searching) {
        if (outcome.disks == 3)
            threeDisks = {outcome, verdict};
        if (verdict.right() && checkreport::triesNext(outcome)) {
            startTrial(outcome.disks + 1);
            return;
        }
        searching = false;
        if (verdict.right() && threeDisks) {
            showRun(threeDisks->first, threeDisks->second);
            return;
        }
    }
    showRun(outcome, std::move(verdict));
}

void ExerciseViewer::showRun(exercisecheck::Outcome outcome, exercisecheck::Verdict verdict)
{
    const int disks = outcome.disks;
    run.emplace(std::move(outcome), std::move(verdict));
    {
        const QSignalBlocker blocker(disksBox);
        disksBox->setValue(disks);
    }
    linesList->addItems(run->outcome().lines);
    if (run->endingStep() >= 0)
        linesList->addItem(endingText());
    showCode();
    const int wrongRow = run->faultStep() >= 0 ? run->linesAt(run->faultStep()) - 1
            : run->endingStep() >= 0           ? int(run->outcome().lines.size())
                                               : -1;
    markWrong(linesList->item(wrongRow));
    const int movesNeeded = (1 << disks) - 1;
    const QString needed = language::plural(
            tr("The tower needs 2%1 − 1 = %n move(s)", nullptr, movesNeeded), movesNeeded);
    movesNeededLabel->setText(needed.arg(superscript(disks)));

    showCallTree();
    verdictLabel->setText(verdictText());
    setWindowTitle(language::plural(tr("See your run with %n disk(s)", nullptr, disks), disks));
    enableStepping(true);
    {
        const QSignalBlocker blocker(stepSlider);
        stepSlider->setRange(0, run->lastStep());
    }
    shownStep = -1;
    setStep(0);
    emit runShown();
}

// The tree: every call under the call that made it, including those that added no line. A
// recursion that never stops nests thousands of calls deep, and a tree view lays out each level of
// nesting on the stack, so calls deeper than treeDepth are listed at one level.
void ExerciseViewer::showCallTree()
{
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
        item->setData(0, Qt::UserRole, call);
        item->setText(0,
                depth > treeDepth ? tr("%1 (level %2)").arg(run->callText(call)).arg(depth + 1)
                                  : run->callText(call));
        items.push_back(item);
        if (!holder)
            outermost << item;
    }
    callTree->addTopLevelItems(outermost);
    callTree->expandAll();
    // The call the run stopped in.
    if (const int stuck = run->callAt(run->endingStep()); run->endingStep() >= 0 && stuck >= 0)
        markWrong(items[std::size_t(stuck)]);
}

void ExerciseViewer::showCode()
{
    if (!run->outcome().ran() && run->outcome().calls.isEmpty())
        codeView->showNote(tr("The run ended without telling what it did, so your code is not "
                              "shown."));
    else if (run->outcome().sourceFile.isEmpty())
        codeView->showNote(tr("This compiler does not tell where code is written "
                              "(std::source_location), so your code is not shown."));
    else
        codeView->showRoutine(run->outcome().sourceFile);
}

void ExerciseViewer::setStep(int step)
{
    if (!run)
        return;
    step = std::clamp(step, 0, run->lastStep());
    if (step == run->lastStep())
        player.stop();
    playButton->defaultAction()->setIcon(style()->standardIcon(
            player.isActive() ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    playButton->setAccessibleName(player.isActive() ? tr("Pause") : tr("Play"));
    if (step == shownStep)
        return;
    shownStep = step;
    using Kind = replay::Run::Kind;
    const Kind kind = run->kindAt(step);
    rodsView->showRods(
            run->rodsAt(step), run->disks(), run->moveAt(step), step == run->faultStep());
    {
        // The line of the step, else the last line added; the row of the ending at its step.
        const QSignalBlocker blocker(linesList);
        const int row = kind == Kind::Ending ? linesList->count() - 1 : run->linesAt(step) - 1;
        linesList->setCurrentRow(row);
        if (row < 0) {
            linesList->clearSelection();
            linesList->scrollToTop();
        }
    }
    codeView->markLine(kind == Kind::Line  ? run->sourceLineAt(step)
                    : kind == Kind::Entry  ? codeView->routineStart()
                    : kind == Kind::Return ? codeView->routineEnd()
                    : kind == Kind::Ending ? caughtLine()
                                           : 0);

    showStack(run->openCallsAt(step), step == run->endingStep());
    const int call = run->callAt(step);
    QTreeWidgetItem *item = call >= 0 && std::size_t(call) < callItems.size()
            ? callItems[std::size_t(call)]
            : nullptr;
    {
        const QSignalBlocker blocker(callTree);
        callTree->setCurrentItem(item);
    }
    if (item)
        callTree->scrollToItem(item);
    {
        const QSignalBlocker blocker(stepSlider);
        stepSlider->setValue(step);
    }
    stepLabel->setText(tr("Move %1 of %2 · Call %3 of %4")
                               .arg(run->linesAt(step))
                               .arg(run->linesAt(run->lastStep()))
                               .arg(run->callsAt(step))
                               .arg(run->outcome().calls.size()));
    emit stepShown(step);
}

void ExerciseViewer::stepBy(replay::Run::Stride stride, int direction)
{
    if (run)
        setStep(direction > 0 ? run->next(shownStep, stride) : run->previous(shownStep, stride));
}

void ExerciseViewer::showChosenCall(const QVariant &call)
{
    if (run && call.isValid())
        showChosenStep(run->stepOfCall(call.toInt()));
}

void ExerciseViewer::showChosenStep(int step)
{
    player.stop();
    // A chosen line past the fault shows the fault; the choice follows the step shown.
    shownStep = -1;
    setStep(step);
}

void ExerciseViewer::showStack(const QList<int> &openCalls, bool stoppedHere)
{
    // The innermost calls and the outermost ones, where a recursion without end has opened
    // thousands.
    const QSignalBlocker blocker(stackList);
    stackList->clear();
    if (openCalls.isEmpty()) {
        stackList->addItem(tr("none"));
        return;
    }
    for (qsizetype at = openCalls.size(); at-- > 0;) {
        if (openCalls.size() > 2 * openCallsShown && at == openCalls.size() - openCallsShown - 1) {
            const int more = int(openCalls.size() - 2 * openCallsShown);
            stackList->addItem(language::plural(tr("%n more call(s)", nullptr, more), more));
            at = openCallsShown - 1;
        }
        auto *item = new QListWidgetItem(run->callText(openCalls[at]), stackList);
        item->setData(Qt::UserRole, openCalls[at]);
    }
    if (stoppedHere)
        markWrong(stackList->item(0));
    stackList->setCurrentRow(0);
}

void ExerciseViewer::enableStepping(bool enabled)
{
    // The actions, so that their keys stop with their buttons.
    const QList<QToolButton *> buttons {startButton, backOutButton, backOverButton, backButton,
            playButton, forwardButton, overButton, outButton, endButton};
    for (QToolButton *button : buttons)
        button->defaultAction()->setEnabled(enabled);
    stepSlider->setEnabled(enabled);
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
    // The same step: only the play button changes.
    setStep(shownStep);
}

QString ExerciseViewer::endingText() const
{
    const auto &outcome = run->outcome();
    QString text;
    if (outcome.ending == exercisecheck::Ending::NeverReturned)
        text = tr("Stopped here: Start did not return within %1 s")
                       .arg(exercisecheck::startSeconds);
    else if (outcome.ending == exercisecheck::Ending::SanitizerStopped)
        text = tr("Stopped here: %1").arg(verdictwords::caughtInWords(outcome.caught));
    else if (outcome.ending == exercisecheck::Ending::LimitPassed)
        text = tr("Stopped here: the routine exceeded a resource limit");
    else if (!outcome.ran())
        text = tr("The program ended here (%1)")
                       .arg(verdictwords::inWords(run->verdict(), run->disks()).endedBy);
    else
        text = tr("Error box: \"%1\"").arg(outcome.failure);
    return text;
}

int ExerciseViewer::caughtLine() const
{
    // Where a sanitizer caught the routine, when that is in the routine's file.
    const auto &outcome = run->outcome();
    const bool inRoutine = outcome.ending == exercisecheck::Ending::SanitizerStopped
            && !outcome.caught.file.isEmpty()
            && QFileInfo(outcome.sourceFile).fileName() == outcome.caught.file;
    return inRoutine ? outcome.caught.line : 0;
}

void ExerciseViewer::playOn()
{
    // A line at a time, as the speed says: the entries and returns between two lines are passed.
    int next = shownStep;
    do
        next = run->next(next, replay::Run::Stride::Into);
    while (next < run->lastStep() && run->kindAt(next) != replay::Run::Kind::Line);
    setStep(next);
}

QString ExerciseViewer::verdictText() const
{
    const auto &verdict = run->verdict();
    const verdictwords::Words words = verdictwords::inWords(verdict, run->disks());
    const int lines = int(run->outcome().lines.size());
    QString text = verdict.right()
            ? tr("Right: %1 stands on Z after %2.")
                      .arg(language::plural(tr("the tower of %n disk(s)", nullptr, run->disks()),
                                   run->disks()),
                              language::plural(tr("%n line(s)", nullptr, lines), lines))
            : words.fault;
    if (!words.hint.isEmpty())
        text += u'\n' + words.hint;
    const QString boxes =
            verdictwords::boxesNote(run->outcome().boxes, run->outcome().boxesAnswered);
    if (!boxes.isEmpty())
        text += u' ' + boxes;
    return text;
}
