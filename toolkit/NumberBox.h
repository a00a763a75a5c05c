// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <cstdint>

class QKeyEvent;
class QLineEdit;
class QToolButton;
class Prompter;

// A number box: a text with two limits, a step of 1 and two arrows.
//  1. value() reads the text with the integer conversion; a text that does
//     not convert reads as minValue(). The value read is not held to the limits.
//  2. setValue(v) brings v into the limits (unless min == max): below
//     minValue() gives minValue(), above maxValue() gives maxValue(); then
//     writes its decimal form; no change when the text stays the same.
//  3. Writing a limit changes only the limit.
//  4. The arrows and the Up/Down keys set value() +- 1 under rule 2, with
//     auto-repeat; the wheel and Page Up/Down do not step.
//  5. Leaving the box for another control corrects a value outside the
//     limits; an unconvertible text stays. A click on an arrow takes the focus.
//  6. changed() after every change of the text, typed or set.
//  7. Typing accepts digits, '+', '-', the locale's decimal separator and
//     control keys but Enter; others beep. In an Editor::ArrowsOnly box
//     every printable key and Backspace beep and paste/cut do nothing.
// On the accessibility bus the editor is the box: a spin button with the box's
// name, its value and limits, and arrows named "Zvýšiť" and "Znížiť"; every
// change of the value or of a limit is announced there.
class NumberBox : public QWidget {
    Q_OBJECT
public:
    // Whether the text takes typing (rule 7) or only the arrows and keys of rule 4 change it.
    enum class Editor { Enabled, ArrowsOnly };

    NumberBox(std::int32_t minValue, std::int32_t maxValue, std::int32_t value, Editor editor,
              QWidget* parent = nullptr);

    std::int32_t value() const;
    void setValue(std::int32_t v);
    std::int32_t minValue() const { return min_; }
    std::int32_t maxValue() const { return max_; }
    void setMinValue(std::int32_t v);
    void setMaxValue(std::int32_t v);
    bool editorEnabled() const { return editorEnabled_; }

    QString text() const;
    void setText(const QString& text);  // as typed; no clamping

    void stepUp();
    void stepDown();

    // What an assistive technology sets, under the typing rules: refused with
    // the beep in an arrow-only box. enterValue sets the value as rule 2 does;
    // replaceTyped puts `text` in place of characters [start, end) and also
    // refuses a character that typing would drop. True when done.
    bool enterValue(std::int32_t v);
    bool replaceTyped(int start, int end, const QString& text);

    // Labels that name the box along with others (its label buddy names it
    // alone): the accessibility bus reports the box as labelled by them.
    void addLabel(QWidget* label);
    QList<QWidget*> labels() const;

    QLineEdit* editor() const { return edit_; }
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

    // The arrows' width: the style's for a spin box of this size, narrowed
    // where the widest value of the limits it was laid out with would not
    // show whole beside them (never below MinArrowWidth).
    int arrowWidth() const;
    static constexpr int MinArrowWidth = 8;

    // Where the typing filter's beep goes; the default is the system beep.
    void setPrompter(Prompter* prompter) { prompter_ = prompter; }

signals:
    void changed();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::int32_t bounded(std::int32_t v) const;  // rule 2's limits
    void step(int delta);
    void beep();
    bool filterKey(const QKeyEvent* key);  // true: the key is dropped
    void announceValue();                  // to the accessibility bus
    void layOutArrows();

    std::int32_t min_;
    std::int32_t max_;
    bool editorEnabled_;
    QLineEdit* edit_ = nullptr;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    Prompter* prompter_ = nullptr;
    QList<QPointer<QWidget>> labels_;
};
