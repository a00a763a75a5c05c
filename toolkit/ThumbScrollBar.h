// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QScrollBar>

class QPainter;
class QStyleOptionSlider;

// A scroll bar that, when its range, page step or value changes, repaints
// only where its thumb was and where it is now, and its arrows when the thumb
// reaches or leaves an end (a style may grey an arrow there): the groove
// around the thumb looks the same. A change that may alter more (an empty
// range, a style whose bars fade in) repaints it whole, as Qt's own does.
class ThumbScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ThumbScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Changes made while a Together lives are marked for painting when it
    // ends, by what differs then from what was last painted: a thumb that
    // comes back to an end on the way is not taken for one that left it.
    class Together {
    public:
        explicit Together(ThumbScrollBar& bar);
        ~Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;

    private:
        ThumbScrollBar& bar_;
    };

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Look {
        QRect thumb;
        QRegion arrows;
        bool atMinimum = false;
        bool atMaximum = false;
        bool empty = true;
    };
    Look look() const;
    void markChanges(bool wholly);
    // Draws the bar's part in `region` in bands of rows into bar_ and copies
    // it, unless the bar is not a vertical one at a ratio of 1 or the style
    // drew a pixel there half see-through: then it draws nothing and says so.
    bool drawInBands(const QStyleOptionSlider& option, const QRegion& region, QPainter& painter);

    Look shown_;  // as last painted
    QImage bar_;  // the bar drawn band by band
    bool painted_ = false;
    int together_ = 0;
    bool pending_ = false;       // a change held back by a Together
    bool pendingWhole_ = false;  // one of them needs the whole bar repainted
};
