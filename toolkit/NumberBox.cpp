#include "toolkit/NumberBox.h"

#include "toolkit/IntText.h"
#include "toolkit/Prompter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int ArrowWidth = 15;

bool isPrintable(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

bool acceptedWhileTyping(const QString& text)
{
    const QString separator = QLocale().decimalPoint();
    for (const QChar c : text) {
        const bool ok = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') ||
                        c == QLatin1Char('-') || separator.contains(c);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

NumberBox::NumberBox(std::int32_t minValue, std::int32_t maxValue, std::int32_t value, bool editorEnabled,
                     QWidget* parent)
    : QWidget(parent), min_(minValue), max_(maxValue), editorEnabled_(editorEnabled)
{
    edit_ = new QLineEdit(QString::number(value), this);
    edit_->setReadOnly(!editorEnabled);
    edit_->installEventFilter(this);
    setFocusProxy(edit_);
    setFocusPolicy(edit_->focusPolicy());

    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->installEventFilter(this);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, &NumberBox::stepUp);
    connect(down_, &QToolButton::clicked, this, &NumberBox::stepDown);
    connect(edit_, &QLineEdit::textChanged, this, &NumberBox::changed);
    installEventFilter(this);
}

std::int32_t NumberBox::value() const
{
    return tryStrToInt(edit_->text().toStdString()).value_or(min_);
}

void NumberBox::setValue(std::int32_t v)
{
    if (min_ != max_)
        v = std::clamp(v, std::min(min_, max_), max_ < min_ ? min_ : max_);
    setText(QString::number(v));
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

bool NumberBox::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Wheel:
        // Only the arrows and the Up/Down keys step.
        return true;
    case QEvent::FocusOut:
        if (watched == edit_) {
            const std::int32_t v = value();
            const std::int32_t lo = std::min(min_, max_);
            const std::int32_t hi = std::max(min_, max_);
            if (min_ != max_ && (v < lo || v > hi))
                setValue(v);
        }
        break;
    case QEvent::KeyPress:
        if (watched == edit_) {
            auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
            case Qt::Key_Up:
                stepUp();
                return true;
            case Qt::Key_Down:
                stepDown();
                return true;
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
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
                break;
            default:
                break;
            }
            const QString typed = key->text();
            if (isPrintable(typed) && !(key->modifiers() & Qt::ControlModifier) &&
                (!editorEnabled_ || !acceptedWhileTyping(typed))) {
                beep();
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void NumberBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    edit_->setGeometry(0, 0, w - ArrowWidth, h);
    up_->setGeometry(w - ArrowWidth, 0, ArrowWidth, h / 2);
    down_->setGeometry(w - ArrowWidth, h / 2, ArrowWidth, h - h / 2);
}
