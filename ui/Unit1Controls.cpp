// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The window's controls as the designer placed them: their creation, settings,
// tab order, names and wiring, and the outer size fitted to the window
// manager's frame, placed on the screen (WindowPlace). The handlers are in Unit1.cpp.

#include "cli/WindowDefaults.h"
#include "ui/ObrazokMenu.h"
#include "ui/PopisLogu.h"
#include "ui/ScreenScale.h"
#include "ui/TabulkaBludiska.h"
#include "ui/Unit1.h"
#include "ui/WindowPlace.h"
#include "view/MazeDrawing.h"

#include "toolkit/Announcer.h"

#include "toolkit/Fonts.h"
#include "toolkit/Guarded.h"
#include "toolkit/ImageControl.h"
#include "toolkit/LiveDescription.h"
#include "toolkit/MemoLog.h"
#include "toolkit/NumberBox.h"
#include "toolkit/PressOnce.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>

namespace {

QLabel* label(QWidget* parent, const QString& text, int left, int top)
{
    auto* l = new QLabel(text, parent);
    l->move(left, top);
    l->adjustSize();
    return l;
}

void takeFocusOnPress(QPushButton* b)
{
    QWidget* left = b->window()->focusWidget();
    if (left == b)
        return;
    b->setFocus(Qt::OtherFocusReason);
    // In a window that is not active Qt moves its focus without telling the
    // control that loses it, which would keep its text uncorrected.
    if (left && !b->isActiveWindow()) {
        QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(left, &out);
    }
}

QPushButton* button(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* b = new QPushButton(text, parent);
    b->setGeometry(left, top, width, height);
    // Enter, like Space, presses the focused button; held, it presses it once.
    b->setAutoDefault(true);
    new PressOnce(b);
    // Every press takes the focus to the button before its command reads the
    // boxes, so a typed number outside the limits is corrected first. A mouse
    // press or a key has it there already; a screen reader's press (Qt's
    // accessible press is animateClick) and click() move no focus of their own.
    QObject::connect(b, &QAbstractButton::pressed, b, [b] { takeFocusOnPress(b); });
    return b;
}

// A number box as the designer set it: its limits and first value, whether
// it takes typing, and its place; every box is 22 pixels high.
struct BoxDesign {
    int min;
    int max;
    int value;
    NumberBox::Editor editor;
    int left;
    int top;
    int width;
};

NumberBox* numberBox(QWidget* parent, const BoxDesign& d)
{
    auto* box = new NumberBox(d.min, d.max, d.value, d.editor, parent);
    box->setGeometry(d.left, d.top, d.width, 22);
    return box;
}

constexpr auto Typed = NumberBox::Editor::Enabled;
constexpr auto ArrowsOnly = NumberBox::Editor::ArrowsOnly;

}  // namespace

