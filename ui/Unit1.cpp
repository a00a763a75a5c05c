// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "ui/Unit1.h"

#include "maze/Generator.h"
#include "toolkit/Canvas.h"
#include "toolkit/Fonts.h"
#include "toolkit/Guarded.h"
#include "toolkit/ImageControl.h"
#include "toolkit/IntText.h"
#include "toolkit/MemoLog.h"
#include "toolkit/NumberBox.h"
#include "toolkit/PressOnce.h"
#include "toolkit/StackLimit.h"
#include "toolkit/WindowFlush.h"
#include "ui/NumberedRendering.h"
#include "ui/PopisBludiska.h"
#include "ui/TrailRendering.h"
#include "view/Geometry.h"
#include "view/MazeDrawing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <chrono>
#include <limits>
#include <thread>

TBludisko bludisko;
bool najdeny = false;
bool zastaveny = false;
TForm1* Form1 = nullptr;

namespace {

// The window's designed outer position and size, frame included.
constexpr int OuterLeft = 444;
constexpr int OuterTop = 121;
constexpr int OuterWidth = 883;
constexpr int OuterHeight = 683;

// How deep searches may nest. Each search started inside a running one adds
// its handler, the walk and a dispatch of events to the main thread's stack.
// Measured per nested level on X11 (Xvfb, openbox, xdotool input), numbered
// searches started inside one another by distinct Enter presses / by mouse
// clicks on "Hľadaj a čísluj":
//   release build (g++ -O3, as packaged)      2624 / 4000 bytes
//   RelWithDebInfo build (g++ -O2 -g, tests)   2688 / 4064 bytes
//   ASan + UBSan build (clang -O2 -g)          4512 / 5888 bytes
// A click costs more than a key press: its delivery takes more frames. The
// cap is a quarter of the stack limit, read at start-up, over the worst of
// these, and never below the 100 nested runs that users have relied on; an
// unlimited stack counts as the usual 8 MiB. So at the usual limit 356
// searches may run at once, which take at most 2.1 MB of the 8 MiB.
constexpr std::size_t StackPerSearch = 5888;
constexpr std::size_t AssumedStackLimit = std::size_t{8} << 20;
constexpr int FewestNestedSearches = 100;

// Counts a running search for its lifetime.
class Running {
public:
    explicit Running(int& count) : count_(++count) {}
    ~Running() { --count_; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    int& count_;
};

QLabel* label(QWidget* parent, const QString& text, int left, int top)
{
    auto* l = new QLabel(text, parent);
    l->move(left, top);
    l->adjustSize();
    return l;
}

QPushButton* button(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* b = new QPushButton(text, parent);
    b->setGeometry(left, top, width, height);
    // Enter, like Space, presses the focused button; held, it presses it once.
    b->setAutoDefault(true);
    new PressOnce(b);
    return b;
}

NumberBox* numberBox(QWidget* parent, int min, int max, int value, bool editorEnabled, int left, int top, int width)
{
    auto* box = new NumberBox(min, max, value, editorEnabled, parent);
    box->setGeometry(left, top, width, 22);
    return box;
}

}  // namespace

TForm1::TForm1(TForm1Env env) : env_(std::move(env)), closeRequest_([this] { honourClose(); })
{
    Form1 = this;
    prompter_ = env_.prompter ? env_.prompter : &qtPrompter_;
    qtPrompter_.setCloseRequest(&closeRequest_);
    random_ = env_.random ? env_.random : &ownRandom_;
    windowFlush_ = new WindowFlush(*this);
    maxSearches_ = env_.maxSearches > 0 ? env_.maxSearches
                                        : levelsInQuarterOfStack(mainThreadStackLimit(), StackPerSearch,
                                                                 AssumedStackLimit, FewestNestedSearches);

    buildControls();
    wire();
    FormCreate(this);
}

TForm1::~TForm1()
{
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
    QCoreApplication::quit();
}

void TForm1::buildControls()
{
    setWindowTitle(QStringLiteral("Bludisko - nastavenia"));
    setFont(designFont());
    setGeometry(OuterLeft, OuterTop, OuterWidth, OuterHeight);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    // Created in the designer's order; the bevel first, so it stays behind the controls it frames.
    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(4, 7, 195, 209);
    Label1 = label(this, QStringLiteral("Pozícia netvora"), 17, 55);
    Label2 = label(this, QStringLiteral("Počet stien v bludisku"), 17, 100);
    Label3 = label(this, QStringLiteral("Rozmer bludiska"), 17, 10);
    Image1 = new ImageControl(this);
    Image1->setGeometry(210, 5, 651, 641);
    btnVytvor = button(this, QStringLiteral("Vytvor bludisko"), 22, 136, 154, 25);
    btnKresli = button(this, QStringLiteral("Vykresli bludisko s netvorom"), 22, 178, 154, 25);
    btnKresli->setEnabled(false);
    SEd_netvor_x = numberBox(this, 1, 20, 8, false, 69, 70, 51);
    SEd_netvor_y = numberBox(this, 1, 20, 8, false, 17, 70, 51);
    Edit1 = new QLineEdit(QStringLiteral("50"), this);
    Edit1->setGeometry(132, 105, 39, 21);
    // Any text, however long: Qt would keep only 32767 characters of a paste.
    Edit1->setMaxLength(std::numeric_limits<int>::max());
    SEd_dimension = numberBox(this, 5, 20, 10, false, 17, 30, 36);
    btnStoj = button(this, QStringLiteral("Zastav prehľadávanie"), 15, 615, 181, 25);
    btnStoj->hide();

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::NoFrame);
    Panel1->setGeometry(5, 220, 191, 386);
    Panel1->hide();
    Label4 = label(Panel1, QStringLiteral("Začiatok prehľadávania"), 12, 13);
    Label7 = label(Panel1, QStringLiteral("Riadok"), 85, 35);
    Label8 = label(Panel1, QStringLiteral("Stĺpec"), 85, 60);
    Label6 = label(Panel1, QStringLiteral("Rýchlosť prehľadávania"), 7, 168);
    Label5 = label(Panel1, QStringLiteral("Navigácia"), 13, 228);
    btnHladaj1 = button(Panel1, QStringLiteral("Hľadaj len cestu"), 21, 101, 152, 25);
    btnHladaj2 = button(Panel1, QStringLiteral("Hľadaj a čísluj"), 22, 131, 151, 25);
    SEd_x = numberBox(Panel1, 1, 20, 1, true, 125, 59, 51);
    SEd_y = numberBox(Panel1, 1, 20, 1, true, 125, 34, 51);
    Memo1 = new MemoLog(Panel1);
    Memo1->setGeometry(69, 234, 117, 142);
    TrackBar1 = new QSlider(Qt::Horizontal, Panel1);
    TrackBar1->setGeometry(2, 185, 189, 31);
    TrackBar1->setRange(0, 2000);
    TrackBar1->setValue(200);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(100);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(2);

