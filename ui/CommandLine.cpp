// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "ui/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <limits>

namespace {

// A value too long to repeat in one line is shown by its start.
QString shown(const QString& value)
{
    // The cut is at 40 characters: a value of 40 is quoted whole, one of 41 shows its first 40, an
    // ellipsis and "(41 characters)".
    constexpr int Longest = 40;
    if (value.size() <= Longest)
        return u'\'' + value + u'\'';
    // arg() applies to the literal alone, before the strings are joined, so a "%1" typed by the
    // user stays as it is.
    return u'\'' + value.left(Longest) + QStringLiteral("…' (%1 characters)").arg(value.size());
}

// Decimal digits alone, within [low, high]; no sign, no space.
std::optional<std::int64_t> wholeNumber(const QString& text, std::int64_t low, std::int64_t high)
{
    if (text.isEmpty() || text.size() > 19)
        return std::nullopt;
    std::int64_t value = 0;
    for (const QChar c : text) {
        // Compared with the ASCII digits, since the next step subtracts '0': digits of other
        // scripts are refused, and so is a decimal point.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // "20" builds up as 0 * 10 + 2 = 2, then 2 * 10 + 0 = 20.
        value = value * 10 + (c.unicode() - u'0');
    }
    // The range is judged on the value and not on its spelling, so "007" passes as 7.
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

struct ValueOption {
    const char* name;
    const char* valueName;
    QString takes;  // what a bad value is told it should be
};

// Turns one argument list into a ParsedCommandLine. The constructor declares the options; read()
// checks the form of the arguments, then fills Options in stages. The first bad value goes into
// error_, and the later checks leave it alone, so the user is told of one problem, the earliest.
class Reader {
public:
    explicit Reader(const QStringList& arguments) : arguments_(arguments)
    {
        // Lets "-size 5" mean "--size 5". By default Qt would take "-size" as the four short
        // options s, i, z and e.
        parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        // An option after a stray word is still read as an option, so the stray word alone is
        // reported as unexpected.
        parser_.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
        // The descriptions stay empty because helpText() writes the help itself, not
        // QCommandLineParser. An option added here needs its line there too.
        parser_.addOption({{"h", "help"}, {}});
        parser_.addOption({{"v", "version"}, {}});
        parser_.addOption({"draw", {}});
        // The non-empty value name is what makes QCommandLineParser expect a value after each of
        // these.
        for (const char* name : {"size", "monster", "start", "walls", "speed", "seed", "export", "scale", "search",
                                 "max-entries", "steps", "trace"})
            parser_.addOption({name, {}, "value"});
    }

    // Errors of form come before everything, so "--help" with an unknown option is bad usage. Help
    // comes before version, and both before any value is looked at: "--help --size 99" prints the
    // help.
    ParsedCommandLine read()
    {
        ParsedCommandLine out;
        if (const auto error = formError())
            return bad(*error);
        if (parser_.isSet("help")) {
            out.action = ParsedCommandLine::Action::Help;
            return out;
        }
        if (parser_.isSet("version")) {
            out.action = ParsedCommandLine::Action::Version;
            return out;
        }
        readNumbers(out.options);
        // Must follow readNumbers(): the cells are checked against the size, and o.n() gives 10
        // until the size is stored.
        readCells(out.options);
        if (error_.isEmpty())
            readFiles(out.options);
        if (!error_.isEmpty())
            return bad(error_);
        return out;
    }

private:
    // What is wrong with the arguments as a whole: an unknown option, a stray argument, a repeat.
    std::optional<QString> formError()
    {
        if (!parser_.parse(arguments_))
            return parseError();
        if (!parser_.positionalArguments().isEmpty())
            return QStringLiteral("unexpected argument %1: bludisko takes options only")
                .arg(shown(parser_.positionalArguments().first()));
        // optionNames() lists a name once for each time it was given, so "--size 5 --size 6"
        // counts 2 for "size". It keeps the spelling used: "-h --help" are two different names and
        // pass.
        const QStringList given = parser_.optionNames();
        for (const QString& name : given)
            if (given.count(name) > 1)
                return QStringLiteral("%1 is given more than once").arg(dashed(name));
        return std::nullopt;
    }

    // The option's whole number when it is given and in range; a bad one is the error.
    std::optional<std::int64_t> number(const char* name, std::int64_t low, std::int64_t high)
    {
        // Nothing is returned both for an option not given and after an earlier error, so the
        // caller leaves the field at its default; error_ tells the two apart.
        if (!parser_.isSet(name) || !error_.isEmpty())
            return std::nullopt;
        const QString text = parser_.value(name);
        const auto value = wholeNumber(text, low, high);
        if (!value)
            error_ = QStringLiteral("--%1: %2 is not a whole number from %3 to %4")
                         .arg(QString::fromLatin1(name), shown(text))
                         .arg(low)
                         .arg(high);
        return value;
    }

    // Each field is set only when its option is given and good. The casts to narrower types lose
    // nothing, because number() has already held the value within the limits named beside it.
    void readNumbers(Options& o)
    {
        if (const auto v = number("size", 5, 20))
            o.size = static_cast<int>(*v);
        // Kept as typed and not checked here; exportFromCommandLine() tries it as a number. An
        // empty "--walls=" counts as given, so it does not fall back to 50.
        if (parser_.isSet("walls"))
            o.walls = parser_.value("walls");
        if (const auto v = number("speed", 0, 2000))
            o.speed = static_cast<int>(*v);
        o.draw = parser_.isSet("draw");
        // The upper limit is the largest std::uint32_t, so every accepted seed keeps its value.
        if (const auto v = number("seed", 0, std::numeric_limits<std::uint32_t>::max()))
            o.seed = static_cast<std::uint32_t>(*v);
        if (const auto v = number("scale", 1, 8))
            o.scale = static_cast<int>(*v);
        if (const auto v = number("max-entries", 1, std::numeric_limits<std::int64_t>::max()))
            o.maxEntries = *v;
        // The lower limit of 1 leaves 0 free to mean that no step was asked for, which readFiles()
        // relies on.
        if (const auto v = number("steps", 1, std::numeric_limits<std::int64_t>::max()))
            o.steps = *v;
    }

    // The monster and the start, each ROW,COLUMN within the size.
    void readCells(Options& o)
    {
        for (const char* name : {"monster", "start"}) {
            if (!error_.isEmpty() || !parser_.isSet(name))
                continue;
            const QString text = parser_.value(name);
            const QStringList parts = text.split(u',');
            // Needs exactly two parts: "3" and "3,4,5" are refused without looking at the numbers.
            // With "--size 12" the text "12,3" is row 12, column 3; without --size the limit is 10
            // and the same text fails.
            const auto riadok = parts.size() == 2 ? wholeNumber(parts[0], 1, o.n()) : std::nullopt;
            const auto stlpec = parts.size() == 2 ? wholeNumber(parts[1], 1, o.n()) : std::nullopt;
            if (!riadok || !stlpec) {
                error_ = QStringLiteral("--%1: %2 is not ROW,COLUMN with both from 1 to %3 (the size)")
                             .arg(QString::fromLatin1(name), shown(text))
                             .arg(o.n());
                // Leaves the loop, so a bad monster is reported and the start is not read.
                return;
            }
            (std::string_view(name) == "monster" ? o.monster : o.start) =
                RiadokStlpec{static_cast<int>(*riadok), static_cast<int>(*stlpec)};
        }
    }

    // The export, its search and the trace, and what goes with what.
    void readFiles(Options& o)
    {
        if (parser_.isSet("search")) {
            const QString kind = parser_.value("search");
            if (kind == u"path")
                o.search = ExportSearch::Path;
            else if (kind == u"numbered")
                o.search = ExportSearch::Numbered;
            else
                error_ = QStringLiteral("--search: %1 is neither 'path' nor 'numbered'").arg(shown(kind));
        }
        // "--export=" sets the option to an empty name. Further down an empty path means that no
        // export was asked for, so it has to be caught here.
        for (const char* name : {"export", "trace"})
            if (error_.isEmpty() && parser_.isSet(name) && parser_.value(name).isEmpty())
                error_ = QStringLiteral("--%1 needs a file name").arg(QString::fromLatin1(name));
        if (!error_.isEmpty())
            return;
        o.exportPath = parser_.value("export");
        o.tracePath = parser_.value("trace");
        if (o.exportPath.isEmpty()) {
            // isSet() is asked because Options holds a value for max-entries even when none was
            // given. The first of the four in this order is the one reported. --trace is not among
            // them, as it also works with the window.
            for (const char* name : {"scale", "search", "max-entries", "steps"})
                if (error_.isEmpty() && parser_.isSet(name))
                    error_ = QStringLiteral("--%1 works only with --export").arg(QString::fromLatin1(name));
        } else if (o.steps != 0 && o.search == ExportSearch::None) {
            // --max-entries is accepted without --search, where it has nothing to limit; --steps
            // is not.
            error_ = QStringLiteral("--steps works only with --search");
        } else if (o.scale && pdfName(o.exportPath)) {
            // Tests whether a scale was given, not its value, so "--scale 1" is refused for a PDF
            // too.
            error_ = QStringLiteral("--scale: a PDF page has no scale; it takes a PNG export only");
        } else if (!o.tracePath.isEmpty() && sameFile(o.tracePath, o.exportPath)) {
            // An export writes the trace and the picture as separate files, and one name could not
            // hold both.
            error_ = QStringLiteral("--trace and --export name the same file %1").arg(shown(o.tracePath));
        }
    }

    static bool pdfName(const QString& path)
    {
        // suffix() is the part after the last dot, so "maze.v2.PDF" counts as a PDF and a name
        // without a dot does not.
        return QFileInfo(path).suffix().compare(u"pdf", Qt::CaseInsensitive) == 0;
    }

    // Also through a link to the other, when the files exist.
    static bool sameFile(const QString& a, const QString& b)
    {
        const QFileInfo first(a);
        const QFileInfo second(b);
        if (first.absoluteFilePath() == second.absoluteFilePath())
            return true;
        // canonicalFilePath() is empty for a file that does not exist, so without the exists()
        // tests two different new files would compare as the same.
        return first.exists() && second.exists() && first.canonicalFilePath() == second.canonicalFilePath();
    }

    // The parser gives names without their dashes; this puts back one for a single letter, two for
    // a longer name.
    static QString dashed(const QString& name)
    {
        return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    }

    // Starts from a fresh result, so options read before the error do not reach the caller.
    static ParsedCommandLine bad(const QString& error)
    {
        ParsedCommandLine out;
        out.action = ParsedCommandLine::Action::BadUsage;
        out.error = error;
        return out;
    }

    // parse() fails on an unknown option or on a value option at the end.
    QString parseError() const
    {
        if (!parser_.unknownOptionNames().isEmpty()) {
            // Shown as it was given: "-style" stays "-style".
            const QString name = parser_.unknownOptionNames().first();
            // Used when no argument below matches the name the parser reported.
            QString given = dashed(name);
            // mid(1) skips the program's name. The part from '=' on is cut off before comparing,
            // so "--colour=red" is reported as '--colour'.
            for (const QString& argument : arguments_.mid(1))
                if (const QString option = argument.section(u'=', 0, 0);
                    option.endsWith(name) &&
                    (option == u'-' + name || option == dashed(name) || option == QStringLiteral("--") + name)) {
                    given = option;
                    break;
                }
            return QStringLiteral("unknown option %1").arg(shown(given));
        }
        // A value option takes whatever argument follows it, even one with dashes: "--size --draw"
        // gives size the text "--draw". One left without a value is therefore the last argument.
        const QString last = arguments_.isEmpty() ? QString() : arguments_.last();
        return QStringLiteral("%1 needs a value").arg(shown(last));
    }

    // Kept beside the parser because parseError() looks up how an option was spelled.
    QStringList arguments_;
    QCommandLineParser parser_;
    // The first problem found in a value; empty as long as there is none.
    QString error_;
};

}  // namespace

// Each call has its own Reader, so nothing carries over from one list of arguments to the next.
ParsedCommandLine parseCommandLine(const QStringList& arguments)
{
    return Reader(arguments).read();
}

// The ranges and defaults are plain text here. They repeat the limits in readNumbers(), the
// defaults in Options and those in runExport(), and have to be changed together with them. The
// whole text is one message for the translator, so any edit needs its translations updated.
QString helpText()
{
    return QCoreApplication::translate(
        "CommandLine", "Usage: bludisko [OPTION]...\n"
                       "Watch a depth-first search find its way through a maze. Without options the\n"
                       "window starts as always; the options fill in its boxes as their arrows would.\n"
                       "\n"
                       "  -h, --help                print this help and exit\n"
                       "  -v, --version             print the version and exit\n"
                       "      --size N              maze size, 5 to 20 (default 10)\n"
                       "      --monster ROW,COLUMN  the monster's cell, each 1 to the size (default 8,8)\n"
                       "      --start ROW,COLUMN    where the search starts, each 1 to the size (default 1,1)\n"
                       "      --walls TEXT          the number of random walls, taken as typed (default 50)\n"
                       "      --speed MS            the delay after each step, 0 to 2000 ms (default 200)\n"
                       "      --draw                build and draw the maze once the window is shown\n"
                       "      --seed N              0 to 4294967295: the same seed and settings give the\n"
                       "                            same maze on every machine\n"
                       "      --export FILE         write the maze to FILE, .png or .pdf, without a window\n"
                       "      --scale K             with a PNG export, every pixel K x K, 1 to 8 (default 1)\n"
                       "      --search KIND         with --export, search first: path or numbered\n"
                       "      --max-entries E       with --export, give up a search after E entries,\n"
                       "                            1 to 9223372036854775807 (default 10000000)\n"
                       "      --steps E             with --search, stop after the E-th entry and write\n"
                       "                            the picture as it stands, 1 to 9223372036854775807\n"
                       "      --trace FILE          write every step of every search to FILE as CSV\n"
                       "\n"
                       "Exit status: 0 done, 1 a file or the display could not be used, 2 a bad\n"
                       "option or value, 3 the search reached --max-entries.\n");
}

// BLUDISKO_VERSION is joined to its neighbours as a string literal, so the build must define it
// with its quotes. This text does not go through the translator.
QString versionText()
{
    return QStringLiteral("bludisko " BLUDISKO_VERSION "\n"
                          "Copyright The Bludisko developers. Licence: MIT <https://spdx.org/licenses/MIT.html>.\n");
}
