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
#include "ui/BludiskoSubor.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// Drives the image's context menu on a real form, with the grid, the flags and the prompter held
// by the fixture so that tests can read what the form did to them. A test draws a maze, then
// either triggers an entry of the menu that menuObrazka builds, or calls the save and open
// functions with a path, which skips the file dialog. Menus, dialogs and runs hold up the call
// that starts them, so what must happen meanwhile is put in a zero timer before that call.
// Outcomes are read from the clipboard, a temporary folder, the form's controls and the prompter's
// lists.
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
    // The build must come first, as it leaves btnKresli enabled and Panel1 hidden. The drawing
    // turns both round, and tests below rely on that state.
    void drawMaze()
    {
        QTest::mouseClick(form->btnVytvor, Qt::LeftButton);
        QTest::mouseClick(form->btnKresli, Qt::LeftButton);
    }
    // A right click on the image as the platform delivers it; true if a menu opened.
    bool rightClickOpensMenu()
    {
        bool opened = false;
        // Set before the event is sent: if the menu runs its own event loop inside sendEvent, only
        // a timer can get in to close it.
        QTimer::singleShot(0, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                opened = true;
                popup->close();
            }
        });
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(100, 100),
                                form->Image1->mapToGlobal(QPoint(100, 100)));
        QApplication::sendEvent(form->Image1, &click);
        // Lets the timer fire now if no menu loop did it. It refers to the local `opened`, so it
        // must not be left pending after the return.
        QCoreApplication::processEvents();
        return opened;
    }

    // The menu's entries by their texts, the separator left out.
    static QStringList entries(const QMenu& menu)
    {
        QStringList texts;
        for (QAction* action : menu.actions())
            if (!action->isSeparator())
                texts << action->text();
        return texts;
    }
    // The text must match exactly, the ellipsis character included; without a match the result is
    // nullptr.
    static QAction* entry(const QMenu& menu, const QString& text)
    {
        for (QAction* action : menu.actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }

    TBludisko grid;
    bool najdeny = false;
    bool zastaveny = false;
    RecordingPrompter prompter;
    // Declared last and so destroyed first, while the grid, flags and prompter whose addresses it
    // was given still exist.
    std::unique_ptr<TForm1> form;
};

TEST_F(ImageMenu, NothingBeforeTheFirstDrawing)
{
    // No drawing means no menu object at all, not an empty menu.
    EXPECT_EQ(menuObrazka(*form), nullptr);
    EXPECT_FALSE(rightClickOpensMenu());
}

TEST_F(ImageMenu, OffersCopyAndSaveAndCopiesTheDrawnMaze)
{
    drawMaze();
    const auto menu = menuObrazka(*form);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(entries(*menu), (QStringList{QStringLiteral("Kopírovať obrázok"), QStringLiteral("Uložiť obrázok…"),
                                           QStringLiteral("Uložiť bludisko…"), QStringLiteral("Otvoriť bludisko…")}));

    // The copy entry is reached by its position, which the check of the texts above has just
    // fixed.
    menu->actions().first()->trigger();
    // QImage's comparison also takes the pixel format into account, so the clipboard's picture is
    // brought to a known one first.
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
    // The box now says 5, but the picture still measures 319 x 319 as for the drawn 10 x 10 maze,
    // so its size can't come from the box.
    ASSERT_EQ(form->dimension(), 5);
    EXPECT_EQ(obrazokBludiska(*form).size(), QSize(319, 319));
}

TEST_F(ImageMenu, RightClickDuringARunDoesNothing)
{
    drawMaze();
    // Both start as true, the wrong answer, so that the test fails if the timer never fires during
    // the run.
    bool menuDuringRun = true;
    bool clickOpened = true;
    int running = 0;
    // The click on btnHladaj2 returns only when the run is over, so the menu is tried from inside
    // it. Stopping comes last, because the checks before it need the run still going.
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
    // The PNG must come back pixel for pixel; of the PDF only its presence is checked, in the
    // listing at the end.
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("list.png"))).convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(u'\n').toStdString();

    // A folder already holds this name, so the write has to fail. The .jpg after it is refused for
    // its ending, with a different message.
    QDir(dir.path()).mkdir(QStringLiteral("folder.png"));
    ulozObrazok(*form, picture, dir.filePath(QStringLiteral("folder.png")));
    ulozObrazok(*form, picture, dir.filePath(QStringLiteral("list.jpg")));
    EXPECT_EQ(prompter.errors,
              (QStringList{QStringLiteral("Obrázok sa nepodarilo uložiť do súboru '%1'.")
                               .arg(dir.filePath(QStringLiteral("folder.png"))),
                           QStringLiteral("Obrázok sa ukladá ako PNG alebo PDF: názov súboru musí končiť na .png alebo "
                                          ".pdf.")}));
    // Hidden files are listed too, so a partly written leftover would show up. The folder isn't
    // listed, as only files are asked for.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("list.pdf"), QStringLiteral("list.png")}));
}

