// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/Prompter.h"

#include "toolkit/CloseRequest.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

namespace {

constexpr int MinimumBoxWidth = 200;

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

// A message box whose frame is centred on the primary screen. Qt places a box
// before its final size is known, so the box places itself once it has that
// size, as it is shown and before it reaches the screen.
class CentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QMargins m = frameMargins(*this);
        QRect outer(QPoint(), size().grownBy(m));
        outer.moveCenter(screen->geometry().center());
        // The client's geometry, as move() would take the frame to be the one known so far.
        setGeometry(outer.marginsRemoved(m));
    }
};

void showBox(QMessageBox::Icon icon, const QString& text, const CloseRequest* closeRequest)
{
    if (closeRequest && closeRequest->requested())
        return;
    CentredBox box(icon, programTitle(), text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // The text may quote what the user typed; it is shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Wide enough for the window manager to show the caption beside a one-word text like "Mám".
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(MinimumBoxWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, grid->columnCount());
    box.exec();
}

}  // namespace

void QtPrompter::message(const QString& text)
{
    showBox(QMessageBox::Information, text, closeRequest_);
}

void QtPrompter::error(const QString& text)
{
    showBox(QMessageBox::Critical, text, closeRequest_);
}

void QtPrompter::beep()
{
    QApplication::beep();
}

QString programTitleFrom(const QString& executablePath)
{
    const QString name = QFileInfo(executablePath).completeBaseName();
    if (name.isEmpty())
        return {};
    return name.left(1) + name.mid(1).toLower();
}

QString programTitle()
{
    return programTitleFrom(QCoreApplication::applicationFilePath());
}
