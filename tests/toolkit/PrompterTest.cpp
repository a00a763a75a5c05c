// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/CloseRequest.h"
#include "toolkit/Prompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(ProgramTitle, FileNameWithoutFolderAndExtensionFirstCharacterKept)
{
    struct Case {
        const char* path;
        const char* title;
    };
    const Case cases[] = {
        {"/usr/bin/bludisko", "bludisko"},
        {"/x/Bludisko.exe", "Bludisko"},
        {"/x/MAZE", "Maze"},
        {"/x/my.Maze.exe", "my.maze"},
        {"/x/ČIERNY", "Čierny"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(programTitleFrom(QString::fromUtf8(c.path)), QString::fromUtf8(c.title)) << c.path;
}

// Runs inspect on the next modal box once it is open, then presses its OK
// button; whatever else comes up modal is closed, so that a fault cannot hang the test.
class NextBox {
public:
    explicit NextBox(std::function<void(QMessageBox&)> inspect) : inspect_(std::move(inspect))
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            poll_.stop();
            seen = true;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                inspect_(*box);
                if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                    ok->click();
            }
            modal->close();
        });
        poll_.start(10);
    }

    bool seen = false;

private:
    std::function<void(QMessageBox&)> inspect_;
    QTimer poll_;
};

TEST(QtPrompter, MessageIsAModalBoxCentredOnTheScreen)
{
    QtPrompter prompter;
    int inspected = 0;
    NextBox next([&](QMessageBox& box) {
        ++inspected;
        EXPECT_TRUE(box.isVisible());
        EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(box.text(), QStringLiteral("Mám"));
        EXPECT_EQ(box.windowTitle(), programTitle());
        EXPECT_EQ(box.icon(), QMessageBox::Information);
        ASSERT_EQ(box.buttons().size(), 1);
        EXPECT_EQ(box.standardButton(box.buttons().front()), QMessageBox::Ok);
        EXPECT_GE(box.width(), 200) << "a one-word box still leaves room for its caption";
        const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
        const QPoint offset = box.frameGeometry().center() - centre;
        EXPECT_LE(std::abs(offset.x()), 1) << "box centred at " << offset.x() << " px from the screen's centre";
        EXPECT_LE(std::abs(offset.y()), 1) << "box centred at " << offset.y() << " px from the screen's centre";
    });
    prompter.message(QStringLiteral("Mám"));
    EXPECT_EQ(inspected, 1);
}

TEST(QtPrompter, ErrorBoxShowsTheMessageAsPlainText)
{
    QtPrompter prompter;
    const QString text = QStringLiteral("'<b>7</b>' is not a valid integer value.");
    int inspected = 0;
    NextBox next([&](QMessageBox& box) {
        ++inspected;
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_EQ(box.windowTitle(), programTitle());
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        // What the user sees and can select is the text itself, tags included.
        label->setSelection(0, int(text.size()));
        EXPECT_EQ(label->selectedText(), text);
    });
    prompter.error(text);
    EXPECT_EQ(inspected, 1);
}

TEST(QtPrompter, APendingCloseRequestClosesEveryBoxAtOnce)
{
    CloseRequest close([] {});
    const CloseRequest::Busy busy(close);
    ASSERT_FALSE(close.request());
    QtPrompter prompter(&close);
    NextBox next([](QMessageBox&) {});
    prompter.message(QStringLiteral("Mám"));
    prompter.error(QStringLiteral("'x' is not a valid integer value."));
    EXPECT_FALSE(next.seen) << "no box may wait for the user once the window is to close";
}

} // namespace