TEST_F(ImageMenu, SaveAsksWithQtsOwnDialogForPngOrPdf)
{
    drawMaze();
    QStringList filters;
    bool ownDialog = false;
    // trigger() doesn't return while the dialog is open, so the timer reads it and rejects it. If
    // no dialog came up, `filters` stays empty and the check below fails.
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
    entry(*menu, QStringLiteral("Uložiť obrázok…"))->trigger();
    EXPECT_EQ(filters, (QStringList{QStringLiteral("PNG (*.png)"), QStringLiteral("PDF (*.pdf)")}));
    EXPECT_TRUE(ownDialog);
    EXPECT_TRUE(prompter.errors.isEmpty());
}

// ---------------------------------------------------------------------------
// The maze as a file: "Uložiť bludisko…" and "Otvoriť bludisko…".

TEST_F(ImageMenu, MazeEntriesAskWithQtsOwnDialogForATextFile)
{
    drawMaze();
    // Saving has to accept a name that doesn't exist yet, hence AnyFile; opening accepts only a
    // file that is there.
    struct Row {
        QString entry;
        QFileDialog::AcceptMode mode;
        QFileDialog::FileMode fileMode;
    } rows[] = {{QStringLiteral("Uložiť bludisko…"), QFileDialog::AcceptSave, QFileDialog::AnyFile},
                {QStringLiteral("Otvoriť bludisko…"), QFileDialog::AcceptOpen, QFileDialog::ExistingFile}};
    for (const Row& row : rows) {
        QStringList filters;
        bool ownDialog = false;
        // Empty until a dialog is seen, and an empty optional equals no mode. Being local to the
        // loop, they can't carry the first row's answers into the second.
        std::optional<QFileDialog::AcceptMode> mode;
        std::optional<QFileDialog::FileMode> fileMode;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            filters = dialog->nameFilters();
            ownDialog = dialog->testOption(QFileDialog::DontUseNativeDialog);
            mode = dialog->acceptMode();
            fileMode = dialog->fileMode();
            dialog->reject();
        });
        const auto menu = menuObrazka(*form);
        ASSERT_NE(menu, nullptr);
        entry(*menu, row.entry)->trigger();
        EXPECT_EQ(filters, QStringList{QStringLiteral("Bludisko (*.txt)")}) << row.entry.toStdString();
        EXPECT_TRUE(ownDialog);
        EXPECT_EQ(mode, row.mode);
        EXPECT_EQ(fileMode, row.fileMode);
    }
    EXPECT_TRUE(prompter.errors.isEmpty());
}

TEST_F(ImageMenu, MazeSavedAndOpenedAgainDrawsTheSamePicture)
{
    drawMaze();
    // The canvas is drawn on twice more before the comparison, so the picture is kept as a copy of
    // its own.
    const QImage drawn = form->Image1->canvas().image().copy();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bludisko.txt"));
    ulozBludisko(*form, path);
    ASSERT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(u'\n').toStdString();

    // Another maze of another size in the window, then the file again.
    for (int i = 0; i < 4; ++i)
        form->SEd_dimension->stepDown();
    QTest::mouseClick(form->btnVytvor, Qt::LeftButton);
    QTest::mouseClick(form->btnKresli, Qt::LeftButton);
    // Four steps down make the size 6, which pulls the monster's column from 8 down to 6. The file
    // therefore has something to restore.
    ASSERT_EQ(form->SEd_netvor_x->value(), 6);
    otvorBludiskoZoSuboru(*form, path);
    EXPECT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(u'\n').toStdString();
    EXPECT_EQ(form->dimension(), 10);
    // The limits had dropped to 6 with the smaller maze; the monster's 8 fits only once they are
    // back at 10.
    for (NumberBox* box : {form->SEd_netvor_y, form->SEd_netvor_x, form->SEd_y, form->SEd_x})
        EXPECT_EQ(box->maxValue(), 10) << "the dimension box's change handler ran";
    EXPECT_EQ(form->SEd_netvor_y->value(), 8);
    EXPECT_EQ(form->SEd_netvor_x->value(), 8);
    // As a build leaves them: the drawing to be done, the search panel hidden.
    EXPECT_TRUE(form->btnKresli->isEnabled());
    EXPECT_FALSE(form->Panel1->isVisible());
    // Opening a file doesn't draw it; the picture appears with this click, as after a build.
    QTest::mouseClick(form->btnKresli, Qt::LeftButton);
    EXPECT_EQ(form->Image1->canvas().image(), drawn);
}

