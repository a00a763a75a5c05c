// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "ui/BludiskoSubor.h"

#include "cli/CommandLine.h"
#include "cli/ProgramText.h"
#include "cli/WholeFile.h"
#include "cli/Worksheet.h"
#include "maze/MazeFile.h"
#include "toolkit/Canvas.h"
#include "toolkit/ImageControl.h"
#include "toolkit/NumberBox.h"
#include "ui/Unit1.h"

#include <QFileDialog>
#include <QFrame>
#include <QMenu>
#include <QPushButton>

namespace {

// Saves the form's maze to a text file and opens one from it, through two menu entries that ask
// for a path and do nothing when the dialog gives an empty one. Saving takes the size from the
// picture and the monster's cell from the grid or the boxes, then writes the text made of them.
// Opening reads and parses the file first and changes the maze only when both succeed; a failure
// is told through the form's prompter.
const QString Filter = QStringLiteral("Bludisko (*.txt)");

// Qt's own dialog, whose texts come in Slovak with the program's Qt translation.
QString vyberSubor(TForm1& form, const QString& title, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(&form, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters({Filter});
    // A name typed without a suffix gets this one: "a" becomes "a.txt".
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

// The monster the picture shows: the first monster mark of the area, column by
// column; without one (a grown area, say), the monster boxes' cell.
std::pair<int, int> netvor(TForm1& form, int n)
{
    // With marks at (1, 5) and (2, 1) the result is (1, 5), since x is the outer loop.
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y)
            if (form.grid()(x, y).cislo == Netvor)
                return {x, y};
    // The boxes may hold a cell outside the picture's size: with n = 10, a box value of 14 gives
    // 10. The clamp needs n to be at least 1.
    return {std::clamp(form.SEd_netvor_x->value(), 1, n), std::clamp(form.SEd_netvor_y->value(), 1, n)};
}

}  // namespace

void pridajPolozkyBludiska(TForm1& form, QMenu& menu)
{
    // The menu is the connection's context, so the action stops calling once the menu is gone;
    // form is captured by reference and must outlive it.
    menu.addAction(QStringLiteral("Uložiť bludisko…"), &menu, [&form] {
        const QString path = vyberSubor(form, QStringLiteral("Uložiť bludisko"), QFileDialog::AcceptSave);
        if (!path.isEmpty())
            ulozBludisko(form, path);
    });
    menu.addAction(QStringLiteral("Otvoriť bludisko…"), &menu, [&form] {
        const QString path = vyberSubor(form, QStringLiteral("Otvoriť bludisko"), QFileDialog::AcceptOpen);
        if (!path.isEmpty())
            otvorBludiskoZoSuboru(form, path);
    });
}

void ulozBludisko(TForm1& form, const QString& path)
{
    // The size the picture shows, as "Uložiť obrázok…" takes it, not the size box's value.
    const int n = platnyRozmer(drawnSize(form.Image1->canvas().image()));
    const auto [x, y] = netvor(form, n);
    const std::string text = zapisBludisko(form.grid(), n, x, y);
    // A result that tests true means that the save failed.
    if (saveWhole(path, QByteArrayView(text.data(), static_cast<qsizetype>(text.size()))))
        form.prompter().error(QStringLiteral("Bludisko sa nepodarilo uložiť do súboru '%1'.").arg(path));
}

void otvorBludiskoZoSuboru(TForm1& form, const QString& path)
{
    const auto bytes = readWhole(path, static_cast<qint64>(NajvacsiSuborBludiska));
    if (std::holds_alternative<QString>(bytes)) {
        form.prompter().error(QStringLiteral("Súbor '%1' sa nepodarilo prečítať.").arg(path));
        return;
    }
    // The parser gets a view into these bytes, not a copy, so they have to stay alive while it
    // runs.
    const QByteArray& text = std::get<QByteArray>(bytes);
    const auto read = citajBludisko(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    // The parser's error carries the row, column and kind of the fault; returning here leaves the
    // present maze as it was.
    if (const auto* chyba = std::get_if<ChybaSuboru>(&read)) {
        form.prompter().error(QStringLiteral("Súbor '%1' nie je bludisko: riadok %2, stĺpec %3: %4.")
                                  .arg(path)
                                  .arg(chyba->riadok)
                                  .arg(chyba->stlpec)
                                  .arg(slovakText(mazeFault(chyba->druh))));
        return;
    }
    otvorBludisko(form, std::get<SuborBludiska>(read));
}

void otvorBludisko(TForm1& form, const SuborBludiska& subor)
{
    form.SEd_dimension->setValue(subor.rozmer);
    form.SEd_netvor_y->setValue(subor.netvorY);
    form.SEd_netvor_x->setValue(subor.netvorX);
    form.btnKresli->setEnabled(true);
    form.Panel1->hide();
    // This comes after the boxes are set, because the monster's cell is read back from them: the
    // grid gets the values the boxes hold, even where those differ from the file's.
    vlozBludisko(form.grid(), subor, form.SEd_netvor_x->value(), form.SEd_netvor_y->value());
}
