// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "cli/ProgramText.h"

#include <QLocale>
#include <QTranslator>

namespace {

const QTranslator& ensureSlovak()
{
    static const QTranslator* const translator = [] {
        auto* t = new QTranslator;
        const bool loaded = t->load(QStringLiteral(":/i18n/bludisko_sk.qm"));
        Q_UNUSED(loaded)
        return t;
    }();
    return *translator;
}

const QTranslator& ensureTranslator()
{
    // Loaded once: the locale does not change while the program runs.
    static const QTranslator* const translator = [] {
        // Never deleted: texts may be printed until the very end of the program.
        auto* t = new QTranslator;
        // Without a translation for the locale it stays empty, and every text English.
        const bool loaded =
            t->load(QLocale(), QStringLiteral("bludisko"), QStringLiteral("_"), QStringLiteral(":/i18n"));
        Q_UNUSED(loaded)
        return t;
    }();
    return *translator;
}

}  // namespace

QString programText(const char* source)
{
    const QString translated = ensureTranslator().translate("CommandLine", source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

QString slovakText(const char* source)
{
    const QString translated = ensureSlovak().translate("CommandLine", source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}