TEST_F(ImageMenu, AFileThatIsNotAMazeIsToldWhereAndChangesNothing)
{
    drawMaze();
    const TBludisko before = grid;
    QTemporaryDir dir;
    // The first file is a whole 5 x 5 maze lacking only its monster, reported at the start of the
    // picture, under the heading line. The second already fails at its first byte.
    struct Row {
        QString name;
        QByteArray bytes;
        // %1 stands for the full path, filled in once the temporary file has its name.
        QString error;
    } rows[] = {
        {QStringLiteral("bez-netvora.txt"),
         QByteArray("bludisko maze 1\n+--+--+--+--+--+\n|              |\n+  +  +  +  +  +\n|              |\n"
                    "+  +  +  +  +  +\n|              |\n+  +  +  +  +  +\n|              |\n+  +  +  +  +  +\n"
                    "|              |\n+--+--+--+--+--+\n"),
         QStringLiteral("Súbor '%1' nie je bludisko: riadok 2, stĺpec 1: bludisko nemá netvora 'M'.")},
        {QStringLiteral("obrazok.txt"), QByteArray("\x89PNG\r\n", 6),
         QStringLiteral("Súbor '%1' nie je bludisko: riadok 1, stĺpec 1: znak, ktorý do súboru bludiska nepatrí.")},
    };
    for (const Row& row : rows) {
        QFile file(dir.filePath(row.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(row.bytes);
        // Closing writes out the buffered bytes before the file is read by its name.
        file.close();
        prompter.errors.clear();
        otvorBludiskoZoSuboru(*form, file.fileName());
        EXPECT_EQ(prompter.errors, QStringList{row.error.arg(file.fileName())});
    }
    prompter.errors.clear();
    // A file that can't be read gets a message of its own, without a line and column.
    otvorBludiskoZoSuboru(*form, dir.filePath(QStringLiteral("nie-je.txt")));
    EXPECT_EQ(prompter.errors,
              QStringList{QStringLiteral("Súbor '%1' sa nepodarilo prečítať.").arg(dir.filePath("nie-je.txt"))});
    EXPECT_EQ(grid, before);
    // The monsterless file is 5 cells wide, so a size still at 10 shows that nothing was taken
    // over before the refusal.
    EXPECT_EQ(form->dimension(), 10);
    // These two are as the drawing left them; a successful opening would have turned both round.
    EXPECT_FALSE(form->btnKresli->isEnabled());
    EXPECT_TRUE(form->Panel1->isVisible());
}

TEST_F(ImageMenu, MazeThatCannotBeSavedShowsTheErrorBoxAndLeavesNoFile)
{
    drawMaze();
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("folder.txt"));
    // Two ways to fail: the name is taken by a folder, and the parent folder doesn't exist.
    ulozBludisko(*form, dir.filePath(QStringLiteral("folder.txt")));
    ulozBludisko(*form, dir.filePath(QStringLiteral("missing/m.txt")));
    EXPECT_EQ(prompter.errors, (QStringList{QStringLiteral("Bludisko sa nepodarilo uložiť do súboru '%1'.")
                                                .arg(dir.filePath(QStringLiteral("folder.txt"))),
                                            QStringLiteral("Bludisko sa nepodarilo uložiť do súboru '%1'.")
                                                .arg(dir.filePath(QStringLiteral("missing/m.txt")))}));
    // Folders and hidden entries count here, so neither a leftover file nor a newly made "missing"
    // folder would go unnoticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("folder.txt")});
}

}  // namespace
