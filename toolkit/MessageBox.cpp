// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/MessageBox.h"

#include "toolkit/AccessibleFactory.h"
#include "toolkit/KeyRepeats.h"
#include "toolkit/Prompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QStyleHints>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int MinimumBoxWidth = 200;
// Up to this width QMessageBox keeps its label unwrapped; it is half the
// screen on a small one.
constexpr int UnwrappedBoxWidth = 500;
constexpr int MostShownLines = 12;
// Title bar, margins and the button row, with room to spare.
constexpr int BoxChrome = 160;

// The frame that the window manager puts around a box: known for the box's
// own window on some platforms, elsewhere only once it is on the screen; the
// active window's frame, from the same window manager, stands in for it then.
QMargins frameMargins(const QWidget& box)
{
    if (const QWindow* window = box.windowHandle(); window && !window->frameMargins().isNull())
        return window->frameMargins();
    if (const QWidget* active = QApplication::activeWindow()) {
        const QRect outer = active->frameGeometry();
        const QRect inner = active->geometry();
        return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                outer.bottom() - inner.bottom()};
    }
    return {};
}

// The screen a box belongs on: its parent window's, else the primary one.
const QScreen* screenOf(const QWidget& box)
{
    if (const QWidget* parent = box.parentWidget())
        if (const QScreen* screen = parent->screen())
            return screen;
    return QGuiApplication::primaryScreen();
}

QRect availableArea(const QWidget& box)
{
    const QScreen* screen = screenOf(box);
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

QString menuText(const char* text, QKeySequence::StandardKey key)
{
    // Qt's own texts for a label's menu, which Qt's translations carry.
    QString s = QCoreApplication::translate("QWidgetTextControl", text);
    if (QGuiApplication::styleHints()->showShortcutsInContextMenus())
        s += QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
    return s;
}

}  // namespace

MessageBox::MessageBox(Icon icon, const QString& text, QWidget* parent)
    : QMessageBox(icon, programTitle(), QString(), QMessageBox::Ok, parent), message_(text)
{
    ensureAccessibleFactory();
    setWindowModality(Qt::ApplicationModal);
    // The text may quote what the user typed; it is shown as it is, never as markup.
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Wide enough for the window manager to show the caption beside a one-word text like "Mám".
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addItem(new QSpacerItem(MinimumBoxWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, grid->columnCount());
    // The button's text alone, whatever icon the style would give it.
    if (QAbstractButton* ok = button(QMessageBox::Ok))
        ok->setIcon(QIcon());

    label_ = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    shown_ = std::make_unique<ShownText>(text, label_ ? label_->font() : font(), lineWidth(*this), maxLines(*this));
    setText(shown_->shown());
    if (label_)
        label_->setAccessibleName(message_);
    // The text labels the OK button, so a screen reader says it once, with
    // the focused button, and again on its where-am-I there. Qt made the
    // interfaces of both while QMessageBox built them, not knowing the box.
    renewAccessibleInterface(button(QMessageBox::Ok));
    renewAccessibleInterface(label_);

    selectionChanged_.setSingleShot(true);
    selectionChanged_.setInterval(0);
    connect(&selectionChanged_, &QTimer::timeout, this, [this] {
        if (label_ && label_->hasSelectedText())
            copy(QClipboard::Selection);
    });

    KeyRepeats::watch();
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

MessageBox::~MessageBox() = default;

int MessageBox::lineWidth(const QMessageBox& box)
{
    int reserved = 0;
    if (const QLayout* grid = box.layout()) {
        const QMargins m = grid->contentsMargins();
        reserved += m.left() + m.right();
    }
    if (box.icon() != QMessageBox::NoIcon)
        if (const auto* iconLabel = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
            reserved +=
                iconLabel->sizeHint().width() + 2 * box.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    // Beyond this QMessageBox would wrap the label again, at its own width.
    const int unwrapped = std::min(availableArea(box).width() / 2, UnwrappedBoxWidth);
    return std::max(unwrapped - reserved - 16, MinimumBoxWidth / 2);
}

int MessageBox::maxLines(const QMessageBox& box)
{
    const QLabel* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const int spacing = QFontMetrics(label ? label->font() : box.font()).lineSpacing();
    return std::clamp((availableArea(box).height() - BoxChrome) / std::max(spacing, 1), ShownText::FewestLines,
                      MostShownLines);
}

QString MessageBox::selectedMessage() const
{
    if (!label_ || !label_->hasSelectedText())
        return message_;
    const qsizetype from = label_->selectionStart();
    return shown_->original(from, from + label_->selectedText().size());
}

void MessageBox::copy(QClipboard::Mode mode)
{
    QGuiApplication::clipboard()->setText(selectedMessage(), mode);
}

void MessageBox::selectAll()
{
    if (label_)
        label_->setSelection(0, static_cast<int>(shown_->shown().size()));
}

void MessageBox::showMenu(const QPoint& at)
{
    QMenu menu(this);
    QAction* copyAction = menu.addAction(menuText("&Copy", QKeySequence::Copy));
    copyAction->setEnabled(label_ && label_->hasSelectedText());
    connect(copyAction, &QAction::triggered, this, [this] { copy(QClipboard::Clipboard); });
    menu.addSeparator();
    connect(menu.addAction(menuText("Select All", QKeySequence::SelectAll)), &QAction::triggered, this,
            [this] { selectAll(); });
    menu.exec(at);
}

void MessageBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    const QScreen* screen = screenOf(*this);
    if (!screen)
        return;
    // Qt places a box before its final size is known, so the box places
    // itself once it has that size, as it is shown and before it reaches the screen.
    const QMargins m = frameMargins(*this);
    QRect outer(QPoint(), size().grownBy(m));
    outer.moveCenter(screen->geometry().center());
    const QRect area = availableArea(*this);
    outer.moveLeft(std::clamp(outer.left(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
    outer.moveTop(std::clamp(outer.top(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    // The client's geometry, as move() would take the frame to be the one known so far.
    setGeometry(outer.marginsRemoved(m));
}

void MessageBox::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Copy) {
        copy(QClipboard::Clipboard);
        return;
    }
    if (event == QKeySequence::SelectAll) {
        selectAll();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

bool MessageBox::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (!KeyRepeats::isRepeat(*key)) {
            if (type == QEvent::KeyPress)
                pressedHere_.insert(key->key());
        } else if (!pressedHere_.contains(key->key())) {
            // Held since before the box opened: a held Enter must not close
            // the box before it can be read.
            return true;
        }
    }
    if (watched != label_)
        return QMessageBox::eventFilter(watched, event);

    // The label would copy what it shows; the box copies what that stands for.
    if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event) == QKeySequence::Copy) {
        copy(QClipboard::Clipboard);
        return true;
    }
    if (type == QEvent::ContextMenu) {
        showMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    // A selection also goes to the X11 primary selection, after the label has put its shown text there.
    if ((type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease) &&
        QGuiApplication::clipboard()->supportsSelection())
        selectionChanged_.start();
    return QMessageBox::eventFilter(watched, event);
}
