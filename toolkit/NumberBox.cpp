// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/NumberBox.h"

#include "toolkit/AccessibleFactory.h"
#include "toolkit/IntText.h"
#include "toolkit/Prompter.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QToolButton>

#include <algorithm>

namespace {

bool isPrintable(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

bool acceptedWhileTyping(const QString& text)
{
    const QString separator = QLocale().decimalPoint();
    return std::all_of(text.begin(), text.end(), [&](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || separator.contains(c);
    });
}

// Ctrl with a letter is a shortcut (paste, undo...); Ctrl+Alt is AltGr on
// some systems and types a character.
bool isShortcut(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers m = key->modifiers();
    return (m & Qt::ControlModifier) && !(m & Qt::AltModifier);
}

}  // namespace

NumberBox::NumberBox(std::int32_t minValue, std::int32_t maxValue, std::int32_t value, Editor editor, QWidget* parent)
    : QWidget(parent), min_(minValue), max_(maxValue), editorEnabled_(editor == Editor::Enabled)
{
    ensureAccessibleFactory();
    // The text is in place before changed() is connected: building the box reports no change.
    edit_ = new QLineEdit(QString::number(value), this);
    edit_->setReadOnly(!editorEnabled_);
    edit_->installEventFilter(this);
    setFocusProxy(edit_);
    setFocusPolicy(edit_->focusPolicy());

    // The arrows sit inside the edit's frame, stacked at its right edge.
    up_ = new QToolButton(edit_);
    down_ = new QToolButton(edit_);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::ArrowCursor);
        // As a click on any control does, a click on an arrow takes the focus to the box.
        connect(b, &QToolButton::pressed, this, [this] {
            if (!edit_->hasFocus())
                edit_->setFocus(Qt::MouseFocusReason);
        });
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setAccessibleName(QStringLiteral("Zvýšiť"));
    down_->setAccessibleName(QStringLiteral("Znížiť"));
    // Received by the editor, which is the box on the accessibility bus: the
    // bus then names the spin button as what the arrows control.
    connect(up_, &QToolButton::clicked, edit_, [this] { stepUp(); });
    connect(down_, &QToolButton::clicked, edit_, [this] { stepDown(); });
    connect(edit_, &QLineEdit::textChanged, this, &NumberBox::changed);
    connect(edit_, &QLineEdit::textChanged, this, &NumberBox::announceValue);
    adoptNumberBoxParent(parent);
}

std::int32_t NumberBox::value() const
{
    return tryStrToInt(edit_->text().toStdString()).value_or(min_);
}

std::int32_t NumberBox::bounded(std::int32_t v) const
{
    // Tested in this order, so that limits the wrong way round still give
    // one of them and never an undefined clamp.
    if (min_ == max_)
        return v;
    if (v < min_)
        return min_;
    if (v > max_)
        return max_;
    return v;
}

void NumberBox::setValue(std::int32_t v)
{
    setText(QString::number(bounded(v)));
}

void NumberBox::setMinValue(std::int32_t v)
{
    if (v == min_)
        return;
    min_ = v;
    announceValue();
}

void NumberBox::setMaxValue(std::int32_t v)
{
    if (v == max_)
        return;
    max_ = v;
    announceValue();
}

// The bus has no event of its own for a limit: a client reads the value and
// both limits again on a value change.
void NumberBox::announceValue()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(edit_, value());
    QAccessible::updateAccessibility(&event);
}

bool NumberBox::enterValue(std::int32_t v)
{
    if (!editorEnabled_) {
        beep();
        return false;
    }
    setValue(v);
    return true;
}

bool NumberBox::replaceTyped(int start, int end, const QString& text)
{
    if (!editorEnabled_ || !acceptedWhileTyping(text)) {
        beep();
        return false;
    }
    const int length = static_cast<int>(edit_->text().size());
    start = std::clamp(start, 0, length);
    end = std::clamp(end, start, length);
    edit_->setCursorPosition(start);
    if (end > start)
        edit_->setSelection(start, end - start);
    edit_->insert(text);
    return true;
}

void NumberBox::addLabel(QWidget* label)
{
    if (label && !labels_.contains(label))
        labels_.append(label);
}

QList<QWidget*> NumberBox::labels() const
{
    QList<QWidget*> live;
    for (const QPointer<QWidget>& label : labels_)
        if (label)
            live.append(label);
    return live;
}

QString NumberBox::text() const
{
    return edit_->text();
}

void NumberBox::setText(const QString& text)
{
    if (text != edit_->text())
        edit_->setText(text);
}

void NumberBox::stepUp()
{
    step(1);
}

void NumberBox::stepDown()
{
    step(-1);
}

void NumberBox::step(int delta)
{
    // Widened, so that a step past the 32-bit range stops at its end.
    const std::int64_t next = std::int64_t{value()} + delta;
    setValue(static_cast<std::int32_t>(std::clamp<std::int64_t>(next, INT32_MIN, INT32_MAX)));
}

void NumberBox::beep()
{
    if (prompter_)
        prompter_->beep();
    else
        QApplication::beep();
}

// Only the arrows and the Up/Down keys step: a line edit has no wheel or
// page-key stepping of its own to switch off.
bool NumberBox::filterKey(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Up:
        stepUp();
        return true;
    case Qt::Key_Down:
        stepDown();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        beep();
        return true;
    case Qt::Key_Backspace:
        if (!editorEnabled_) {
            beep();
            return true;
        }
        return false;
    default:
        break;
    }
    if (isPrintable(key->text()) && !isShortcut(key) && !(editorEnabled_ && acceptedWhileTyping(key->text()))) {
        beep();
        return true;
    }
    return false;
}

bool NumberBox::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange)
        adoptNumberBoxParent(parentWidget());
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        layOutArrows();
    return QWidget::event(event);
}

// Watches the editor alone.
bool NumberBox::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusOut: {
        // A context menu or another window taking over is no move to another control.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            const std::int32_t v = value();
            if (bounded(v) != v)
                setValue(v);
        }
        break;
    }
    case QEvent::KeyPress:
        if (filterKey(static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::InputMethod: {
        // Composed characters arrive here rather than as key presses.
        auto* input = static_cast<QInputMethodEvent*>(event);
        if (!input->commitString().isEmpty() && !acceptedWhileTyping(input->commitString())) {
            beep();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

int NumberBox::arrowWidth() const
{
    // The style's own spin box arrows for a box of this size (14 pixels under Fusion)...
    QStyleOptionSpinBox option;
    option.initFrom(this);
    option.rect = rect();
    option.frame = true;
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxEditField;
    const int fromStyle = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, this).width();
    // ...but never so wide that the widest value of the limits is cut off.
    const QFontMetrics metrics = edit_->fontMetrics();
    const int value =
        std::max(metrics.horizontalAdvance(QString::number(min_)), metrics.horizontalAdvance(QString::number(max_)));
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit_);
    constexpr int LineEditMargin = 2;  // QLineEdit's own space on each side of its text
    const int room = width() - 2 * frame - 2 * LineEditMargin - value;
    return std::clamp(fromStyle, MinArrowWidth, std::max(room, MinArrowWidth));
}

void NumberBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOutArrows();
}

void NumberBox::layOutArrows()
{
    edit_->setGeometry(rect());
    const int arrows = arrowWidth();
    edit_->setTextMargins(0, 0, arrows, 0);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit_);
    const int inner = height() - 2 * frame;
    const int left = width() - frame - arrows;
    up_->setGeometry(left, frame, arrows, inner / 2);
    down_->setGeometry(left, frame + inner / 2, arrows, inner - inner / 2);
}
