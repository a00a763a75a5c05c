// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The maze image's context menu: what it offers, what its entries do, and
// that a right click during a run does nothing.

#include "ui/ObrazokMenu.h"
#include "cli/Worksheet.h"
#include "support/RecordingPrompter.h"
#include "toolkit/ImageControl.h"
#include "toolkit/NumberBox.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ImageMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        TForm1Env env;
        env.grid = &grid;
        env.najdeny = &najdeny;
        env.zastaveny = &zastaveny;
        env.prompter = &prompter;
        form = std::make_unique<TForm1>(env);
        form->show();
        form->TrackBar1->setValue(0);
    }
    void drawMaze()
    {
        QTest::mouseClick(form->btnVytvor, Qt::LeftButton);
        QTest::mouseClick(form->btnKresli, Qt::LeftButton);
    }
    // A right click on the image as the platform delivers it; true if a menu opened.
    bool rightClickOpensMenu()
    {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                opened = true;
                popup->close();
            }
        });
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(100, 100),
                                form->Image1->mapToGlobal(QPoint(100, 100)));
        QApplication::sendEvent(form->Image1, &click);
        QCoreApplication::processEvents();
        return opened;
    }

    TBludisko grid;
    bool najdeny = false;
    bool zastaveny = false;
    RecordingPrompter prompter;
    std::unique_ptr<TForm1> form;
};

TEST_F(ImageMenu, NothingBeforeTheFirstDrawing)
{
    EXPECT_EQ(menuObrazka(*form), nullptr);
    EXPECT_FALSE(rightClickOpensMenu());
}

TEST_F(ImageMenu, OffersCopyAndSaveAndCopiesTheDrawnMaze)
{
    drawMaze();
    const auto menu = menuObrazka(*form);
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Kopírovať obrázok"), QStringLiteral("Uložiť obrázok…")}));

    menu->actions().first()->trigger();
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copied, worksheetPicture(form->Image1->canvas().image(), 10));
    EXPECT_EQ(copied.size(), QSize(319, 319));
    EXPECT_TRUE(rightClickOpensMenu());
}

TEST_F(ImageMenu, PictureKeepsTheDrawnSizeAfterTheSizeBoxChanges)
{
    drawMaze();
    for (int i = 0; i < 5; ++i)
        form->SEd_dimension->stepDown();
    ASSERT_EQ(form->dimension(), 5);
    EXPECT_EQ(obrazokBludiska(*form).size(), QSize(319, 319));
}

TEST_F(ImageMenu, RightClickDuringARunDoesNothing)
{
    drawMaze();
    bool menuDuringRun = true;
    bool clickOpened = true;
    int running = 0;
    QTimer::singleShot(0, [&] {
        running = form->searchesRunning();
        menuDuringRun = menuObrazka(*form) != nullptr;
        clickOpened = rightClickOpensMenu();
        QTest::mouseClick(form->btnStoj, Qt::LeftButton);
    });
    QTest::mouseClick(form->btnHladaj2, Qt::LeftButton);
    EXPECT_EQ(running, 1);
    EXPECT_FALSE(menuDuringRun);
    EXPECT_FALSE(clickOpened);
    EXPECT_EQ(prompter.messages, QStringList{QStringLiteral("Zastavene pouzivatelom")});
}

TEST_F(ImageMenu, SaveWritesTheFileOrShowsTheErrorBox)
{
    drawMaze();
    QTemporaryDir dir;
    const QImage picture = obrazokBludiska(*form);
    ulozObrazok(*form, picture, dir.filePath(QStringLiteral("list.png")));
    ulozObrazok(*form, picture, dir.filePath(QStringLiteral("list.pdf")));
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("list.png"))).convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(u'\n').toStdString();

    QDir(dir.path()).mkdir(QStringLiteral("folder.png"));
    ulozObrazok(*form, picture, dir.filePath(QStringLiteral("folder.png")));
    ulozObrazok(*form, picture, dir.filePath(QStringLiteral("list.jpg")));
    EXPECT_EQ(prompter.errors,
              (QStringList{QStringLiteral("Obrázok sa nepodarilo uložiť do súboru '%1'.")
                               .arg(dir.filePath(QStringLiteral("folder.png"))),
                           QStringLiteral("Obrázok sa ukladá ako PNG alebo PDF: názov súboru musí končiť na .png alebo "
                                          ".pdf.")}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("list.pdf"), QStringLiteral("list.png")}));
}

TEST_F(ImageMenu, SaveAsksWithQtsOwnDialogForPngOrPdf)
{
    drawMaze();
    QStringList filters;
    bool ownDialog = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        filters = dialog->nameFilters();
        ownDialog = dialog->testOption(QFileDialog::DontUseNativeDialog);
        dialog->reject();
    });
    const auto menu = menuObrazka(*form);
    ASSERT_NE(menu, nullptr);
    menu->actions().last()->trigger();
    EXPECT_EQ(filters, (QStringList{QStringLiteral("PNG (*.png)"), QStringLiteral("PDF (*.pdf)")}));
    EXPECT_TRUE(ownDialog);
    EXPECT_TRUE(prompter.errors.isEmpty());
}

}  // namespace
