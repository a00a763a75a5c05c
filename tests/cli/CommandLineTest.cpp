// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The program itself run with command lines: exit status, standard output and
// standard error, with no display in the environment, so that none of these
// may need one or open a window.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// The program's environment: no display, no Qt platform chosen, the locale `lang`.
QProcessEnvironment programEnvironment(const QString& lang)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), lang);
#ifdef BLUDISKO_LSAN_SUPPRESSIONS
    // Under the sanitizer build the program reports Qt's and the font system's caches at exit.
    env.insert(QStringLiteral("LSAN_OPTIONS"),
               QStringLiteral("suppressions=" BLUDISKO_LSAN_SUPPRESSIONS ":print_suppressions=0"));
#endif
    return env;
}

// Runs the program with `arguments`, no display and no Qt platform chosen.
Result run(const QStringList& arguments, const QStringList& setEnv = {}, const QString& workDir = {})
{
    QProcess p;
    QProcessEnvironment env = programEnvironment(QStringLiteral("C.UTF-8"));
    for (const QString& pair : setEnv)
        env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    p.setProcessEnvironment(env);
    if (!workDir.isEmpty())
        p.setWorkingDirectory(workDir);
    p.start(QStringLiteral(BLUDISKO_BINARY), arguments);
    EXPECT_TRUE(p.waitForFinished(120'000)) << "the program did not end";
    Result r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

const std::string TryHelp = "Try 'bludisko --help'.\n";

struct Case {
    const char* name;
    QStringList arguments;
    int status;
    std::string out;  // exact, or its start when it ends with "..."
    std::string err;
    QStringList env = {};
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

bool matches(const std::string& expected, const std::string& actual)
{
    if (expected.size() >= 3 && expected.ends_with("..."))
        return actual.starts_with(expected.substr(0, expected.size() - 3));
    return actual == expected;
}

class CommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLine, ExitStatusAndOutput)
{
    const Case& c = GetParam();
    const Result r = run(c.arguments, c.env);
    EXPECT_EQ(r.status, c.status);
    EXPECT_PRED2(matches, c.out, r.out);
    EXPECT_PRED2(matches, c.err, r.err);
}

const QString Long(10'000, u'7');

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    ::testing::Values(
        Case{"Help", {"--help"}, 0, "Usage: bludisko [OPTION]...\n...", ""},
        Case{"HelpShort", {"-h"}, 0, "Usage: bludisko [OPTION]...\n...", ""},
        Case{"HelpSlovak", {"--help"}, 0, "Použitie: bludisko [VOĽBA]...\n...", "", {"LANG=sk_SK.UTF-8"}},
        Case{"Version", {"--version"}, 0, "bludisko " BLUDISKO_VERSION "\nCopyright The Bludisko developers. ...", ""},
        Case{"VersionShort", {"-v"}, 0, "bludisko " BLUDISKO_VERSION "\n...", ""},
        Case{"QtsOwnOption", {"-style", "fusion"}, 2, "", "bludisko: unknown option '-style'\n" + TryHelp},
        Case{
            "QtsPlatformOption", {"-platform", "offscreen"}, 2, "", "bludisko: unknown option '-platform'\n" + TryHelp},
        Case{"UnknownLong", {"--colour=red"}, 2, "", "bludisko: unknown option '--colour'\n" + TryHelp},
        Case{"HelpAllIsNotThere", {"--help-all"}, 2, "", "bludisko: unknown option '--help-all'\n" + TryHelp},
        Case{"Stray",
             {"maze.png"},
             2,
             "",
             "bludisko: unexpected argument 'maze.png': bludisko takes options only\n" + TryHelp},
        // An option given twice counts as given last, a flag as given once.
        Case{"RepeatedLastCounts",
             {"--size", "5", "--size", "21"},
             2,
             "",
             "bludisko: --size: '21' is not a whole number from 5 to 20\n" + TryHelp},
        Case{"RepeatedEarlierBadValueIsOverridden",
             {"--size", "21", "--size", "5", "--monster", "6,6", "--monster", "5,5"},
             1,
             "",
             "bludisko: cannot open display ''\n"},
        Case{"RepeatedFlag", {"--draw", "--draw"}, 1, "", "bludisko: cannot open display ''\n"},
        Case{"ErrorsInSlovak",
             {"--size", "21"},
             2,
             "",
             "bludisko: --size: '21' nie je celé číslo od 5 do 20\nSkúste 'bludisko --help'.\n",
             {"LANG=sk_SK.UTF-8"}},
        Case{"ReadErrorInSlovak",
             {"--maze", "/dev/null/m.txt"},
             1,
             "",
             "bludisko: nedá sa prečítať '/dev/null/m.txt': Not a directory\n",
             {"LANG=sk_SK.UTF-8"}},
        // Short options are not grouped and long ones not abbreviated; the man page says so.
        Case{"GroupedShortOptions", {"-hv"}, 2, "", "bludisko: unknown option '-hv'\n" + TryHelp},
        Case{"Abbreviated", {"--hel"}, 2, "", "bludisko: unknown option '--hel'\n" + TryHelp},
        // Numbers around 2^31, 2^63 and of 20 digits: read without overflow, a value
        // taken goes on to the display (status 1), one refused is a usage error.
        Case{"SeedTwoToThe31", {"--seed", "2147483648"}, 1, "", "bludisko: cannot open display ''\n"},
        Case{"SeedLargest", {"--seed", "4294967295"}, 1, "", "bludisko: cannot open display ''\n"},
        Case{
            "SeedLeadingZeros", {"--seed", "000000000000000000000000042"}, 1, "", "bludisko: cannot open display ''\n"},
        Case{"MaxEntriesTwoToThe63",
             {"--export", "m.png", "--max-entries", "9223372036854775808"},
             2,
             "",
             "bludisko: --max-entries: '9223372036854775808' is not a whole number from 1 to 9223372036854775807\n" +
                 TryHelp},
        Case{"MaxEntriesNineteenNines",
             {"--export", "m.png", "--max-entries", "9999999999999999999"},
             2,
             "",
             "bludisko: --max-entries: '9999999999999999999' is not a whole number from 1 to 9223372036854775807\n" +
                 TryHelp},
        Case{"SizeTwentyDigits",
             {"--size", "18446744073709551621"},
             2,
             "",
             "bludisko: --size: '18446744073709551621' is not a whole number from 5 to 20\n" + TryHelp},
        Case{"MissingValue", {"--size"}, 2, "", "bludisko: '--size' needs a value\n" + TryHelp},
        Case{"SizeTooLarge",
             {"--size", "21"},
             2,
             "",
             "bludisko: --size: '21' is not a whole number from 5 to 20\n" + TryHelp},
        Case{"SizeTooSmall",
             {"--size=4"},
             2,
             "",
             "bludisko: --size: '4' is not a whole number from 5 to 20\n" + TryHelp},
        Case{"SizeNotANumber",
             {"--size", "ten"},
             2,
             "",
             "bludisko: --size: 'ten' is not a whole number from 5 to 20\n" + TryHelp},
        Case{"NewlineInAValueStaysOneLine",
             {"--size", "1\n2"},
             2,
             "",
             "bludisko: --size: '1\\n2' is not a whole number from 5 to 20\n" + TryHelp},
        Case{"SizeEmpty", {"--size", ""}, 2, "", "bludisko: --size: '' is not a whole number from 5 to 20\n" + TryHelp},
        Case{"SizeSigned",
             {"--size", "+7"},
             2,
             "",
             "bludisko: --size: '+7' is not a whole number from 5 to 20\n" + TryHelp},
        Case{"SizeTenThousandDigits",
             {"--size", Long},
             2,
             "",
             "bludisko: --size: '" + std::string(40, '7') +
                 "…' (10000 characters) is not a whole number from 5 to 20\n" + TryHelp},
        Case{"MonsterOutsideDefaultSize",
             {"--monster", "11,3"},
             2,
             "",
             "bludisko: --monster: '11,3' is not ROW,COLUMN with both from 1 to 10 (the size)\n" + TryHelp},
        Case{"MonsterOutsideGivenSize",
             {"--monster", "6,1", "--size", "5"},
             2,
             "",
             "bludisko: --monster: '6,1' is not ROW,COLUMN with both from 1 to 5 (the size)\n" + TryHelp},
        Case{"StartZero",
             {"--start", "0,1"},
             2,
             "",
             "bludisko: --start: '0,1' is not ROW,COLUMN with both from 1 to 10 (the size)\n" + TryHelp},
        Case{"StartOneNumber",
             {"--start", "3"},
             2,
             "",
             "bludisko: --start: '3' is not ROW,COLUMN with both from 1 to 10 (the size)\n" + TryHelp},
        Case{"SpeedTooLarge",
             {"--speed", "2001"},
             2,
             "",
             "bludisko: --speed: '2001' is not a whole number from 0 to 2000\n" + TryHelp},
        Case{"SeedTooLarge",
             {"--seed", "4294967296"},
             2,
             "",
             "bludisko: --seed: '4294967296' is not a whole number from 0 to 4294967295\n" + TryHelp},
        Case{"SeedNegative",
             {"--seed", "-1"},
             2,
             "",
             "bludisko: --seed: '-1' is not a whole number from 0 to 4294967295\n" + TryHelp},
        Case{"ScaleWithoutExport", {"--scale", "2"}, 2, "", "bludisko: --scale works only with --export\n" + TryHelp},
        Case{"SearchWithoutExport",
             {"--search", "path"},
             2,
             "",
             "bludisko: --search works only with --export\n" + TryHelp},
        Case{"ScaleOutOfRange",
             {"--export", "m.png", "--scale", "9"},
             2,
             "",
             "bludisko: --scale: '9' is not a whole number from 1 to 8\n" + TryHelp},
        Case{"ScaleWithPdf",
             {"--export", "m.pdf", "--scale", "2"},
             2,
             "",
             "bludisko: --scale: a PDF page has no scale; it takes a PNG export only\n" + TryHelp},
        Case{"SearchUnknown",
             {"--export", "m.png", "--search", "maze"},
             2,
             "",
             "bludisko: --search: 'maze' is neither 'path' nor 'numbered'\n" + TryHelp},
        Case{"MaxEntriesZero",
             {"--export", "m.png", "--max-entries", "0"},
             2,
             "",
             "bludisko: --max-entries: '0' is not a whole number from 1 to 9223372036854775807\n" + TryHelp},
        Case{"StepsWithoutExport", {"--steps", "100"}, 2, "", "bludisko: --steps works only with --export\n" + TryHelp},
        Case{"StepsWithoutSearch",
             {"--export", "m.png", "--steps", "100"},
             2,
             "",
             "bludisko: --steps works only with --search\n" + TryHelp},
        Case{"StepsZero",
             {"--export", "m.png", "--search", "path", "--steps", "0"},
             2,
             "",
             "bludisko: --steps: '0' is not a whole number from 1 to 9223372036854775807\n" + TryHelp},
        Case{"ExportEmpty", {"--export", ""}, 2, "", "bludisko: --export needs a file name\n" + TryHelp},
        Case{"TraceSameAsExport",
             {"--export", "m.png", "--trace", "./m.png"},
             2,
             "",
             "bludisko: --trace and --export name the same file './m.png'\n" + TryHelp},
        Case{"WallCountRefused",
             {"--export", "m.png", "--walls", "12x"},
             2,
             "",
             "bludisko: --walls: '12x' is not a valid integer value\n" + TryHelp},
        Case{"WallCountRefusedForAMazeFile",
             {"--save-maze", "m.txt", "--walls", ""},
             2,
             "",
             "bludisko: --walls: '' is not a valid integer value\n" + TryHelp},
        Case{"UnknownSuffix",
             {"--export", "m.jpg"},
             2,
             "",
             "bludisko: cannot write 'm.jpg': the name must end in .png or .pdf\n" + TryHelp},
        Case{"FolderWithoutSuffix",
             {"--export", "/tmp"},
             2,
             "",
             "bludisko: cannot write '/tmp': the name must end in .png or .pdf\n" + TryHelp},
        Case{"SizeWithMaze",
             {"--maze", "m.txt", "--size", "7"},
             2,
             "",
             "bludisko: --size cannot go with --maze: the maze file gives the size\n" + TryHelp},
        Case{"MazeEmpty", {"--maze="}, 2, "", "bludisko: --maze needs a file name\n" + TryHelp},
        Case{"MazeMissing",
             {"--maze", "/nonexistent/m.txt"},
             1,
             "",
             "bludisko: cannot read '/nonexistent/m.txt': No such file or directory\n"},
        Case{"MazeIsAFolder", {"--maze", "/tmp"}, 1, "", "bludisko: '/tmp' is not a regular file\n"},
        Case{"MazeThatIsNotOne",
             {"--maze", "/etc/passwd"},
             2,
             "",
             "bludisko: /etc/passwd:1:1: not a maze file: its first line must be 'bludisko maze 1'\n" + TryHelp},
        Case{"NoDisplay", {}, 1, "", "bludisko: cannot open display ''\n"},
        Case{"DisplayThatIsNotThere",
             {"--size", "5"},
             1,
             "",
             "bludisko: cannot open display ':219'\n",
             {"DISPLAY=:219"}},
        Case{"WaylandThatIsNotThere",
             {},
             1,
             "",
             "bludisko: cannot open display 'wayland-219'\n",
             {"WAYLAND_DISPLAY=wayland-219", "XDG_RUNTIME_DIR=/nonexistent"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Help, FitsEightyColumnsInBothLanguages)
{
    for (const QStringList& env : {QStringList{}, QStringList{"LANG=sk_SK.UTF-8"}}) {
        const Result r = run({"--help"}, env);
        ASSERT_EQ(r.status, 0);
        const QStringList lines = QString::fromStdString(r.out).split(u'\n');
        ASSERT_GT(lines.size(), 20);
        for (const QString& line : lines)
            EXPECT_LE(line.size(), 80) << env.join(u' ').toStdString() << ": " << line.toStdString();
    }
}

// ---------------------------------------------------------------------------
// The files named, in a folder of links, FIFOs, devices, read-only and missing
// folders, long and non-UTF-8 names and the program's own file: each written as
// named or refused before anything runs, and nothing left that was not named.

struct FileCase {
    const char* name;
    std::string setup;      // shell commands run in the folder first
    std::string arguments;  // shell words, after the program
    int status;
    std::string err;   // exact, or its start when it ends with "..."
    QStringList left;  // what the folder holds afterwards, folders' contents as "folder/name"
    bool needsUnprivileged = false;
};

void PrintTo(const FileCase& c, std::ostream* os)
{
    *os << c.name;
}

class NamedFiles : public ::testing::TestWithParam<FileCase> {};

const std::string Long300(300, 'a');
const std::string Long300Told = "bludisko: cannot write '" + Long300 + ".csv': File name too long\n";

TEST_P(NamedFiles, WrittenAsNamedOrRefusedFirst)
{
    const FileCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Root writes into a read-only folder: there the program runs as nobody, in a folder open to all.
    QString as;
    if (c.needsUnprivileged && ::geteuid() == 0) {
        if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            GTEST_SKIP() << "root, and no setpriv to run as another user";
        as = QStringLiteral("setpriv --reuid=65534 --regid=65534 --clear-groups ");
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    }
    // Under LANG=C, where Qt 6.4 decodes a name that is not UTF-8 with a loss.
    const QString script =
        QStringLiteral("cd \"$1\" || exit 99; bin=\"$2\"; %1\n%2\"$bin\" %3")
            .arg(QString::fromStdString(c.setup.empty() ? ":" : c.setup), as, QString::fromStdString(c.arguments));
    QProcess p;
    p.setProcessEnvironment(programEnvironment(QStringLiteral("C")));
    p.start(QStringLiteral("bash"),
            {QStringLiteral("-c"), script, QStringLiteral("bash"), dir.path(), QStringLiteral(BLUDISKO_BINARY)});
    ASSERT_TRUE(p.waitForFinished(120'000)) << "the program did not end";
    const std::string err = p.readAllStandardError().toStdString();
    EXPECT_EQ(p.exitCode(), c.status) << err;
    EXPECT_PRED2(matches, c.err, err);
    QStringList left;
    QDirIterator it(dir.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        left << QDir(dir.path()).relativeFilePath(it.next());
    left.sort();
    EXPECT_EQ(left, c.left) << left.join(u' ').toStdString();
    QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("u+rwx"), dir.path()});
}

const std::string SameFile = "bludisko: --trace and --export name the same file ";

INSTANTIATE_TEST_SUITE_P(
    Table, NamedFiles,
    ::testing::Values(
        FileCase{"LinkedFolderNewFiles",
                 "mkdir d; ln -s d dl",
                 "--export d/x.png --trace dl/x.png",
                 2,
                 SameFile + "'dl/x.png'\n" + TryHelp,
                 {"d", "dl"}},
        FileCase{"DotDot", "mkdir d", "--export d/../x.png --trace x.png", 2, SameFile + "'x.png'\n" + TryHelp, {"d"}},
        FileCase{"LinkToTheFile",
                 "echo old > t.png; ln -s t.png l.png",
                 "--export t.png --trace l.png",
                 2,
                 SameFile + "'l.png'\n" + TryHelp,
                 {"l.png", "t.png"}},
        FileCase{"DanglingLinkToTheOther",
                 "ln -s new.png l.png",
                 "--export new.png --trace l.png",
                 2,
                 SameFile + "'l.png'\n" + TryHelp,
                 {"l.png"}},
        FileCase{
            "NamesDifferingInCaseOnly", "", "--export X.png --trace x.PNG", 2, SameFile + "'x.PNG'\n" + TryHelp, {}},
        FileCase{"MazeFileAndTrace",
                 "",
                 "--save-maze m.txt --trace ./m.txt",
                 2,
                 "bludisko: --trace and --save-maze name the same file './m.txt'\n" + TryHelp,
                 {}},
        FileCase{"FifoAsTrace",
                 "mkfifo f.csv",
                 "--export m.png --trace f.csv --search path",
                 1,
                 "bludisko: 'f.csv' is not a regular file\n",
                 {"f.csv"}},
        FileCase{"FifoAsMaze",
                 "mkfifo f.txt",
                 "--maze f.txt --export m.png",
                 1,
                 "bludisko: 'f.txt' is not a regular file\n",
                 {"f.txt"}},
        FileCase{"DeviceAsMaze",
                 "",
                 "--maze /dev/zero --export m.png",
                 1,
                 "bludisko: '/dev/zero' is not a regular file\n",
                 {}},
        FileCase{"DeviceAsMazeFileToWrite",
                 "ln -s /dev/null n.txt",
                 "--save-maze n.txt",
                 1,
                 "bludisko: 'n.txt' is not a regular file\n",
                 {"n.txt"}},
        FileCase{"ReadOnlyFolderForTheTrace",
                 "mkdir ro; chmod 555 ro",
                 "--export m.png --trace ro/t.csv --search path",
                 1,
                 "bludisko: cannot write 'ro/t.csv': ...",
                 {"ro"},
                 true},
        FileCase{"MissingFolderForTheMaze",
                 "",
                 "--export m.png --save-maze no/m.txt",
                 1,
                 "bludisko: cannot write 'no/m.txt': the folder 'no' does not exist\n",
                 {}},
        FileCase{
            "TraceNameTooLong", "", "--export m.png --search path --trace " + Long300 + ".csv", 1, Long300Told, {}},
        FileCase{"MazeNameTooLong",
                 "",
                 "--save-maze " + Long300 + ".txt --export m.png",
                 1,
                 "bludisko: cannot write '" + Long300 + ".txt': File name too long\n",
                 {}},
        FileCase{"NotUtf8Picture",
                 "",
                 "--export $'\\xe9t\\xe9.png'",
                 2,
                 "bludisko: '\\xe9t\\xe9.png' is not UTF-8 text, and a file name must be\n" + TryHelp,
                 {}},
        FileCase{"NotUtf8Maze",
                 "",
                 "--maze $'m\\xff.txt'",
                 2,
                 "bludisko: 'm\\xff.txt' is not UTF-8 text, and a file name must be\n" + TryHelp,
                 {}},
        FileCase{"Utf8NameUnderLangC",
                 "",
                 "--export été.png --save-maze été.txt",
                 0,
                 "",
                 {QStringLiteral("été.png"), QStringLiteral("été.txt")}},
        FileCase{"TheProgramItselfAsTrace",
                 "cp \"$bin\" prog; bin=./prog",
                 "--export m.png --trace prog",
                 1,
                 "bludisko: cannot write 'prog': it is this program itself\n",
                 {"prog"}},
        FileCase{"TheProgramAsMaze",
                 "",
                 "--maze \"$bin\" --export m.png",
                 2,
                 "bludisko: " BLUDISKO_BINARY ":1:1: not a maze file: longer than 65536 bytes\n" + TryHelp,
                 {}},
        FileCase{"MazeReadThenWrittenOverItself",
                 "\"$bin\" --save-maze m.txt --seed 1",
                 "--maze m.txt --save-maze m.txt --monster 2,2",
                 0,
                 "",
                 {"m.txt"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Exports: what they print, and the files they leave.

class Export : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QStringList files() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    QTemporaryDir dir;
};

TEST_F(Export, SearchesPrintTheirOwnWordsAndTheFileIsThere)
{
    struct Row {
        QStringList arguments;
        std::string out;
    } rows[] = {
        {{"--seed", "42", "--size", "12", "--walls", "90"}, ""},
        {{"--seed", "42", "--size", "12", "--walls", "90", "--search", "path"}, "Mám\n"},
        {{"--seed", "42", "--size", "12", "--walls", "90", "--search", "numbered"}, "mam\n"},
        {{"--seed", "1", "--size", "5", "--walls", "30", "--search", "path"}, "Netvor sa nedá nájsť\n"},
        {{"--seed", "1", "--size", "5", "--walls", "30", "--search", "numbered"}, "Netvor sa neda najst\n"},
    };
    for (const Row& row : rows) {
        QFile::remove(path("m.png"));
        const Result r = run(QStringList{"--export", path("m.png")} + row.arguments);
        EXPECT_EQ(r.status, 0) << row.arguments.join(u' ').toStdString();
        EXPECT_EQ(r.out, row.out);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(files(), QStringList{"m.png"});
    }
}

TEST_F(Export, SameSeedSameFileAndAScaledPngIsLarger)
{
    const QStringList common{"--seed", "42", "--size", "12", "--walls", "90", "--search", "path"};
    ASSERT_EQ(run(QStringList{"--export", path("a.png")} + common).status, 0);
    ASSERT_EQ(run(QStringList{"--export", path("b.png")} + common).status, 0);
    ASSERT_EQ(run(QStringList{"--export", path("c.png"), "--scale", "4"} + common).status, 0);
    QFile a(path("a.png"));
    QFile b(path("b.png"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
    EXPECT_EQ(QImage(path("a.png")).size(), QSize(379, 379));
    EXPECT_EQ(QImage(path("c.png")).size(), QSize(4 * 379, 4 * 379));
}

TEST_F(Export, MazeSavedAndOpenedAgainGivesTheSamePicture)
{
    const Result first = run({"--export", path("a.png"), "--save-maze", path("m.txt"), "--seed", "42", "--size", "12",
                              "--walls", "90", "--search", "numbered"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, "mam\n");
    const Result again = run({"--maze", path("m.txt"), "--export", path("b.png"), "--search", "numbered"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, "mam\n");
    QFile a(path("a.png"));
    QFile b(path("b.png"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());

    // --monster moves the file's monster; the walls stay.
    ASSERT_EQ(run({"--maze", path("m.txt"), "--monster", "1,2", "--save-maze", path("n.txt")}).status, 0);
    QFile m(path("m.txt"));
    QFile n(path("n.txt"));
    ASSERT_TRUE(m.open(QIODevice::ReadOnly) && n.open(QIODevice::ReadOnly));
    const QByteArray withoutMonster = m.readAll().replace('M', ' ');
    const QByteArray moved = n.readAll();
    EXPECT_EQ(moved.indexOf('M'), moved.indexOf('\n', moved.indexOf('\n') + 1) + 6) << moved.toStdString();
    EXPECT_EQ(QByteArray(moved).replace('M', ' '), withoutMonster);
}

// Every maze drawn in the guides (a code block under "bludisko maze 1") opens, and is written back as drawn.
TEST_F(Export, EveryMazeOfTheGuidesOpensAndIsSavedAsDrawn)
{
    int mazes = 0;
    const QDir docs(QStringLiteral(BLUDISKO_SOURCE_DIR "/docs"));
    for (const QString& name : docs.entryList({QStringLiteral("*.md"), QStringLiteral("*.txt")}, QDir::Files)) {
        QFile file(docs.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QStringList blocks = name.endsWith(u".txt") ? QStringList{text} : text.split(QStringLiteral("```"));
        for (const QString& block : blocks) {
            const QString maze = block.trimmed() + u'\n';
            if (!maze.startsWith(QStringLiteral("bludisko maze 1\n")))
                continue;
            ++mazes;
            QFile in(path(QStringLiteral("in.txt")));
            ASSERT_TRUE(in.open(QIODevice::WriteOnly | QIODevice::Truncate));
            in.write(maze.toUtf8());
            in.close();
            QFile::remove(path(QStringLiteral("out.txt")));
            const Result r = run({"--maze", in.fileName(), "--save-maze", path(QStringLiteral("out.txt"))});
            ASSERT_EQ(r.status, 0) << name.toStdString() << ": " << r.err;
            QFile out(path(QStringLiteral("out.txt")));
            ASSERT_TRUE(out.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromUtf8(out.readAll()), maze) << name.toStdString();
        }
    }
    EXPECT_GE(mazes, 6) << "the guides' mazes were not found";
}

TEST_F(Export, ARepeatedOptionCountsAsGivenLast)
{
    const Result r = run({"--export", path("m.png"), "--size", "25", "--size", "5", "--scale", "9", "--scale", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(QImage(path("m.png")).size(), QSize(30 * 5 + 19, 30 * 5 + 19));
}

TEST_F(Export, EntryLimitWritesNoPictureButTheTraceAsFarAsItRan)
{
    const Result r = run({"--export", path("m.png"), "--trace", path("t.csv"), "--seed", "1", "--size", "20", "--walls",
                          "150", "--search", "path", "--max-entries", "5000"});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "bludisko: the search made 5000 entries without ending; no picture is written "
                     "(--max-entries lets it run longer; --steps 5000 writes the picture at that step)\n");
    EXPECT_EQ(files(), QStringList{"t.csv"});
    QFile trace(path("t.csv"));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = trace.readAll().split('\n');
    ASSERT_GT(lines.size(), 5001);
    EXPECT_EQ(lines[0], "search,step,event,row,column,depth,move");
    EXPECT_EQ(lines[1], "1,1,enter,1,1,1,");
    int enters = 0;
    int stops = 0;
    for (const QByteArray& line : lines) {
        enters += line.contains(",enter,");
        stops += line.contains(",stop,");
    }
    EXPECT_EQ(enters, 5000);
    EXPECT_EQ(stops, 1);
}

TEST_F(Export, StepsWritesThePictureAtThatStepAndTheTraceEndsThere)
{
    const QStringList common{"--seed", "1", "--size", "20", "--walls", "150", "--search", "numbered"};
    const Result r = run(QStringList{"--export", path("m.png"), "--trace", path("t.csv"), "--steps", "5000"} + common);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "stopped at step 5000\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(files(), (QStringList{"m.png", "t.csv"}));
    EXPECT_EQ(QImage(path("m.png")).size(), QSize(619, 619));
    QFile trace(path("t.csv"));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = trace.readAll().trimmed().split('\n');
    const auto enters =
        std::count_if(lines.begin(), lines.end(), [](const QByteArray& l) { return l.contains(",enter,"); });
    EXPECT_EQ(enters, 5000);
    EXPECT_TRUE(lines.last().contains(",enter,")) << lines.last().toStdString();
    for (const QByteArray& line : lines)
        ASSERT_FALSE(line.contains(",stop,")) << "the search is not unwound";

    // A step past the end of the search: its own end, its own words.
    const Result past = run(QStringList{"--export", path("e.png"), "--steps", "100000", "--seed", "1", "--size", "5",
                                        "--walls", "30", "--search", "path"});
    EXPECT_EQ(past.status, 0);
    EXPECT_EQ(past.out, "Netvor sa nedá nájsť\n");
}

TEST_F(Export, TargetsThatAreNotRegularFilesAreRefusedAndLeftAlone)
{
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    QDir(dir.path()).mkdir(QStringLiteral("folder.png"));
    // A device under a picture's name.
    ASSERT_EQ(::symlink("/dev/null", path("dev.png").toLocal8Bit().constData()), 0);
    const auto notRegular = [](const QString& name) {
        return "bludisko: '" + name.toStdString() + "' is not a regular file\n";
    };
    struct Row {
        QStringList arguments;
        std::string err;
    } rows[] = {
        {{"--export", path("folder.png")}, notRegular(path("folder.png"))},
        {{"--export", path("dev.png")}, notRegular(path("dev.png"))},
        {{"--export", path("m.png"), "--trace", path("folder")}, notRegular(path("folder"))},
        {{"--export", path("m.png"), "--trace", "/dev/null"}, notRegular("/dev/null")},
        {{"--export", path("missing/m.png")},
         "bludisko: cannot write '" + path("missing/m.png").toStdString() + "': the folder '" +
             path("missing").toStdString() + "' does not exist\n"},
    };
    for (const Row& row : rows) {
        const Result r = run(row.arguments);
        EXPECT_EQ(r.status, 1) << row.arguments.join(u' ').toStdString();
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, row.err);
    }
    EXPECT_EQ(files(), (QStringList{"dev.png", "folder", "folder.png"}));
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/null")).exists());
}

// A filesystem of the test's own, mounted in a mount namespace of its own
// (unshare), so that a full disk and a read-only one are real and harmless.
std::optional<Result> inSmallFilesystem(const QString& mountPoint, const QString& options, const QString& before,
                                        const QStringList& arguments)
{
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        return std::nullopt;
    QString script = QStringLiteral("mount -t tmpfs -o %1 bludisko-test '%2' || exit 99; cd '%2' && %3 '%4'")
                         .arg(options, mountPoint, before, QStringLiteral(BLUDISKO_BINARY));
    for (const QString& a : arguments)
        script += QStringLiteral(" '%1'").arg(a);
    script += QStringLiteral("; ");
    // The listing of the filesystem after the program, from inside the namespace, on standard error.
    script += QStringLiteral("status=$?; ls -A >&2; exit $status");
    const QStringList wrapped{"-rm", "sh", "-c", script};
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
#ifdef BLUDISKO_LSAN_SUPPRESSIONS
    env.insert(QStringLiteral("LSAN_OPTIONS"),
               QStringLiteral("suppressions=" BLUDISKO_LSAN_SUPPRESSIONS ":print_suppressions=0"));
#endif
    p.setProcessEnvironment(env);
    p.start(unshare, wrapped);
    if (!p.waitForFinished(60'000))
        return std::nullopt;
    Result r{p.exitCode(), p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
    if (r.status == 99)
        return std::nullopt;
    return r;
}

TEST_F(Export, FullDiskLeavesNothingBehindAndKeepsTheOldFile)
{
    // 48 KiB hold the old file, not a 4-times-scaled worksheet of the largest maze nor its trace.
    const auto r =
        inSmallFilesystem(dir.path(), QStringLiteral("size=48k"), QStringLiteral("echo old > m.png;"),
                          {"--export", "m.png", "--size", "20", "--scale", "8", "--seed", "3", "--walls", "100"});
    if (!r)
        GTEST_SKIP() << "no mount namespace here";
    EXPECT_EQ(r->status, 1);
    // Then the listing: the old file alone, no temporary file left.
    EXPECT_EQ(r->err, "bludisko: cannot write 'm.png': No space left on device\nm.png\n");
}

TEST_F(Export, FullDiskDuringATraceIsToldOnceAndTheSearchGoesOn)
{
    const auto r = inSmallFilesystem(dir.path(), QStringLiteral("size=64k"), {},
                                     {"--export", "/tmp/bludisko-unused.png", "--trace", "t.csv", "--seed", "1",
                                      "--size", "20", "--walls", "150", "--search", "path", "--max-entries", "200000"});
    if (!r)
        GTEST_SKIP() << "no mount namespace here";
    EXPECT_EQ(r->status, 3);
    const std::string told = "bludisko: cannot write 't.csv': No space left on device; the trace is given up, the "
                             "search goes on\n";
    ASSERT_NE(r->err.find(told), std::string::npos) << r->err;
    EXPECT_EQ(r->err.find(told), r->err.rfind(told)) << "told more than once";
    EXPECT_NE(r->err.find("the search made 200000 entries"), std::string::npos) << r->err;
    EXPECT_TRUE(r->err.ends_with("at that step)\n")) << "a file is left: " << r->err;
}

TEST_F(Export, ReadOnlyFolderIsToldAndNothingIsWritten)
{
    const auto r = inSmallFilesystem(dir.path(), QStringLiteral("ro,size=16k"), {}, {"--export", "m.pdf"});
    if (!r)
        GTEST_SKIP() << "no mount namespace here";
    EXPECT_EQ(r->status, 1);
    EXPECT_TRUE(r->err.starts_with("bludisko: cannot write 'm.pdf': ")) << r->err;
    EXPECT_EQ(std::count(r->err.begin(), r->err.end(), '\n'), 1) << "a file is left: " << r->err;
}

}  // namespace