    for (NumberBox* box : {SEd_netvor_x, SEd_netvor_y, SEd_dimension, SEd_x, SEd_y})
        box->setPrompter(prompter_);

    // Tab order: the window's controls, then the search panel's.
    QWidget* order[] = {btnVytvor,  btnKresli,  SEd_netvor_x, SEd_netvor_y, Edit1, SEd_dimension, btnStoj,
                        btnHladaj1, btnHladaj2, SEd_x,        SEd_y,        Memo1, TrackBar1};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    const std::pair<QWidget*, QString> names[] = {
        {SEd_dimension, Label3->text()},
        {SEd_netvor_y, Label1->text() + QStringLiteral(" – riadok")},
        {SEd_netvor_x, Label1->text() + QStringLiteral(" – stĺpec")},
        {Edit1, Label2->text()},
        {SEd_y, Label4->text() + QStringLiteral(" – ") + Label7->text()},
        {SEd_x, Label4->text() + QStringLiteral(" – ") + Label8->text()},
        {TrackBar1, Label6->text()},
        {Memo1, Label5->text()},
        {Image1, QStringLiteral("Bludisko")},
    };
    for (const auto& [widget, name] : names)
        widget->setAccessibleName(name);
    // A label next to one control names it; a number box's editor is the box
    // for a screen reader. The label over two boxes names both, beside their own names.
    const std::pair<QLabel*, QWidget*> buddies[] = {
        {Label3, SEd_dimension->editor()}, {Label2, Edit1},     {Label7, SEd_y->editor()},
        {Label8, SEd_x->editor()},         {Label6, TrackBar1}, {Label5, Memo1},
    };
    for (const auto& [l, control] : buddies)
        l->setBuddy(control);
    for (NumberBox* box : {SEd_netvor_y, SEd_netvor_x})
        box->addLabel(Label1);
    for (NumberBox* box : {SEd_y, SEd_x})
        box->addLabel(Label4);
}

void TForm1::wire()
{
    auto on = [this](QPushButton* b, void (TForm1::*handler)(QObject*)) {
        connect(b, &QPushButton::clicked, this,
                [this, b, handler] { guarded(*prompter_, [&] { (this->*handler)(b); }); });
    };
    on(btnVytvor, &TForm1::btnVytvorClick);
    on(btnKresli, &TForm1::btnKresliClick);
    on(btnHladaj1, &TForm1::btnHladaj1Click);
    on(btnHladaj2, &TForm1::btnHladaj2Click);
    on(btnStoj, &TForm1::btnStojClick);
    connect(SEd_dimension, &NumberBox::changed, this,
            [this] { guarded(*prompter_, [&] { SEd_dimensionChange(SEd_dimension); }); });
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
}

void TForm1::btnKresliClick(QObject*)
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
    Image1->setAccessibleDescription(popisKresby(grid(), rozmer));
}