void TForm1::buildControls()
{
    setWindowTitle(QStringLiteral("Bludisko - nastavenia"));
    setFont(designFont());
    // Until the window manager's frame is known, the client stands for the whole window.
    const QRect area = screen() ? screen()->availableGeometry() : QRect(DesignedOuterPlace, DesignedOuterSize);
    const double scale = screen() ? screen()->devicePixelRatio() : 1;
    setGeometry(QRect(windowPlace(area, DesignedOuterSize, scale), DesignedOuterSize));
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
    tabulka_ = std::make_unique<TabulkaBludiska>(grid());
    Image1->setAccessibleGrid(tabulka_.get());
    Image1->setPixelGrid(mriezkaBuniek(), mriezkaBuniek());
    btnVytvor = button(this, QStringLiteral("Vytvor bludisko"), 22, 136, 154, 25);
    btnKresli = button(this, QStringLiteral("Vykresli bludisko s netvorom"), 22, 178, 154, 25);
    btnKresli->setEnabled(false);
    constexpr int Max = defaults::MaxSize;
    SEd_netvor_x = numberBox(this, {.min = 1,
                                    .max = Max,
                                    .value = defaults::Monster.stlpec,
                                    .editor = ArrowsOnly,
                                    .left = 69,
                                    .top = 70,
                                    .width = 51});
    SEd_netvor_y = numberBox(this, {.min = 1,
                                    .max = Max,
                                    .value = defaults::Monster.riadok,
                                    .editor = ArrowsOnly,
                                    .left = 17,
                                    .top = 70,
                                    .width = 51});
    Edit1 = new QLineEdit(QString::fromLatin1(defaults::Walls.data(), defaults::Walls.size()), this);
    Edit1->setGeometry(132, 105, 39, 21);
    // Any text, however long: Qt would keep only 32767 characters of a paste.
    Edit1->setMaxLength(std::numeric_limits<int>::max());
    SEd_dimension = numberBox(this, {.min = defaults::MinSize,
                                     .max = Max,
                                     .value = defaults::Size,
                                     .editor = ArrowsOnly,
                                     .left = 17,
                                     .top = 30,
                                     .width = 36});
    btnStoj = button(this, QStringLiteral("Zastav prehľadávanie"), 15, 615, 181, 25);
    btnStoj->hide();
    // Asked for when read, never sent at each step: a fast run would flood the bus.
    LiveDescription::attach(btnStoj, [this] { return hlasy_.empty() ? QString() : hlasy_.back()->popis(); });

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
    SEd_x = numberBox(
        Panel1,
        {.min = 1, .max = Max, .value = defaults::Start.stlpec, .editor = Typed, .left = 125, .top = 59, .width = 51});
    SEd_y = numberBox(
        Panel1,
        {.min = 1, .max = Max, .value = defaults::Start.riadok, .editor = Typed, .left = 125, .top = 34, .width = 51});
    Memo1 = new MemoLog(Panel1);
    Memo1->setGeometry(69, 234, 117, 142);
    TrackBar1 = new QSlider(Qt::Horizontal, Panel1);
    TrackBar1->setGeometry(2, 185, 189, 31);
    TrackBar1->setRange(0, defaults::MaxSpeed);
    TrackBar1->setValue(defaults::Speed);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(100);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(2);

    for (NumberBox* box : {SEd_netvor_x, SEd_netvor_y, SEd_dimension, SEd_x, SEd_y})
        box->setPrompter(prompter_);

    oznam_ = new Announcer(this);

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
    // The slider's value is a delay: Qt gives it no text of its own, and a
    // screen reader reads the description right after the value.
    TrackBar1->setAccessibleDescription(QStringLiteral("oneskorenie po každom kroku v milisekundách"));
    // A label next to one control names it. The number boxes are named by
    // their names alone, which hold their labels' words: a screen reader's
    // where-am-I on a spin button says its label relation and its name both,
    // so a label relation too would have it say the label twice.
    const std::pair<QLabel*, QWidget*> buddies[] = {
        {Label2, Edit1},
        {Label6, TrackBar1},
        {Label5, Memo1},
    };
    for (const auto& [l, control] : buddies)
        l->setBuddy(control);
    Memo1->setLineDescription(
        [this](const QStringList& lines, int index) { return popisRiadkuLogu(grid(), lines, index); });
}

void TForm1::wire()
{
    auto on = [this](QPushButton* b, void (TForm1::*handler)(QObject*)) {
        // The boxes a command shows are about it: a screen reader hears its name as their title.
        connect(b, &QPushButton::clicked, this, [this, b, handler] {
            const Prompter::About about(*prompter_, b->text());
            guarded(*prompter_, [&] { (this->*handler)(b); });
        });
    };
    on(btnVytvor, &TForm1::btnVytvorClick);
    on(btnKresli, &TForm1::btnKresliClick);
    on(btnHladaj1, &TForm1::btnHladaj1Click);
    on(btnHladaj2, &TForm1::btnHladaj2Click);
    on(btnStoj, &TForm1::btnStojClick);
    connect(SEd_dimension, &NumberBox::changed, this,
            [this] { guarded(*prompter_, [&] { SEd_dimensionChange(SEd_dimension); }); });
    pripojMenuObrazka(*this);
}

bool TForm1::event(QEvent* event)
{
    // The window manager's frame is known only some time after the window is
    // mapped; then the client is shrunk so that the outer size is the designed
    // one, and the frame placed inside the screen's available area.
    if (event->type() == QEvent::Show && !outerSizeFitted_) {
        auto* poll = new QTimer(this);
        int tries = 0;
        connect(poll, &QTimer::timeout, this, [this, poll, tries]() mutable {
            if (fitOuterSize() || ++tries >= 200)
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
    // Qt may keep a frame it read before the window manager had set one:
    // on X11 the window manager's own word counts.
    const QRect outer = frameGeometry();
    const QMargins qtFrame(geometry().left() - outer.left(), geometry().top() - outer.top(),
                           outer.right() - geometry().right(), outer.bottom() - geometry().bottom());
    const QMargins frame = frameExtents(*this).value_or(qtFrame);
    if (frame.left() + frame.right() <= 0 && frame.top() + frame.bottom() <= 0)
        return false;
    outerSizeFitted_ = true;
    const QScreen* on = screen();
    const QPoint place =
        on ? windowPlace(on->availableGeometry(), DesignedOuterSize, on->devicePixelRatio()) : DesignedOuterPlace;
    // The client's own rectangle, so that the frame lands on the place whatever Qt thinks of the frame.
    setGeometry(QRect(place + QPoint(frame.left(), frame.top()),
                      DesignedOuterSize - QSize(frame.left() + frame.right(), frame.top() + frame.bottom())));
    return true;
}
