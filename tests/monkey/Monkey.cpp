// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "Monkey.h"

#include "toolkit/MemoLog.h"
#include "toolkit/NumberBox.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <array>
#include <sstream>

namespace {

// moveSlider presses Right only below this value and reports a thumb found above it.
constexpr int SliderTop = 5;

// Types text as a keyboard would: keys with their text; characters beyond
// ASCII come as a key without a code, as an input method delivers them.
void typeText(QWidget* target, const QString& text)
{
    // A QChar is one UTF-16 unit, so a character beyond the basic plane, such as an emoji, arrives
    // as two key events, one for each surrogate.
    for (const QChar c : text) {
        // Only 0x20 to 0x7e goes the plain way. A tab or newline falls to the other branch and
        // arrives as text with key code 0, not as Key_Tab or Key_Return.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(target, static_cast<char>(c.unicode()));
        } else {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
            QApplication::sendEvent(target, &release);
        }
    }
}

}  // namespace

// The mazes get a generator of their own with a different seed, so numbers drawn by the window are
// not taken from rng_.
Monkey::Monkey(std::uint32_t seed, Limits limits)
    : seed_(seed), limits_(limits), rng_(seed), mazeRandom_(seed ^ 0x9e3779b9u)
{
    prompter_.onMessage = [this](const QString& text) {
        // The user closes the found text and, now and then, presses stop in
        // the delay that follows it.
        const bool found = text == QString::fromUtf8(foundTexts[1]) || text == QString::fromUtf8(foundTexts[2]);
        // Only a flag is set here, because the message comes from inside the running search;
        // onStep spends it on a later step by clicking stop.
        if (found && chance(0.3))
            stopAfterFind_ = true;
    };
}

// Destroying form_ needs the complete TForm1, which ui/Unit1.h provides here.
Monkey::~Monkey() = default;

// Starts over with a fresh window, both at the beginning of run() and after a close. The counters
// that the checks compare against begin again at zero, while done_ and the statistics go on.
void Monkey::newWindow()
{
    // The old window holds pointers to the grid, the flags and the prompter, so it is destroyed
    // before they are reset.
    form_.reset();
    grid_ = TBludisko{};
    najdeny_ = zastaveny_ = false;
    prompter_.messages.clear();
    prompter_.errors.clear();
    quits_ = 0;
    windowGone_ = false;
    held_ = {};
    storm_ = {};
    ++windows_;
    form_ = std::make_unique<TForm1>(TForm1Env{&grid_, &najdeny_, &zastaveny_, &prompter_, &mazeRandom_,
                                               [this] {
                                                   // The depth is recorded at the moment of quitting;
                                                   // clickSearch later requires it to be 1, meaning the
                                                   // outermost search was still on runs_.
                                                   ++quits_;
                                                   quitDepth_ = runs_.size();
                                               },
                                               limits_.maxDepth});
    if (form_->maxSearches() != limits_.maxDepth)
        fail("the window did not take its nesting cap");
    form_->TrackBar1->setValue(0);
    form_->show();
    QApplication::setActiveWindow(form_.get());
    if (!QTest::qWaitForWindowActive(form_.get()))
        fail("the window did not become active");
}

// Each pass first serves a held key, then a storm in progress, and only then picks a new action. A
// pass that starts a search does not end until that search returns, so many actions may be counted
// in between. The loop stops at the action limit or the first failure.
bool Monkey::run()
{
    newWindow();
    while (done_ < limits_.actions && failure_.empty()) {
        if (held_.key)
            repeatHeldKey();
        else if (storm_.presses > 0)
            stormOn();
        else
            act(false);
        if (windowGone_)
            newWindow();
        else
            checkServes();
    }
    form_.reset();
    return failure_.empty();
}

void Monkey::fail(const std::string& what)
{
    // The first failure is kept, since later ones may only follow from it. The seed and the action
    // number in the text tell how to get there again.
    if (!failure_.empty())
        return;
    std::ostringstream out;
    out << "seed " << seed_ << ", action " << done_ << ": " << what;
    failure_ = out.str();
}

bool Monkey::visibleAndEnabled(const QWidget* w)
{
    return w->isVisible() && w->isEnabled();
}

std::vector<NumberBox*> Monkey::visibleBoxes() const
{
    std::vector<NumberBox*> boxes;
    // The order is fixed so that the menu in act() is built the same way for the same seed.
    for (NumberBox* b : {form_->SEd_dimension, form_->SEd_netvor_x, form_->SEd_netvor_y, form_->SEd_x, form_->SEd_y})
        if (b->isVisible())
            boxes.push_back(b);
    return boxes;
}

