// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/Fonts.h"
#include "toolkit/Translation.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QLibraryInfo>

#include <gtest/gtest.h>

namespace {

TEST(Language, QtsOwnTextsTurnSlovakWhereTheTranslationIsInstalled)
{
    const bool installed =
        QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_sk.qm"));
    // Without the file there is nothing to install, so the test is skipped rather than failed.
    if (!installed)
        GTEST_SKIP() << "qt6-translations-l10n is not installed";
    ASSERT_TRUE(installQtSlovak(*qApp));
    // The edit's and the memo's context menu.
    EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Paste"), QStringLiteral("&Paste"));
    // translate() returns the source text when it finds no translation, so being different is
    // enough to prove that one was found.
    EXPECT_NE(QCoreApplication::translate("QWidgetTextControl", "Select All"), QStringLiteral("Select All"));
}

TEST(Language, TheDesignFontIsElevenPixelsOfTheDesignFaceOrItsFallback)
{
    const QFont font = designFont();
    EXPECT_EQ(font.pixelSize(), 11);
    // QFont holds what was asked for; QFontInfo tells which family the system really matched,
    // which may be the fallback.
    const QFontInfo info(font);
    EXPECT_TRUE(info.family() == QStringLiteral("MS Sans Serif") || info.family() == QStringLiteral("Liberation Sans"))
        << info.family().toStdString();
}

}  // namespace
