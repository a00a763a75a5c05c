// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// One ordinary session under the real event loop: start, build, draw, a
// numbered search, a path search, and a close request during it that ends
// the program when the search returns. Under LeakSanitizer whatever our code
// fails to free shows at exit.

#include "support/RecordingPrompter.h"
#include "toolkit/NumberBox.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    RecordingPrompter prompter;
    TForm1 window(TForm1Env{&bludisko, &najdeny, &zastaveny, &prompter, nullptr, {}});
    TForm1* form = &window;
    prompter.onMessage = [&](const QString& text) {
        if (text == QStringLiteral("Mám"))
            form->close();
    };
    form->show();

    QTimer::singleShot(0, form, [form] {
        form->TrackBar1->setValue(0);
        form->Edit1->setText(QStringLiteral("0"));
        form->SEd_netvor_x->setValue(4);
        form->SEd_netvor_y->setValue(4);
        QTest::mouseClick(form->btnVytvor, Qt::LeftButton);
        QTest::mouseClick(form->btnKresli, Qt::LeftButton);
        QTest::mouseClick(form->btnHladaj2, Qt::LeftButton);
        QTest::mouseClick(form->btnHladaj1, Qt::LeftButton);
    });
    const int rc = QApplication::exec();

    const QStringList expected{QStringLiteral("mam"), QStringLiteral("Mám")};
    if (rc != 0 || prompter.messages != expected || !prompter.errors.isEmpty()) {
        std::fprintf(stderr, "leak cycle: exit code %d, messages '%s'\n", rc,
                     qPrintable(prompter.messages.join(QLatin1Char('|'))));
        return 1;
    }
    return 0;
}
