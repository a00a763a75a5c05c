#include "toolkit/Prompter.h"

#include "toolkit/CloseRequest.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

namespace {

void showBox(QMessageBox::Icon icon, const QString& text, const CloseRequest* closeRequest)
{
    if (closeRequest && closeRequest->requested())
        return;
    QMessageBox box(icon, programTitle(), text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Qt places a box before its final size is known; centre it ourselves.
    box.adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        box.move(screen->geometry().center() - box.rect().center());
    box.exec();
}

} // namespace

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
        return name;
    return name.left(1) + name.mid(1).toLower();
}

QString programTitle()
{
    return programTitleFrom(QCoreApplication::applicationFilePath());
}