void TForm1::VykresliBunku(int x, int y, TBunka cell)
{
    ::VykresliBunku(Image1->canvas(), grid(), x, y, cell);
}

bool TForm1::refuseSearch()
{
    if (searchesRunning_ < maxSearches_)
        return false;
    prompter_->beep();
    return true;
}

void TForm1::btnHladaj1Click(QObject*)
{
    if (refuseSearch())
        return;
    const Running running(searchesRunning_);
    const CloseRequest::Busy busy(closeRequest_);
    btnVytvor->setEnabled(false);
    btnStoj->show();
    // The stop button is the one command that works during the run, so Space
    // or Enter stops it; the focus goes there before the search buttons are
    // disabled, which would hand it down the tab chain into "Stĺpec".
    btnStoj->setFocus(Qt::OtherFocusReason);
    btnHladaj1->setEnabled(false);
    btnHladaj2->setEnabled(false);
    nuluj();
    umiestniNetvora();
    btnKresliClick(nullptr);
    *env_.zastaveny = false;
    *env_.najdeny = false;
    Memo1->clearLines();

    const int sx = SEd_x->value();
    const int sy = SEd_y->value();
    Canvas& canvas = Image1->canvas();
    canvas.setPenColor(Qt::black);
    canvas.setBrushColor(Qt::black);
    canvas.ellipse(geometria::lavy(sx) + 2, geometria::horny(sy) + 2, geometria::lavy(sx) + 26,
                   geometria::horny(sy) + 26);
    canvas.setBrushColor(Qt::white);
    canvas.moveTo(geometria::stredX(sx), geometria::stredY(sy));
    canvas.setPenWidth(5);
    popisBehu(*Image1, sx, sy);
    Hladaj1(sx, sy, 1, Zaciatok);
    popisVysledku(*Image1, sx, sy, vysledok(*env_.najdeny, *env_.zastaveny), Memo1->count());

    oznamVysledok(TrailRendering::texts);
    // Unless the user moved it during the run, the focus goes back to the
    // button that started it; hiding the stop button while both search
    // buttons are still disabled would hand it on into "Stĺpec" first.
    const bool focusOnStop = focusWidget() == btnStoj;
    if (focusOnStop)
        btnStoj->clearFocus();
    btnVytvor->setEnabled(true);
    btnStoj->hide();
    btnHladaj1->setEnabled(true);
    btnHladaj2->setEnabled(true);
    if (focusOnStop)
        btnHladaj1->setFocus(Qt::OtherFocusReason);
}

void TForm1::btnHladaj2Click(QObject*)
{
    if (refuseSearch())
        return;
    const Running running(searchesRunning_);
    const CloseRequest::Busy busy(closeRequest_);
    btnVytvor->setEnabled(false);
    btnStoj->show();
    nuluj();
    umiestniNetvora();
    btnKresliClick(nullptr);
    *env_.zastaveny = false;
    *env_.najdeny = false;
    Memo1->clearLines();
    const int sx = SEd_x->value();
    const int sy = SEd_y->value();
    popisBehu(*Image1, sx, sy);
    Hladaj2(SEd_x->value(), SEd_y->value(), 1, Zaciatok);
    popisVysledku(*Image1, sx, sy, vysledok(*env_.najdeny, *env_.zastaveny), Memo1->count());
    btnVytvor->setEnabled(true);
    btnStoj->hide();
    oznamVysledok(NumberedRendering::texts);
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
            *Memo1,
            [this] { krokPauza(); },
            [this] { windowFlush_->flush(); },
            [this] { Image1->repaintNow(); },
            [this](const QString& text) { prompter_->message(text); }};
}

void TForm1::Hladaj1(int x, int y, int krok, int smer)
{
    TrailRendering trail(cielKreslenia());
    hladaj(grid(), flags(), trail, x, y, krok, smer);
}

void TForm1::Hladaj2(int x, int y, int krok, int smer)
{
    NumberedRendering numbered(cielKreslenia());
    hladaj(grid(), flags(), numbered, x, y, krok, smer);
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
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool TForm1::event(QEvent* event)
{
    // The window manager's frame is known only some time after the window is
    // mapped; then the client is shrunk so that the outer size is the designed one.
    if (event->type() == QEvent::Show && !outerSizeFitted_) {
        auto* poll = new QTimer(this);
        int tries = 0;
        connect(poll, &QTimer::timeout, this, [this, poll, tries]() mutable {
            if (fitOuterSize() || ++tries >= 40)
                poll->deleteLater();
        });
        poll->start(25);
    }
    return QWidget::event(event);
}

bool TForm1::fitOuterSize()
{
    if (outerSizeFitted_)
        return true;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.width() <= 0 && frame.height() <= 0)
        return false;
    outerSizeFitted_ = true;
    resize(OuterWidth - frame.width(), OuterHeight - frame.height());
    move(OuterLeft, OuterTop);
    return true;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (closeRequest_.request())
        event->accept();
    else
        event->ignore();
}