// Marks the searches now running as disturbed from outside. Callers do this before sending the
// event, and the mark reaches checkRun with the finished run.
void Monkey::taintRuns()
{
    for (Run& r : runs_)
        r.tainted = true;
}

// Picks among six kinds of input: small numbers from -2 to 22, which go past both ends of 1..20,
// numbers around and beyond the integer limits, malformed numbers, text beyond ASCII, random
// printable characters, and nothing at all.
QString Monkey::randomText()
{
    static const char* const huge[] = {"2147483647",           "2147483648", "-2147483648",          "-2147483649",
                                       "99999999999999999999", "4294967296", "000000000000000000007"};
    static const char* const odd[] = {"+",  "-",  "+-3", ",",    ".",         "1.5", "-0", "1,5",
                                      " 7", "7 ", "$FF", "0x10", "x7fffffff", "1e3", "\t4"};
    static const char* const foreign[] = {"čísla", "١٢٣", "日本語", "😀", "ß", "Ω1", "５"};
    switch (pick(6)) {
    case 0:
        return QString::number(pick(25) - 2);
    case 1:
        return QString::fromUtf8(huge[pick(std::size(huge))]);
    case 2:
        return QString::fromUtf8(odd[pick(std::size(odd))]);
    case 3:
        return QString::fromUtf8(foreign[pick(std::size(foreign))]);
    case 4: {
        // One to six characters from 0x20 to 0x7e, since pick(0x5f) yields at most 0x5e.
        QString s;
        for (int i = 0, len = 1 + pick(6); i < len; ++i)
            s += QChar(0x20 + pick(0x5f));
        return s;
    }
    default:
        return {};
    }
}

QString Monkey::randomCount()
{
    // Mostly a plain number from 0 to 120, otherwise whatever randomText gives.
    if (chance(0.7))
        return QString::number(pick(121));
    return randomText();
}

// One action, chosen among those the window offers now. In a quiet run only
// actions that leave the running search's outcome alone are chosen.
void Monkey::act(bool quietOnly)
{
    TForm1& f = *form_;
    const bool inRun = !runs_.empty();
    // A close request is tried before the menu is built and regardless of quietOnly, so it can
    // come in a quiet run too. It is five times likelier during a search, where closing has to
    // wait.
    if (chance(inRun ? 0.01 : 0.002)) {
        ++done_;
        requestClose();
        return;
    }
    std::vector<std::pair<int, std::function<void()>>> menu;
    auto offer = [&](int weight, std::function<void()> action) { menu.emplace_back(weight, std::move(action)); };

    if (!quietOnly) {
        if (visibleAndEnabled(f.btnVytvor))
            offer(10, [this] { clickBuild(); });
        if (visibleAndEnabled(f.btnKresli))
            offer(10, [this] { clickDraw(); });
        // Past the window's cap a search is refused; the monkey tries anyway.
        if (visibleAndEnabled(f.btnHladaj1))
            offer(inRun ? 2 : 8, [this] { clickSearch(form_->btnHladaj1, 1); });
        if (visibleAndEnabled(f.btnHladaj2))
            offer(inRun ? 2 : 8, [this] { clickSearch(form_->btnHladaj2, 2); });
        if (!held_.key && !commands().empty())
            offer(3, [this] { holdKey(); });
        if (!storm_.presses && !commands().empty())
            offer(inRun ? 2 : 1, [this] { startStorm(); });
        if (f.Memo1->isVisible())
            offer(3, [this] { typeIntoLog(); });
        if (f.Memo1->isVisible())
            offer(1, [this] { pasteInto(form_->Memo1); });
        offer(6, [this] { arrow(form_->SEd_dimension); });
    }
    if (visibleAndEnabled(f.btnStoj))
        offer(4, [this] { clickStop(); });
    for (NumberBox* box : visibleBoxes()) {
        // The arrows of this box are offered above, outside quiet runs only, because arrow()
        // taints the running searches for it.
        if (box == f.SEd_dimension)
            continue;
        // Changing the monster or start box during a run serves the next command only.
        offer(4, [this, box] { arrow(box); });
        offer(2, [this, box] { typeInto(box->editor(), randomText()); });
        offer(1, [this, box] { pasteInto(box->editor()); });
    }
    offer(1, [this] { typeInto(form_->SEd_dimension->editor(), randomText()); });
    offer(4, [this] { typeInto(form_->Edit1, randomCount()); });
    offer(1, [this] { pasteInto(form_->Edit1); });
    if (f.TrackBar1->isVisible())
        offer(3, [this] { moveSlider(); });

    // A draw by weight: with weights 10, 10 and 8 and r = 13, the first entry is passed, r falls
    // to 3, and the second is taken. The total cannot be zero because the entries for the
    // dimension and the count are added without a condition.
    int total = 0;
    for (const auto& [w, a] : menu)
        total += w;
    int r = pick(total);
    for (auto& [w, a] : menu) {
        if (r < w) {
            // Counted before the action runs, so actions nested inside a search get later numbers
            // and a failure names the right one.
            ++done_;
            a();
            return;
        }
        r -= w;
    }
}

