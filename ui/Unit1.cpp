// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The window's handlers and its plain methods; its controls are built in
// Unit1Controls.cpp.

#include "ui/Unit1.h"

#include "maze/Generator.h"
#include "render/NumberedRendering.h"
#include "render/TrailRendering.h"
#include "toolkit/AccessibleSleep.h"
#include "toolkit/Announcer.h"
#include "toolkit/Canvas.h"
#include "toolkit/ImageControl.h"
#include "toolkit/IntText.h"
#include "toolkit/MemoLog.h"
#include "toolkit/MergedAccessibility.h"
#include "toolkit/NumberBox.h"
#include "toolkit/StackLimit.h"
#include "toolkit/StopSignals.h"
#include "toolkit/WindowFlush.h"
#include "ui/PopisBludiska.h"
#include "ui/TabulkaBludiska.h"
#include "view/MazeDrawing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <chrono>
#include <limits>
#include <thread>

TBludisko bludisko;
bool najdeny = false;
bool zastaveny = false;
TForm1* Form1 = nullptr;

namespace {

// How deep searches may nest. Each search started inside a running one adds
// its handler, the walk and a dispatch of events to the main thread's stack.
// Measured per nested level on X11 (Xvfb, openbox, xdotool input), numbered
// searches started inside one another by distinct Enter presses / by mouse
// clicks on "Hľadaj a čísluj":
//   release build (g++ -O3, as packaged)      3152 / 4528 bytes
//   RelWithDebInfo build (g++ -O2 -g, tests)   3184 / 4560 bytes
//   ASan + UBSan build (clang -O2 -g)          4768 / 6144 bytes
// A click costs more than a key press: its delivery takes more frames. The
// cap is a quarter of the stack limit, read at start-up, over the worst of
// these, and never below the 100 nested runs that users have relied on; an
// unlimited stack counts as the usual 8 MiB. So at the usual limit 341
// searches may run at once, which take at most 2.1 MB of the 8 MiB.
constexpr std::size_t StackPerSearch = 6144;
constexpr std::size_t AssumedStackLimit = std::size_t{8} << 20;
constexpr int FewestNestedSearches = 100;

// What a running search holds for its lifetime: its place in the count of
// nested searches, and the close request's wait for it to end.
class Running {
public:
    Running(int& count, CloseRequest& closeRequest) : count_(++count), busy_(closeRequest) {}
    ~Running() { --count_; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    int& count_;
    const CloseRequest::Busy busy_;
};

}  // namespace

TForm1::TForm1(TForm1Env env) : env_(std::move(env)), closeRequest_([this] { honourClose(); })
{
    Form1 = this;
    prompter_ = env_.prompter ? env_.prompter : &qtPrompter_;
    qtPrompter_.setCloseRequest(&closeRequest_);
    qtPrompter_.setWindow(this);
    random_ = env_.random ? env_.random : &ownRandom_;
    windowFlush_ = new WindowFlush(*this);
    maxSearches_ = env_.maxSearches > 0 ? env_.maxSearches
                                        : levelsInQuarterOfStack(mainThreadStackLimit(), StackPerSearch,
                                                                 AssumedStackLimit, FewestNestedSearches);

    buildControls();
    logAccessibility_ = new MergedAccessibility(*Memo1, *Memo1->verticalScrollBar());
    logAccessibility_->setParent(this);
    wire();
    stopSignals_ = new StopSignals([this](int signal) { stopOnSignal(signal); }, this);
    FormCreate(this);
}

TForm1::~TForm1()
{
    // The table goes before the image that reads it.
    Image1->setAccessibleGrid(nullptr);
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::honourClose()
{
    if (env_.onQuit) {
        env_.onQuit();
        return;
    }
    close();
    QCoreApplication::exit(exitStatus_);
}

void TForm1::stopOnSignal(int signal)
{
    if (exitStatus_ == 0)
        exitStatus_ = exitStatusAfter(signal);
    // The one flag every running search reads, nested ones included, as the
    // stop button sets it; a close request alone would let them run on.
    btnStojClick(nullptr);
    if (closeRequest_.request()) {
        honourClose();
        return;
    }
    // A box waiting for a user who has logged out would hold the unwinding up.
    if (QWidget* box = QApplication::activeModalWidget())
        box->close();
}

void TForm1::FormCreate(QObject*)
{
    if (random_ == &ownRandom_)
        ownRandom_.seed(seedFromClock());
    // Qt composes every widget of the window off-screen before it reaches the
    // screen, so double-buffered painting needs no switch here.
    rozmer = static_cast<std::uint8_t>(platnyRozmer(SEd_dimension->value()));
    for (NumberBox* box : {SEd_netvor_y, SEd_netvor_x, SEd_y, SEd_x})
        box->setMaxValue(SEd_dimension->value());
}

void TForm1::SEd_dimensionChange(QObject*)
{
    for (NumberBox* box : {SEd_netvor_y, SEd_netvor_x, SEd_y, SEd_x})
        box->setMaxValue(SEd_dimension->value());
    for (NumberBox* box : {SEd_netvor_y, SEd_netvor_x, SEd_y, SEd_x})
        if (box->value() > box->maxValue())
            box->setValue(box->maxValue());
    rozmer = static_cast<std::uint8_t>(platnyRozmer(SEd_dimension->value()));
}

void TForm1::nuluj()
{
    ::nuluj(grid(), rozmer);
}

void TForm1::umiestniNetvora()
{
    ::umiestniNetvora(grid(), rozmer, SEd_netvor_x->value(), SEd_netvor_y->value());
}

void TForm1::btnVytvorClick(QObject*)
{
    btnKresli->setEnabled(true);
    Panel1->hide();
    const QString countText = Edit1->text();
    const auto readCount = [&] { return strToInt(countText.toStdString()); };
    vytvorBludisko(grid(), rozmer, SEd_netvor_x->value(), SEd_netvor_y->value(), readCount, *random_);
    oznam_->announce(QStringLiteral("Bludisko vytvorené"));
}

void TForm1::btnKresliClick(QObject* Sender)
{
    Panel1->show();
    // Disabling the focused button would hand the focus to the next box in the
    // tab chain, its text selected; the first search command is where a user goes next.
    if (btnKresli->hasFocus())
        btnHladaj1->setFocus(Qt::OtherFocusReason);
    btnKresli->setEnabled(false);
    // The clear spans the window's outer size, not the image's.
    const QSize outer = frameGeometry().size();
    vykresliBludisko(Image1->canvas(), grid(), rozmer, outer.width(), outer.height());
    tabulka_->nakreslene(rozmer);
    Image1->setAccessibleDescription(popisKresby(grid(), rozmer));
    // The searches draw before each run; that is theirs to tell.
    if (Sender)
        oznam_->announce(oznamKresby(grid(), rozmer));
}

void TForm1::VykresliBunku(int x, int y, TBunka cell)
{
    ::VykresliBunku(Image1->canvas(), grid(), x, y, cell);
}

bool TForm1::refuseSearch()
{
    // A click that waited in the same dispatch as a stop signal starts nothing.
    if (exitStatus_ != 0)
        return true;
    if (searchesRunning_ < maxSearches_)
        return false;
    prompter_->beep();
    return true;
}

void TForm1::pripravBeh()
{
    nuluj();
    umiestniNetvora();
    btnKresliClick(nullptr);
    *env_.zastaveny = false;
    *env_.najdeny = false;
    Memo1->clearLines();
}

void TForm1::zacniBeh()
{
    btnVytvor->setEnabled(false);
    btnStoj->show();
}

QString TForm1::behni(void (TForm1::*walk)(int x, int y, int krok, int smer), int sx, int sy)
{
    const int vnorenie = searchesRunning_;
    const int spustene = ++spusteneHladania_;
    popisBehu(*Image1, sx, sy);
    // The walk tells its start in its first delay (HlasBehu): after the focus
    // has moved to the stop button, so that a screen reader says both.
    {
        const MergedAccessibility::Scope merged(*logAccessibility_);
        (this->*walk)(sx, sy, 1, Zaciatok);
    }
    const Vysledok v = vysledok(*env_.najdeny, *env_.zastaveny);
    popisVysledku(*Image1, sx, sy, v, Memo1->count());
    return vetaVysledku(v, poslednyBeh_, Memo1->count(), vnorenie, spusteneHladania_ != spustene);
}

void TForm1::ukonciBeh()
{
    btnVytvor->setEnabled(true);
    btnStoj->hide();
}

void TForm1::btnHladaj1Click(QObject*)
{
    if (refuseSearch())
        return;
    const Running running(searchesRunning_, closeRequest_);
    zacniBeh();
    // The stop button is the one command that works during the run, so Space
    // or Enter stops it; the focus goes there before the search buttons are
    // disabled, which would hand it down the tab chain into "Stĺpec".
    btnStoj->setFocus(Qt::OtherFocusReason);
    // Unlike the numbered search, no search can start inside this one.
    btnHladaj1->setEnabled(false);
    btnHladaj2->setEnabled(false);
    pripravBeh();

    const int sx = SEd_x->value();
    const int sy = SEd_y->value();
    TrailRendering::zaciatok(Image1->canvas(), sx, sy);
    tabulka_->zaciatok(sx, sy);
    const QString vysledokNahlas = behni(&TForm1::Hladaj1, sx, sy);

    // Unlike the numbered search, the message comes before the buttons are restored.
    oznamVysledok(TrailRendering::texts);
    // Unless the user moved it during the run, the focus goes back to the
    // button that started it; hiding the stop button while both search
    // buttons are still disabled would hand it on into "Stĺpec" first.
    const bool focusOnStop = focusWidget() == btnStoj;
    if (focusOnStop)
        btnStoj->clearFocus();
    ukonciBeh();
    btnHladaj1->setEnabled(true);
    btnHladaj2->setEnabled(true);
    if (focusOnStop)
        btnHladaj1->setFocus(Qt::OtherFocusReason);
    oznam_->announceWhenActive(vysledokNahlas);
}

void TForm1::btnHladaj2Click(QObject*)
{
    if (refuseSearch())
        return;
    const Running running(searchesRunning_, closeRequest_);
    zacniBeh();
    pripravBeh();
    const QString vysledokNahlas = behni(&TForm1::Hladaj2, SEd_x->value(), SEd_y->value());
    // Unlike the path search, the buttons are restored before the message.
    ukonciBeh();
    oznamVysledok(NumberedRendering::texts);
    oznam_->announceWhenActive(vysledokNahlas);
}

void TForm1::oznamVysledok(const SearchTexts& texts)
{
    if (const auto text = texts.outcome(vysledok(*env_.najdeny, *env_.zastaveny)))
        prompter_->message(*text);
}

RenderTarget TForm1::cielKreslenia()
{
    return {Image1->canvas(),
            grid(),
            Memo1,
            [this] { krokPauza(); },
            [this] { windowFlush_->flush(); },
            [this] { Image1->repaintNow(); },
            [this](const QString& text) { prompter_->message(text); }};
}

void TForm1::Hladaj1(int x, int y, int krok, int smer)
{
    TrailRendering trail(cielKreslenia());
    hladajNahlas(trail, x, y, krok, smer);
}

void TForm1::Hladaj2(int x, int y, int krok, int smer)
{
    NumberedRendering numbered(cielKreslenia());
    hladajNahlas(numbered, x, y, krok, smer);
}

void TForm1::hladajNahlas(Rendering& rendering, int x, int y, int krok, int smer)
{
    HlasBehu hlas(
        rendering, [this] { return TrackBar1->value(); }, [this](const QString& veta) { oznam_->announce(veta); });
    // The stop button's description reads the innermost running walk.
    struct Bezi {
        std::vector<const HlasBehu*>& hlasy;
        ~Bezi() { hlasy.pop_back(); }
    } bezi{hlasy_};
    hlasy_.push_back(&hlas);
    hladaj(grid(), flags(), hlas, env_.trace, x, y, krok, smer);
    poslednyBeh_ = hlas.stav();
}

void TForm1::btnStojClick(QObject*)
{
    *env_.zastaveny = true;
}

void TForm1::krokPauza()
{
    const int ms = TrackBar1->value();
    if (ms <= 0)
        std::this_thread::yield();  // sleep_for(0) would not give up the time slice
    else
        sleepServingScreenReader(std::chrono::milliseconds(ms));
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (closeRequest_.request())
        event->accept();
    else
        event->ignore();
}
