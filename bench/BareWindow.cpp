// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "BareWindow.h"

#include "toolkit/Fonts.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

namespace {

// Shows a surface unscaled at its top-left corner, painting what is asked.
class SurfaceWidget final : public QWidget {
public:
    // Keeps a reference, so later drawing into the caller's image shows at the next paint without
    // handing it over again; the image must outlast all painting.
    SurfaceWidget(const QImage& surface, QWidget* parent) : QWidget(parent), surface_(surface) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        // Source and target are the same rectangle, so widget pixel (x, y) shows surface pixel (x,
        // y).
        p.drawImage(event->rect(), surface_, event->rect());
    }

private:
    const QImage& surface_;
};

void label(QWidget* parent, const char* text, int left, int top)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->move(left, top);
    // No layout sizes these labels, so each takes the size of its text in the font it has now.
    l->adjustSize();
}

QPushButton* button(QWidget* parent, const char* text, int left, int top, int width, bool enabled)
{
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setGeometry(left, top, width, 25);
    b->setEnabled(enabled);
    return b;
}

// A number box as the window builds one: a line edit with two arrow buttons inside its frame.
void numberBox(QWidget* parent, const char* value, int left, int top, int width)
{
    auto* edit = new QLineEdit(QString::fromUtf8(value), parent);
    edit->setGeometry(left, top, width, 22);
    edit->setTextMargins(0, 0, 14, 0);
    // With a height of 22 this is 10: the arrows take rows 1 to 10 and 11 to 20, leaving one row
    // of frame above and below.
    const int h = edit->height() / 2 - 1;
    int y = 1;
    for (Qt::ArrowType arrow : {Qt::UpArrow, Qt::DownArrow}) {
        auto* b = new QToolButton(edit);
        b->setArrowType(arrow);
        b->setAutoRaise(true);
        b->setGeometry(edit->width() - 15, y, 14, h);
        y += h;
    }
}

}  // namespace

BareWindow::BareWindow() : surface_(651, 641, QImage::Format_RGB32)
{
    setWindowTitle(QStringLiteral("Bludisko - nastavenia"));
    // Set before any child exists, because label() measures its text once, with the font inherited
    // here.
    setFont(designFont());
    setGeometry(444, 121, 883, 683);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // A new QImage of a given size holds uninitialised pixels, so it is filled before anything is
    // drawn.
    surface_.fill(Qt::white);
    {
        // The 5 x 5 maze's grid, so that the surface is not blank.
        QPainter p(&surface_);
        for (int i = 1; i <= 6; ++i) {
            p.drawLine(30, 30 * i, 180, 30 * i);
            p.drawLine(30 * i, 30, 30 * i, 180);
        }
    }

    auto* bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(4, 7, 195, 209);
    label(this, "Pozícia netvora", 17, 55);
    label(this, "Počet stien v bludisku", 17, 100);
    label(this, "Rozmer bludiska", 17, 10);
    image_ = new SurfaceWidget(surface_, this);
    image_->setGeometry(210, 5, 651, 641);
    // The image covers the whole widget, so Qt need not erase the background first.
    image_->setAttribute(Qt::WA_OpaquePaintEvent);
    button(this, "Vytvor bludisko", 22, 136, 154, false);
    button(this, "Vykresli bludisko s netvorom", 22, 178, 154, false);
    numberBox(this, "5", 69, 70, 51);
    numberBox(this, "5", 17, 70, 51);
    auto* count = new QLineEdit(QStringLiteral("0"), this);
    count->setGeometry(132, 105, 39, 21);
    numberBox(this, "5", 17, 30, 36);
    button(this, "Zastav prehľadávanie", 15, 615, 181, true);

    // Children of the panel are placed relative to it: the memo at (69, 234) lies at (74, 454) in
    // the window.
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::NoFrame);
    panel->setGeometry(5, 220, 191, 386);
    label(panel, "Začiatok prehľadávania", 12, 13);
    label(panel, "Riadok", 85, 35);
    label(panel, "Stĺpec", 85, 60);
    label(panel, "Rýchlosť prehľadávania", 7, 168);
    label(panel, "Navigácia", 13, 228);
    button(panel, "Hľadaj len cestu", 21, 101, 152, false);
    button(panel, "Hľadaj a čísluj", 22, 131, 151, false);
    numberBox(panel, "1", 125, 59, 51);
    numberBox(panel, "1", 125, 34, 51);
    memo_ = new QPlainTextEdit(panel);
    memo_->setGeometry(69, 234, 117, 142);
    // A bar that is always there keeps the wrapping width the same as the log grows.
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo_->setTabChangesFocus(true);
    memo_->document()->setUndoRedoEnabled(false);
    auto* slider = new QSlider(Qt::Horizontal, panel);
    slider->setGeometry(2, 185, 189, 31);
    slider->setRange(0, 2000);
    slider->setValue(0);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(100);
}

void BareWindow::appendLine(const QString& line)
{
    QTextDocument* doc = memo_->document();
    QTextCursor c(doc);
    c.movePosition(QTextCursor::End);
    // A block's length counts its separator, so an empty one has length 1 and is filled in place;
    // otherwise the newline starts a new block.
    c.insertText(doc->lastBlock().length() <= 1 ? line : QLatin1Char('\n') + line);
    // Editing through a separate cursor does not scroll the view, and the maximum is read after
    // the insertion has raised it.
    memo_->verticalScrollBar()->setValue(memo_->verticalScrollBar()->maximum());
}

void BareWindow::deleteLastLine()
{
    QTextDocument* doc = memo_->document();
    const QTextBlock last = doc->lastBlock();
    QTextCursor c(doc);
    if (last.previous().isValid()) {
        // The selection starts at the separator before the last block, so no empty line stays
        // behind. For "a\nbc" the block is at 2 with length 3: positions 1 to 4 go, leaving "a".
        c.setPosition(last.position() - 1);
        c.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    } else {
        // A single block has no separator before it; emptying it makes lines() return 0.
        c.select(QTextCursor::Document);
    }
    c.removeSelectedText();
}

void BareWindow::clearLog()
{
    memo_->clear();
}

int BareWindow::lines() const
{
    // An empty document still has one block, so the count alone would give 1.
    return memo_->document()->isEmpty() ? 0 : memo_->document()->blockCount();
}

void BareWindow::line(int x1, int y1, int x2, int y2, bool entry)
{
    QPainter p(&surface_);
    p.setPen(QPen(entry ? Qt::blue : Qt::white, 5));
    p.drawLine(x1, y1, x2, y2);
    // A step left or up gives corners in reverse order, hence normalized(); the margin allows for
    // the pen's width. update() only schedules the paint.
    image_->update(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(-3, -3, 3, 3));
}

void BareWindow::square(int x, int y, bool entry)
{
    // Cell (1, 1) fills pixels 35 to 51 both ways, clear of the grid lines at 30 and 60. Unlike
    // line(), this schedules no paint, so the caller follows it with repaintImage().
    QPainter(&surface_).fillRect(30 * x + 5, 30 * y + 5, 17, 17, entry ? Qt::blue : Qt::white);
}

void BareWindow::repaintImage(const QRect& r)
{
    // repaint() paints before it returns, without waiting for the event loop.
    image_->repaint(r);
}