void Monkey::clickCommand(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Wraps the click as a Press, so that the checks in the click functions serve any other way of
// pressing the button as well.
Monkey::Press Monkey::mouse(QPushButton* button)
{
    return [button] { clickCommand(button); };
}

void Monkey::clickBuild()
{
    clickBuild(mouse(form_->btnVytvor));
}

void Monkey::clickDraw()
{
    clickDraw(mouse(form_->btnKresli));
}

void Monkey::clickStop()
{
    clickStop(mouse(form_->btnStoj));
}

// Sends a press to the function that checks that command. A button that is none of the first four
// is treated as the stop button.
void Monkey::activate(QPushButton* button, const Press& press)
{
    TForm1& f = *form_;
    if (button == f.btnVytvor)
        clickBuild(press);
    else if (button == f.btnKresli)
        clickDraw(press);
    else if (button == f.btnHladaj1)
        clickSearch(1, press);
    else if (button == f.btnHladaj2)
        clickSearch(2, press);
    else
        clickStop(press);
}

void Monkey::clickBuild(const Press& press)
{
    TForm1& f = *form_;
    // The boxes are read before the press because the maze is checked against the values the
    // command started from.
    const int n = f.dimension();
    const int mx = f.SEd_netvor_x->value();
    const int my = f.SEd_netvor_y->value();
    const qsizetype errorsBefore = prompter_.errors.size();
    taintRuns();
    press();
    // One new error box is an accepted outcome and is counted apart; two or more from one build
    // are a failure.
    ++stats_[prompter_.errors.size() > errorsBefore ? "builds failing on the wall count" : "builds"];
    if (prompter_.errors.size() > errorsBefore + 1)
        fail("one build showed more than one error box");
    if (!f.btnKresli->isEnabled() || f.Panel1->isVisible())
        fail("a build left the drawing command disabled or the search panel shown");
    checkBuilt(n, mx, my);
}

void Monkey::clickDraw(const Press& press)
{
    press();
    if (!form_->Panel1->isVisible() || form_->btnKresli->isEnabled())
        fail("a drawing left the search panel hidden or itself enabled");
}

void Monkey::clickStop(const Press& press)
{
    // The stop is credited to the innermost run only, and before the press, so the run already
    // carries the mark while the click is handled.
    if (!runs_.empty())
        runs_.back().stopClicked = true;
    press();
}

// At the cap a press must do nothing but beep once. The window is compared before and after, and
// no run is pushed, so the window's count must still equal the size of runs_.
void Monkey::refusedSearch(const Press& press)
{
    const Snapshot before = snapshot();
    const int beeps = prompter_.beeps;
    const qsizetype messages = prompter_.messages.size();
    press();
    ++stats_["searches refused at the cap"];
    if (prompter_.beeps != beeps + 1)
        fail("a search past the cap did not beep once");
    if (!(snapshot() == before) || prompter_.messages.size() != messages)
        fail("a search past the cap changed the window");
    if (form_->searchesRunning() != static_cast<int>(runs_.size()))
        fail("a search past the cap ran");
}

// The press does not return until the search ends. Meanwhile the timer calls onStep, which may act
// and come back here for a nested search, so runs_ is a stack that mirrors these calls. The inputs
// are noted before the press for checkRun to use afterwards.
void Monkey::clickSearch(int kind, const Press& press)
{
    TForm1& f = *form_;
    if (static_cast<int>(runs_.size()) >= limits_.maxDepth) {
        refusedSearch(press);
        return;
    }
    Run run;
    run.kind = kind;
    run.quiet = chance(0.5);
    run.monsterX = f.SEd_netvor_x->value();
    run.monsterY = f.SEd_netvor_y->value();
    run.n = f.dimension();
    run.messagesBefore = prompter_.messages.size();
    // The outer runs are tainted before the new one is pushed, so the new run starts without the
    // mark.
    taintRuns();
    runs_.push_back(run);
    ++runsStarted_;
    ++stats_[runs_.size() > 1 ? "nested searches" : "searches"];

    const std::size_t level = runs_.size();
    // There is one timer for each nesting level, made when that level is first reached and then
    // reused. Depth grows by one at a time, so adding a single timer is enough.
    if (timers_.size() < level) {
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(0);
        QObject::connect(timer.get(), &QTimer::timeout, [this, level] { onStep(level); });
        timers_.push_back(std::move(timer));
    }
    // The reference is to the timer itself, not to its slot in the vector, so it stays valid when
    // a nested search makes timers_ grow.
    QTimer& timer = *timers_[level - 1];
    timer.start();
    press();
    timer.stop();

    // onStep updates the entry on the stack, not the local run, so the result has to be taken from
    // there before it is popped.
    const Run done = runs_.back();
    runs_.pop_back();
    if (!f.btnVytvor->isEnabled() || f.btnStoj->isVisible())
        fail("a search did not restore the build button or hide the stop button");
    if (kind == 1 && !(f.btnHladaj1->isEnabled() && f.btnHladaj2->isEnabled()))
        fail("a path search did not enable the search buttons again");
    if (form_->searchesRunning() != static_cast<int>(runs_.size()))
        fail("the window counts " + std::to_string(form_->searchesRunning()) + " searches running, the user " +
             std::to_string(runs_.size()));
    checkRun(done);
    // These flags are reset only when the outermost search has returned; until then the outer runs
    // go on being wound down after an inner one ends.
    if (runs_.empty()) {
        windingDown_ = false;
        stuckSteps_ = 0;
        stopAfterFind_ = false;
        if (closePending_) {
            // A close request during a search must end the program exactly once, while only the
            // outermost run is left on runs_. For a request made at depth 3, quitting when the
            // innermost returns would record 3 and fail.
            if (quits_ != 1 || quitDepth_ != 1)
                fail("a close request during a search did not end the program when the search returned");
            closePending_ = false;
            windowGone_ = true;
        }
    }
    if (!closePending_ && !windowGone_ && quits_ != 0)
        fail("the program ended without a close request");
}

// The walk's event dispatch after an entry of the run at `level`.
void Monkey::onStep(std::size_t level)
{
    // Only the innermost run may receive steps. A mismatch means that a timer of another level
    // fired.
    if (level != runs_.size()) {
        fail("a step of an outer run was dispatched inside an inner one");
        return;
    }
    // An action below may start a nested search and push onto runs_, so each branch that acts
    // leaves without reading this reference again.
    Run& run = runs_.back();
    if (!run.entered) {
        // Nothing was dispatched between the command reading the start boxes and here.
        run.entered = true;
        run.startX = form_->SEd_x->value();
        run.startY = form_->SEd_y->value();
    }
    ++run.entries;
    if (closePending_ && quits_ != 0)
        fail("the program ended before the running search returned");
    if (form_->searchesRunning() != static_cast<int>(runs_.size()) || form_->searchesRunning() > limits_.maxDepth)
        fail("searches running: " + std::to_string(form_->searchesRunning()) + ", started by the user " +
             std::to_string(runs_.size()) + ", cap " + std::to_string(limits_.maxDepth));
    // At the cap windDown cannot start another search to bring the stop button back, so the button
    // has to be there already.
    if (form_->searchesRunning() == limits_.maxDepth && !visibleAndEnabled(form_->btnStoj))
        fail("at the cap the innermost run cannot be stopped");
    // A held key goes on repeating while the walk runs; it is let go at the end of the run at the latest.
    if (held_.key) {
        if (windingDown_ || run.entries > limits_.maxEntries)
            held_.repeats = 0;
        repeatHeldKey();
        return;
    }
    if (storm_.presses > 0 && !windingDown_) {
        stormOn();
        return;
    }
    // Once set, windingDown_ holds until the outermost search returns, so later steps come back
    // here and finish the remaining runs as well.
    if (!failure_.empty() || windingDown_ || run.entries > limits_.maxEntries || done_ >= limits_.actions) {
        windingDown_ = true;
        windDown();
        return;
    }
    if (stopAfterFind_) {
        // Cleared before the button is looked for, so the wish to stop lasts one step even if stop
        // cannot be pressed.
        stopAfterFind_ = false;
        if (visibleAndEnabled(form_->btnStoj)) {
            ++done_;
            clickStop();
        }
        return;
    }
    // Most steps do nothing, which lets the walk advance between actions; a quiet run is disturbed
    // half as often.
    if (chance(run.quiet ? 0.15 : 0.3))
        act(run.quiet);
}

// Ends the running searches as a user can: the stop button, or where an
// inner run has hidden it, a further numbered search that shows it again.
void Monkey::windDown()
{
    TForm1& f = *form_;
    // Counted in advance like other actions and taken back below when there was nothing to press.
    ++done_;
    if (visibleAndEnabled(f.btnStoj)) {
        clickStop();
    } else if (visibleAndEnabled(f.btnHladaj2) && runs_.size() < static_cast<std::size_t>(limits_.maxDepth)) {
        // This nests one search deeper, hence the test against the cap: a refused search would not
        // show the stop button.
        clickSearch(f.btnHladaj2, 2);
    } else if (visibleAndEnabled(f.btnKresli)) {
        // A drawing shows the search panel again, so a later step can find its buttons.
        clickDraw();
    } else {
        --done_;
        // Having nothing to press is allowed for a while, since the window may offer a button at a
        // later step. The count runs over the whole nest of searches and starts again when the
        // outermost returns.
        if (++stuckSteps_ > 100000)
            fail("a running search offers no way to stop it");
    }
}

void Monkey::arrow(NumberBox* box)
{
    const bool up = chance(0.5);
    // Of the number boxes only the dimension affects a search already under way, so the others
    // leave the runs untainted.
    if (box == form_->SEd_dimension)
        taintRuns();
    if (chance(0.6)) {
        QTest::mouseClick(up ? box->upButton() : box->downButton(), Qt::LeftButton);
    } else {
        QTest::mouseClick(box->editor(), Qt::LeftButton);
        QTest::keyClick(box->editor(), up ? Qt::Key_Up : Qt::Key_Down);
    }
}

void Monkey::typeInto(QLineEdit* edit, const QString& text)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    // Without the select-all the new text is mixed into what the box already holds, at the place
    // of the click.
    if (chance(0.7))
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // Empty text stands for deleting: after the select-all this empties the box, otherwise it
    // removes at most one character.
    if (text.isEmpty())
        QTest::keyClick(edit, chance(0.5) ? Qt::Key_Backspace : Qt::Key_Delete);
    else
        typeText(edit, text);
    if (chance(0.2))
        QTest::keyClick(edit, Qt::Key_Return);
}

