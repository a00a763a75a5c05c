// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QScrollBar>

#include <vector>

class QStyle;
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
    // The whole bar as `option` draws it, in bands of rows, or null when the
    // bar is not a vertical one at a ratio of 1, is no taller than one band,
    // its style takes style sheets, or it drew a pixel half see-through. Kept
    // for the last few looks: a log that grows and shrinks by a line shows the
    // same few bars again.
    const QImage* drawnBar(const QStyleOptionSlider& option);

    // What the style draws a bar from.
    struct Drawn {
        QRect rect;
        int state = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        qint64 palette = 0;
        QFont font;
        int minimum = 0;
        int maximum = 0;
        int position = 0;
        int value = 0;
        int pageStep = 0;
        int singleStep = 0;
        bool upsideDown = false;
        QImage image;  // null: the bar cannot be copied
        bool drawsAs(const QStyleOptionSlider& option, const QFont& font) const;
    };
    // The bar in `option`'s look, drawn band by band; its image null when it cannot be copied.
    Drawn drawAnew(const QStyleOptionSlider& option) const;

    Look shown_;                       // as last painted
    std::vector<Drawn> drawn_;         // most recent first
    const QStyle* drawnBy_ = nullptr;  // the style the kept looks were drawn by
    bool painted_ = false;
    int together_ = 0;
    bool pending_ = false;       // a change held back by a Together
    bool pendingWhole_ = false;  // one of them needs the whole bar repainted
};
