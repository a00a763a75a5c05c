// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "cli/CommandLine.h"

#include "cli/FileNames.h"
#include "cli/ProgramText.h"
#include "cli/WholeFile.h"
#include "cli/Worksheet.h"
#include "toolkit/IntText.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <limits>
#include <string_view>

namespace {

// A control character (a newline, say) shown as an escape, so an error stays one line.
QString escaped(const QString& text)
{
    // A carriage return, for instance, becomes \x0d. Backslashes are left as they are, so the
    // result is for reading and cannot be turned back into the text with certainty.
    QString out;
    for (const QChar c : text) {
        if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else if (c.category() == QChar::Other_Control)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// A value too long to repeat in one line is shown by its start.
QString shown(const QString& value)
{
    constexpr int Longest = 40;
    // The length is that of the raw text, and the cut is made before escaping. So no escape is
    // ever split in the middle, but a value full of control characters can show as more than 40
    // characters.
    if (value.size() <= Longest)
        return u'\'' + escaped(value) + u'\'';
    return u'\'' + escaped(value.left(Longest)) + programText("…' (%1 characters)").arg(value.size());
}

QString dashed(const QString& name)
{
    // The parser gives option names without their dashes: "h" becomes "-h" and "size" becomes
    // "--size".
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// Decimal digits alone, within [low, high] (low >= 0); no sign, no space. Any
// number of digits: the value stops growing once it passes high, so it never overflows.
std::optional<std::int64_t> wholeNumber(const QString& text, std::int64_t low, std::int64_t high)
{
    // Leading zeros are accepted, so "007" is 7. A bad character, an empty text and a value out of
    // range all give the same empty result, and the caller words the error.
    if (text.isEmpty())
        return std::nullopt;
    std::int64_t value = 0;
    bool tooLarge = false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        // This asks whether value * 10 + digit would pass high, without computing it. With high
        // 20, "25" comes to value 2 and digit 5: (20 - 5) / 10 is 1, and 2 > 1 marks it too large.
        // When the digit alone exceeds a small high, as in "9" with high 5, the quotient is cut to
        // 0 and the digit is still taken; the comparison after the loop then refuses it.
        if (!tooLarge && value > (high - digit) / 10)
            tooLarge = true;
        if (!tooLarge)
            value = value * 10 + digit;
    }
    if (tooLarge || value < low || value > high)
        return std::nullopt;
    return value;
}

// The options that name a file the program writes, in the order their clashes are told.
constexpr const char* Written[] = {"export", "save-maze", "trace"};

// Turns one argument list into a ParsedCommandLine. The constructor declares the options, and
// read() checks the form of the arguments, answers help and version, then lets the read steps fill
// the Options one after another. The steps share error_ and fileProblem_: the first problem found
// ends the reading and is the one told. Neither is ever cleared, so a Reader serves for a single
// read().
class Reader {
public:
    explicit Reader(const QStringList& arguments) : arguments_(arguments)
    {
        // With this mode "-size 12" means "--size 12", and "-hv" is one unknown option instead of
        // -h and -v together.
        parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        // A stray argument does not end the options, so those after it are still recognised.
        parser_.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
        parser_.addOption({{"h", "help"}, {}});
        parser_.addOption({{"v", "version"}, {}});
        parser_.addOption({"draw", {}});
        // The non-empty value name is what makes the parser demand a value for these options. A
        // name added here also needs a read step that fetches it and an entry in helpText().
        for (const char* name : {"size", "monster", "start", "walls", "speed", "seed", "export", "scale", "search",
                                 "max-entries", "steps", "trace", "maze", "save-maze"})
            parser_.addOption({name, {}, "value"});
    }

    ParsedCommandLine read()
    {
        ParsedCommandLine out;
        // The form is checked before help and version, so "--help" beside an unknown option is an
        // error. Values are checked after them, so "--help --size 0" still prints the help.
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
        Options& o = out.options;
        // The order matters. readFiles supplies the path that readMaze opens, readMaze replaces
        // the size that readCells measures the cells against, and readWalls has to know whether a
        // maze was loaded. A step is skipped once an earlier one has found a problem, so a maze
        // file is not even opened after a bad number.
        for (void (Reader::*step)(Options&) :
             {&Reader::readNumbers, &Reader::readFiles, &Reader::readMaze, &Reader::readCells, &Reader::readWalls})
            if (error_.isEmpty() && fileProblem_.isEmpty())
                (this->*step)(o);
        if (!fileProblem_.isEmpty()) {
            // The options read so far are dropped, so the caller gets the problem with default
            // options, as it does from bad().
            out = {};
            out.action = ParsedCommandLine::Action::FileProblem;
            out.error = fileProblem_;
            return out;
        }
        if (!error_.isEmpty())
            return bad(error_);
        return out;
    }

private:
    // What is wrong with the arguments as a whole: an unknown option, a stray argument.
    std::optional<QString> formError()
    {
        if (!parser_.parse(arguments_))
            return parseError();
        if (!parser_.positionalArguments().isEmpty())
            return programText("unexpected argument %1: bludisko takes options only")
                .arg(shown(parser_.positionalArguments().first()));
        return std::nullopt;
    }

    // The option's whole number when it is given and in range; a bad one is the error.
    // Of a repeated option the last value counts (QCommandLineParser::value).
    std::optional<std::int64_t> number(const char* name, std::int64_t low, std::int64_t high)
    {
        // An empty result means either not given or not valid, and in both cases the caller leaves
        // its default alone. The test of error_ keeps a later option from replacing the first
        // error.
        if (!parser_.isSet(name) || !error_.isEmpty())
            return std::nullopt;
        const QString text = parser_.value(name);
        const auto value = wholeNumber(text, low, high);
        if (!value)
            error_ = programText("--%1: %2 is not a whole number from %3 to %4")
                         .arg(QString::fromLatin1(name), shown(text))
                         .arg(low)
                         .arg(high);
        return value;
    }

    void readNumbers(Options& o)
    {
        if (const auto v = number("size", defaults::MinSize, defaults::MaxSize))
            o.size = static_cast<int>(*v);
        // Kept as typed and not checked here; readWalls() judges it once it is known whether a
        // window will open.
        if (parser_.isSet("walls"))
            o.walls = parser_.value("walls");
        if (const auto v = number("speed", 0, defaults::MaxSpeed))
            o.speed = static_cast<int>(*v);
        o.draw = parser_.isSet("draw");
        // The upper limit is the largest 32-bit unsigned value, so the cast below loses nothing.
        if (const auto v = number("seed", 0, std::numeric_limits<std::uint32_t>::max()))
            o.seed = static_cast<std::uint32_t>(*v);
        if (const auto v = number("scale", 1, defaults::MaxScale))
            o.scale = static_cast<int>(*v);
        if (const auto v = number("max-entries", 1, std::numeric_limits<std::int64_t>::max()))
            o.maxEntries = *v;
        // The least value accepted is 1, which leaves 0 in o.steps to mean that the option was not
        // given; readFiles() relies on that.
        if (const auto v = number("steps", 1, std::numeric_limits<std::int64_t>::max()))
            o.steps = *v;
    }

    // The files, the export's search, and what goes with what; all before anything runs.
    void readFiles(Options& o)
    {
        if (parser_.isSet("search")) {
            const QString kind = parser_.value("search");
            if (kind == u"path")
                o.search = ExportSearch::Path;
            else if (kind == u"numbered")
                o.search = ExportSearch::Numbered;
            else
                error_ = programText("--search: %1 is neither 'path' nor 'numbered'").arg(shown(kind));
        }
        // "--export=" counts as set but has an empty value. Refusing it here lets all the code
        // below take an empty path to mean that the option was not given.
        for (const char* name : {"export", "trace", "maze", "save-maze"})
            if (error_.isEmpty() && parser_.isSet(name) && parser_.value(name).isEmpty())
                error_ = programText("--%1 needs a file name").arg(QString::fromLatin1(name));
        if (!error_.isEmpty())
            return;
        o.exportPath = parser_.value("export");
        o.tracePath = parser_.value("trace");
        o.mazePath = parser_.value("maze");
        o.saveMazePath = parser_.value("save-maze");
        // Without --export the first of these options in list order is named, so "--search path
        // --steps 5" complains of --search. With --export the checks form one chain, and the
        // name's ending must be known to be good before its format is compared with PDF.
        if (o.exportPath.isEmpty()) {
            for (const char* name : {"scale", "search", "max-entries", "steps"})
                if (error_.isEmpty() && parser_.isSet(name))
                    error_ = programText("--%1 works only with --export").arg(QString::fromLatin1(name));
        } else if (o.steps != 0 && o.search == ExportSearch::None) {
            error_ = programText("--steps works only with --search");
        } else if (!pictureFormat(o.exportPath)) {
            error_ = programText("cannot write %1: the name must end in .png or .pdf").arg(shown(o.exportPath));
        } else if (o.scale && pictureFormat(o.exportPath) == PictureFormat::Pdf) {
            error_ = programText("--scale: a PDF page has no scale; it takes a PNG export only");
        }
        // --monster may go with --maze, since readCells() moves the file's monster; the size has
        // no such override.
        if (error_.isEmpty() && !o.mazePath.isEmpty() && parser_.isSet("size"))
            error_ = programText("--size cannot go with --maze: the maze file gives the size");
        // Called even when an error is already there: the loops in sameFiles() test error_ and
        // then do nothing.
        sameFiles();
    }

    // Two options that would write one file.
    void sameFiles()
    {
        // Compares each pair once: export with save-maze, export with trace, save-maze with trace.
        // The later name in Written comes first in the message, as in "--trace and --export name
        // the same file". --maze is a file to read and takes no part.
        for (std::size_t i = 0; i < std::size(Written) && error_.isEmpty(); ++i)
            for (std::size_t j = i + 1; j < std::size(Written) && error_.isEmpty(); ++j) {
                const QString first = parser_.value(Written[i]);
                const QString second = parser_.value(Written[j]);
                // An option that was not given has an empty value, and two of those must not count
                // as one file.
                if (!first.isEmpty() && !second.isEmpty() && sameFile(first, second))
                    error_ = programText("--%1 and --%2 name the same file %3")
                                 .arg(QString::fromLatin1(Written[j]), QString::fromLatin1(Written[i]), shown(second));
            }
    }

    // The maze file, read whole: its size, and its monster unless --monster moves it.
    void readMaze(Options& o)
    {
        if (o.mazePath.isEmpty())
            return;
        const auto bytes = readWhole(o.mazePath, static_cast<qint64>(NajvacsiSuborBludiska));
        // A file that cannot be read goes to fileProblem_, which ends as Action::FileProblem.
        // Faulty contents go to error_ below and end as Action::BadUsage. The help text promises
        // different exit statuses for the two, 1 and 2.
        if (const auto* problem = std::get_if<QString>(&bytes)) {
            fileProblem_ = escaped(*problem);
            return;
        }
        const QByteArray& text = std::get<QByteArray>(bytes);
        // The view borrows the bytes held in `bytes`, which stay alive to the end of this method.
        // The length is passed along, so a zero byte in the file does not cut the text short.
        const auto read = citajBludisko(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        if (const auto* chyba = std::get_if<ChybaSuboru>(&read)) {
            error_ = mazeFileProblem(o.mazePath, *chyba);
            return;
        }
        o.maze = std::get<SuborBludiska>(read);
        // From here on o.n() has to give the file's size: with a maze of 7, "--monster 8,1" is
        // refused even if the default size would allow it.
        o.size = o.maze->rozmer;
    }

    // The monster and the start, each ROW,COLUMN within the size.
    void readCells(Options& o)
    {
        for (const char* name : {"monster", "start"}) {
            if (!error_.isEmpty() || !parser_.isSet(name))
                continue;
            const QString text = parser_.value(name);
            // There must be exactly two parts. "3" and "3,4,5" fail on the count, "3," on its
            // empty second number, and "3, 4" on the space, which wholeNumber() does not accept.
            const QStringList parts = text.split(u',');
            const auto riadok = parts.size() == 2 ? wholeNumber(parts[0], 1, o.n()) : std::nullopt;
            const auto stlpec = parts.size() == 2 ? wholeNumber(parts[1], 1, o.n()) : std::nullopt;
            if (!riadok || !stlpec) {
                error_ = programText("--%1: %2 is not ROW,COLUMN with both from 1 to %3 (the size)")
                             .arg(QString::fromLatin1(name), shown(text))
                             .arg(o.n());
                return;
            }
            (std::string_view(name) == "monster" ? o.monster : o.start) =
                RiadokStlpec{static_cast<int>(*riadok), static_cast<int>(*stlpec)};
        }
        // Brings the two records of the monster into agreement. A given --monster is written into
        // the maze first, then o.monster is filled from the maze, so without the option it takes
        // the file's cell. The command line puts the row first while x is the column: "--monster
        // 2,5" gives netvorX 5 and netvorY 2.
        if (o.maze) {
            if (o.monster) {
                o.maze->netvorX = o.monster->stlpec;
                o.maze->netvorY = o.monster->riadok;
            }
            o.monster = RiadokStlpec{o.maze->netvorY, o.maze->netvorX};
        }
    }

    // Without a window the build reads the wall count at once: a count it would refuse is a bad value.
    void readWalls(Options& o)
    {
        // With a window the text goes into its box unjudged. A loaded maze has its walls already,
        // and without --walls there is no typed text to blame.
        if (!o.withoutWindow() || o.maze || !o.walls)
            return;
        if (!tryStrToInt(o.wallsText()))
            error_ = programText("--walls: %1 is not a valid integer value").arg(shown(*o.walls));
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
        // Only the first unknown option is told. The parser has stripped its dashes, so the
        // spelling is looked up again in arguments_.
        if (!parser_.unknownOptionNames().isEmpty()) {
            // Shown as it was given: "-style" stays "-style".
            const QString name = parser_.unknownOptionNames().first();
            // What is shown if none of the arguments matches the name.
            QString given = dashed(name);
            // The first argument is the program's own name and is skipped. Anything from '=' on is
            // cut off before comparing, so "--colour=red" is told as "--colour".
            for (const QString& argument : arguments_.mid(1))
                if (const QString option = argument.section(u'=', 0, 0);
                    option.endsWith(name) &&
                    (option == u'-' + name || option == dashed(name) || option == QStringLiteral("--") + name)) {
                    given = option;
                    break;
                }
            return programText("unknown option %1").arg(shown(given));
        }
        // For "bludisko --size" the parse fails with no unknown name, and the last argument,
        // "--size", is the one shown.
        const QString last = arguments_.isEmpty() ? QString() : arguments_.last();
        return programText("%1 needs a value").arg(shown(last));
    }

    // Kept beside the parser because parseError() needs the arguments as they were typed.
    QStringList arguments_;
    QCommandLineParser parser_;
    // The first usage error, or empty while there is none; number() and the read steps test it
    // before they go on.
    QString error_;
    QString fileProblem_;  // a file that could not be read: not a usage error
};

}  // namespace

// As QCommandLineParser expects, the first entry of the list is the program's name and is not read
// as an option.
ParsedCommandLine parseCommandLine(const QStringList& arguments)
{
    return Reader(arguments).read();
}

ParsedCommandLine parseCommandLine(int argc, const char* const* argv)
{
    // A negative undecodable means that all arguments could be decoded; otherwise it is the index
    // in argv of one that could not. In that case nothing is parsed, so not even --help is
    // answered.
    const DecodedArguments decoded = decodedArguments(argc, argv);
    if (decoded.undecodable < 0)
        return parseCommandLine(decoded.arguments);
    ParsedCommandLine out;
    out.action = ParsedCommandLine::Action::BadUsage;
    out.error =
        programText("%1 is not UTF-8 text, and a file name must be").arg(shown(shownBytes(argv[decoded.undecodable])));
    return out;
}

// The switch has no default, so a compiler that warns of unhandled enumerators points out a fault
// added without a text; the empty string is left for values outside the enumeration. The size
// limits, the byte count and the version are written out in these texts and have to be changed
// together with the maze reader's own.
const char* mazeFault(ChybaBludiska druh)
{
    switch (druh) {
    case ChybaBludiska::Hlavicka:
        return "not a maze file: its first line must be 'bludisko maze 1'";
    case ChybaBludiska::Verzia:
        return "a maze file of a version this program does not read (it reads 1)";
    case ChybaBludiska::PrilisVelky:
        return "not a maze file: longer than 65536 bytes";
    case ChybaBludiska::ZnakMimoAscii:
        return "a character that has no place in a maze file";
    case ChybaBludiska::Rozmer:
        return "the top border must be N cells wide, '+--' each and a last '+', N from 5 to 20";
    case ChybaBludiska::KratkyRiadok:
        return "the line ends early: every line of the maze is 3N + 1 characters long";
    case ChybaBludiska::DlhyRiadok:
        return "the line goes on past the maze's right border";
    case ChybaBludiska::Roh:
        return "'+' expected: a corner";
    case ChybaBludiska::VodorovnaStena:
        return "'--' or two spaces expected: a wall between two rows, or none";
    case ChybaBludiska::ZvislaStena:
        return "'|' or a space expected: a wall between two cells, or none";
    case ChybaBludiska::Bunka:
        return "a cell holds spaces, or 'M' for the monster";
    case ChybaBludiska::OtvorenyOkraj:
        return "the border is open here; it must be walled all round";
    case ChybaBludiska::ChybaRiadok:
        return "the file ends before the maze: N cells need 2N + 1 lines";
    case ChybaBludiska::NavyseRiadok:
        return "text after the maze's last line";
    case ChybaBludiska::ZiadnyNetvor:
        return "the maze has no monster 'M'";
    case ChybaBludiska::DruhyNetvor:
        return "a second monster 'M'; a maze has one";
    }
    return "";
}

// Gives the file:line:column form that many editors can jump to, such as "maze.txt:4:8: a second
// monster 'M'; a maze has one". The path is escaped so that a newline in a file name cannot break
// the line.
QString mazeFileProblem(const QString& path, const ChybaSuboru& chyba)
{
    return programText("%1:%2:%3: %4")
        .arg(escaped(path))
        .arg(chyba.riadok)
        .arg(chyba.stlpec)
        .arg(programText(mazeFault(chyba.druh)));
}

// Each arg() call fills the lowest-numbered marker still left, so the calls at the end must stay
// in the order of %1 to %11. A new marker in the middle means renumbering those after it. Each
// default cell is first joined into one "row,column" text, so it takes a single marker. The
// largest seed and entry counts are typed out and must match the limits in readNumbers().
QString helpText()
{
    return programText("Usage: bludisko [OPTION]...\n"
                       "Watch a depth-first search find its way through a maze. Without options the\n"
                       "window starts as always; the options fill in its boxes as their arrows would.\n"
                       "An option given more than once counts as given last.\n"
                       "\n"
                       "  -h, --help                print this help and exit\n"
                       "  -v, --version             print the version and exit\n"
                       "      --size N              maze size, %1 to %2 (default %3)\n"
                       "      --monster ROW,COLUMN  the monster's cell, each 1 to the size (default %4)\n"
                       "      --start ROW,COLUMN    where the search starts, each 1 to the size\n"
                       "                            (default %5)\n"
                       "      --walls TEXT          the number of random walls, taken as typed\n"
                       "                            (default %6)\n"
                       "      --speed MS            delay after each step, 0 to %7 ms (default %8)\n"
                       "      --draw                build and draw the maze once the window is shown\n"
                       "      --seed N              0 to 4294967295: the same seed and settings give the\n"
                       "                            same maze on every machine\n"
                       "      --maze FILE           open the maze in FILE instead of building one; its\n"
                       "                            size and monster are the file's, --monster moves it\n"
                       "      --save-maze FILE      write the maze to FILE as text, without a window\n"
                       "      --export FILE         write the maze to FILE, .png or .pdf, without a\n"
                       "                            window\n"
                       "      --scale K             with a PNG export, every pixel K x K, 1 to %9\n"
                       "                            (default %10)\n"
                       "      --search KIND         with --export, search first: path or numbered\n"
                       "      --max-entries E       with --export, give up a search after E entries,\n"
                       "                            1 to 9223372036854775807 (default %11)\n"
                       "      --steps E             with --search, stop after the E-th entry and write\n"
                       "                            the picture as it stands, 1 to 9223372036854775807\n"
                       "      --trace FILE          write every step of every search to FILE as CSV\n"
                       "\n"
                       "A value follows its option as the next argument or after '=' (--size=12).\n"
                       "Short options are not grouped (-hv) and long ones not abbreviated (--he).\n"
                       "Exit status: 0 done, 1 a file or the display could not be used, 2 a bad\n"
                       "option, value or maze file, 3 the search reached --max-entries.\n")
        .arg(defaults::MinSize)
        .arg(defaults::MaxSize)
        .arg(defaults::Size)
        .arg(QStringLiteral("%1,%2").arg(defaults::Monster.riadok).arg(defaults::Monster.stlpec))
        .arg(QStringLiteral("%1,%2").arg(defaults::Start.riadok).arg(defaults::Start.stlpec))
        .arg(QString::fromLatin1(defaults::Walls.data(), static_cast<qsizetype>(defaults::Walls.size())))
        .arg(defaults::MaxSpeed)
        .arg(defaults::Speed)
        .arg(defaults::MaxScale)
        .arg(defaults::Scale)
        .arg(defaults::MaxEntries);
}

QString versionText()
{
    // BLUDISKO_VERSION must be a string literal, because it is joined to its neighbours at compile
    // time.
    return QStringLiteral("bludisko " BLUDISKO_VERSION "\n"
                          "Copyright The Bludisko developers. Licence: MIT <https://spdx.org/licenses/MIT.html>.\n");
}