void Monkey::typeIntoLog()
{
    taintRuns();
    MemoLog* memo = form_->Memo1;
    // In a scroll area the mouse belongs to the viewport, while the keys below go to the widget
    // itself.
    QTest::mouseClick(memo->viewport(), Qt::LeftButton);
    for (int i = 0, n = 1 + pick(3); i < n; ++i) {
        switch (pick(4)) {
        case 0:
            QTest::keyClick(memo, Qt::Key_Return);
            break;
        case 1:
            QTest::keyClick(memo, Qt::Key_Backspace);
            break;
        default:
            typeText(memo, randomText());
            break;
        }
    }
}

void Monkey::pasteInto(QWidget* target)
{
    if (target == form_->Memo1)
        taintRuns();
    QString text = randomText();
    // A second line is added at times to see what one-line boxes make of a newline.
    if (chance(0.3))
        text += QLatin1Char('\n') + randomText();
    QGuiApplication::clipboard()->setText(text);
    QWidget* clickable = target == form_->Memo1 ? form_->Memo1->viewport() : target;
    QTest::mouseClick(clickable, Qt::LeftButton);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

void Monkey::moveSlider()
{
    QSlider* s = form_->TrackBar1;
    switch (pick(4)) {
    case 0:
        QTest::keyClick(s, Qt::Key_Home);
        break;
    case 1:
        QTest::keyClick(s, Qt::Key_Left);
        break;
    case 2:
        // At the top value no key is sent, so this choice may do nothing.
        if (s->value() < SliderTop)
            QTest::keyClick(s, Qt::Key_Right);
        break;
    default:
        // Left of the thumb: a page step towards 0.
        QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(1, s->height() / 2));
        break;
    }
    if (s->value() < 0 || s->value() > SliderTop)
        fail("the slider left 0 .. 5: " + std::to_string(s->value()));
}

// With no search running the window must close at once and without the quit callback. During a
// search the close must be refused and the window stay visible; closePending_ then leaves it to
// clickSearch to check that the program ends when the outermost search returns.
void Monkey::requestClose()
{
    const bool busy = !runs_.empty();
    const bool closed = form_->close();
    if (!busy) {
        if (!closed || form_->isVisible() || quits_ != 0)
            fail("a close request with no search running did not close the window at once");
        // run() sees this and opens a new window in place of checking the closed one.
        windowGone_ = true;
    } else {
        if (closed || !form_->isVisible() || quits_ != 0)
            fail("a close request during a search closed the window before the search returned");
        closePending_ = true;
        ++stats_["close requests during a search"];
    }
}
