// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "ui/ObrazokMenu.h"

#include "cli/Worksheet.h"
#include "toolkit/Canvas.h"
#include "toolkit/ImageControl.h"
#include "ui/BludiskoSubor.h"
#include "ui/Unit1.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>

namespace {

// Puts a right-click menu on the maze image for copying or saving the picture. pripojMenuObrazka
// answers each request by asking menuObrazka for a fresh menu, which takes the picture once and
// gives a copy of it to each of the two picture actions. Saving goes through the file dialog here
// and then ulozObrazok, which judges the format by the path's suffix and reports a failure through
// the form's prompter.
void ulozCezDialog(TForm1& form, const QImage& picture)
{
    QFileDialog dialog(&form, QStringLiteral("Uložiť obrázok"));
    // Qt's own dialog, whose texts come in Slovak with the program's Qt translation.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters{QStringLiteral("PNG (*.png)"), QStringLiteral("PDF (*.pdf)")};
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // The suffix added to a name typed without one follows the chosen filter: "bludisko" under the
    // PDF filter comes back as bludisko.pdf. ulozObrazok sees only the path, so this is how the
    // filter reaches the file format.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString& filter) {
        dialog.setDefaultSuffix(filter == filters[1] ? QStringLiteral("pdf") : QStringLiteral("png"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    ulozObrazok(form, picture, dialog.selectedFiles().first());
}

}  // namespace

QImage obrazokBludiska(TForm1& form)
{
    const QImage& surface = form.Image1->canvas().image();
    return worksheetPicture(surface, drawnSize(surface));
}

void ulozObrazok(TForm1& form, const QImage& picture, const QString& path)
{
    // The window speaks Slovak; the reason in the system's words is what the command line prints.
    const Prompter::About about(form.prompter(), QStringLiteral("Uložiť obrázok"));
    // The suffix is checked before anything is written, so that a wrong name gets its own message;
    // a true result of savePicture means that writing failed.
    if (!pictureFormat(path))
        form.prompter().error(QStringLiteral("Obrázok sa ukladá ako PNG alebo PDF: názov súboru musí končiť na .png "
                                             "alebo .pdf."));
    else if (savePicture(path, picture, 1))
        form.prompter().error(QStringLiteral("Obrázok sa nepodarilo uložiť do súboru '%1'.").arg(path));
}

std::unique_ptr<QMenu> menuObrazka(TForm1& form)
{
    // The order matters: hasCanvas is asked before canvas() is used, and a drawn size of 0 means
    // there is no maze to copy.
    if (form.searchesRunning() > 0 || !form.Image1->hasCanvas() || drawnSize(form.Image1->canvas().image()) == 0)
        return nullptr;
    const QImage picture = obrazokBludiska(form);
    auto menu = std::make_unique<QMenu>(&form);
    menu->addAction(QStringLiteral("Kopírovať obrázok"), menu.get(),
                    [picture] { QGuiApplication::clipboard()->setImage(picture); });
    menu->addAction(QStringLiteral("Uložiť obrázok…"), menu.get(), [&form, picture] { ulozCezDialog(form, picture); });
    menu->addSeparator();
    pridajPolozkyBludiska(form, *menu);
    return menu;
}

void pripojMenuObrazka(TForm1& form)
{
    form.Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    // exec runs its own event loop until the menu closes, so the pointer keeps the menu alive
    // meanwhile and deletes it afterwards. Without that, each right click would leave another menu
    // behind as a child of the form.
    QObject::connect(form.Image1, &QWidget::customContextMenuRequested, &form, [&form](const QPoint& at) {
        if (const auto menu = menuObrazka(form))
            menu->exec(form.Image1->mapToGlobal(at));
    });
}
