// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/Prompter.h"
#include "support/Texts.h"
#include "toolkit/CloseRequest.h"
#include "toolkit/MessageBox.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProxyStyle>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Only the last extension goes and the rest after the first character is lower-cased, Slovak
// letters too: "/x/my.Maze.exe" loses the folder and ".exe" and becomes "my.maze", and "ČIERNY"
// becomes "Čierny". A lower-case first letter stays lower-case.
TEST(ProgramTitle, FileNameWithoutFolderAndExtensionFirstCharacterKept)
{
    struct Case {
        const char* path;
        const char* title;
    };
    const Case cases[] = {
        {"/usr/bin/bludisko", "bludisko"}, {"/x/Bludisko.exe", "Bludisko"}, {"/x/MAZE", "Maze"},
        {"/x/my.Maze.exe", "my.maze"},     {"/x/ČIERNY", "Čierny"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(programTitleFrom(QString::fromUtf8(c.path)), QString::fromUtf8(c.title)) << c.path;
}

// Runs whileOpen on the next modal box once it is up and active, then closes
// the box if it is still open; whatever else comes up modal is closed too, so
// that a fault cannot hang the test.
class NextBox {
public:
    // Polling starts here, so a NextBox has to exist before the prompter is called: the prompter
    // returns only once its box is closed, and the timer fires in the event loop that runs
    // meanwhile.
    explicit NextBox(std::function<void(MessageBox&)> whileOpen) : whileOpen_(std::move(whileOpen))
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            // A modal widget of another kind gives a null box here; it skips both the wait and
            // whileOpen_ and is just closed below.
            auto* box = qobject_cast<MessageBox*>(modal);
            // Each poll that finds the box inactive counts one wait. The 100th goes on regardless,
            // after about a second at 10 ms a poll, so a box that never becomes active is still
            // inspected and closed.
            if (box && !box->isActiveWindow() && ++waits_ < 100)
                return;
            // Stopped before whileOpen_ runs, since a callback may run an event loop of its own,
            // as QTest::qWaitFor does; a further tick there would enter this handler again.
            poll_.stop();
            seen = true;
            if (box)
                whileOpen_(*box);
            // Read before the close below, so that it tells a box closed by the callback's keys or
            // clicks from one that this helper had to close.
            closedByItself = !modal->isVisible();
            if (modal->isVisible())
                modal->close();
        });
        poll_.start(10);
    }

    // Set for a modal widget of any kind, so it doesn't prove that whileOpen_ ran; tests that need
    // that count the runs in the callback.
    bool seen = false;
    // Also false when no box came up, so a test that expects false has to check `seen` as well.
    bool closedByItself = false;

private:
    std::function<void(MessageBox&)> whileOpen_;
    QTimer poll_;
    int waits_ = 0;
};

// QMessageBox has no accessor for its text label, so it is found by the object name Qt gives it.
// The result is null if no child has that name.
QLabel* textLabel(QMessageBox& box)
{
    return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

// The event is handled before sendEvent returns, so its effect can be checked on the next line. It
// carries no text, so a receiver has only the key code and the modifiers to go by.
void sendKey(QWidget* to, QEvent::Type type, int key, bool autoRepeat, Qt::KeyboardModifiers modifiers = {},
             quint64 timestamp = 0)
{
    QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
    event.setTimestamp(timestamp);
    QApplication::sendEvent(to, &event);
}

// Where the keyboard's keys go while the box is open.
QWidget* keyTarget(MessageBox& box)
{
    return QApplication::focusWidget() ? QApplication::focusWidget() : &box;
}

// Only the first combination of the sequence is sent, which is enough for standard shortcuts such
// as Ctrl+C.
void pressKeys(MessageBox& box, const QKeySequence& keys)
{
    const QKeyCombination k = keys[0];
    // The target is looked up separately for the press and the release, because the press may move
    // the focus.
    sendKey(keyTarget(box), QEvent::KeyPress, k.key(), false, k.keyboardModifiers());
    sendKey(keyTarget(box), QEvent::KeyRelease, k.key(), false, k.keyboardModifiers());
}

TEST(QtPrompter, MessageIsAPlainModalBoxCentredOnTheScreen)
{
    QtPrompter prompter;
    // The expectations sit in a callback that would be skipped silently if no box came up; the
    // count checked after the call shows that it ran, and ran once.
    int inspected = 0;
    NextBox next([&](MessageBox& box) {
        ++inspected;
        EXPECT_TRUE(box.isVisible());
        EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(box.message(), QStringLiteral("Mám"));
        // Only the end is compared, because the label may hold a direction mark before the
        // message.
        EXPECT_TRUE(textLabel(box)->text().endsWith(QStringLiteral("Mám")));
        EXPECT_EQ(box.windowTitle(), programTitle());
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon) << "the outcome box shows its text and OK, no icon";
        ASSERT_EQ(box.buttons().size(), 1);
        EXPECT_EQ(box.standardButton(box.buttons().front()), QMessageBox::Ok);
        EXPECT_GE(box.width(), 200) << "a one-word box still leaves room for its caption";
        const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
        const QPoint offset = box.frameGeometry().center() - centre;
        // One pixel of tolerance is for whole-number rounding: QRect::center() of a 200-pixel span
        // from 0 to 199 gives 99, so odd and even sizes can't share an exact centre.
        EXPECT_LE(std::abs(offset.x()), 1) << "box centred at " << offset.x() << " px from the screen's centre";
        EXPECT_LE(std::abs(offset.y()), 1) << "box centred at " << offset.y() << " px from the screen's centre";
    });
    prompter.message(QStringLiteral("Mám"));
    EXPECT_EQ(inspected, 1);
}

// A screen reader hears what a box is about as its title, while the frame
// shows the program's title; the text labels the OK button, so it is said with
// the button (and on a where-am-I there), not a second time as the alert's own.
TEST(QtPrompter, AScreenReaderHearsWhatTheBoxIsAboutAndItsTextWithTheButton)
{
    // With a subject the alert is named after it, and an error adds " – chyba"; with none, both
    // kinds of box fall back to the program's title.
    struct Case {
        const char* name;
        const char* about;  // none outside every About
        bool error;
        QString title;  // the alert's name
    };
    const Case cases[] = {
        {"a message about a command", "Hľadaj len cestu", false, QStringLiteral("Hľadaj len cestu")},
        {"an error about a command", "Vytvor bludisko", true, QStringLiteral("Vytvor bludisko – chyba")},
        {"a message about nothing", nullptr, false, programTitle()},
        {"an error about nothing", nullptr, true, programTitle()},
    };
    const QString text = QStringLiteral("Zastavené používateľom");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QtPrompter prompter;
        std::optional<Prompter::About> about;
        // The scope lives in an optional so that it lasts past this `if` and is still open when
        // the box is shown below. It ends with the loop's round, before the prompter it refers to.
        if (c.about)
            about.emplace(prompter, QString::fromUtf8(c.about));
        int inspected = 0;
        NextBox next([&](MessageBox& box) {
            ++inspected;
            EXPECT_EQ(box.windowTitle(), programTitle()) << "the frame keeps the program's title";
            QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(&box);
            // A failed ASSERT leaves only this callback. NextBox then closes the box, the prompter
            // returns and the checks after the call still run.
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
            EXPECT_EQ(alert->text(QAccessible::Name), c.title);
            QAccessibleInterface* label = QAccessible::queryAccessibleInterface(textLabel(box));
            QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(box.button(QMessageBox::Ok));
            ASSERT_TRUE(label && ok);
            EXPECT_EQ(ok->role(), QAccessible::Button);
            EXPECT_EQ(ok->text(QAccessible::Name), QStringLiteral("OK"));
            EXPECT_TRUE(ok->state().defaultButton);
            // The relation is checked from both ends, as a reader may start from either. Comparing
            // with a one-entry list also rules out a second label or a second labelled control.
            EXPECT_EQ(ok->relations(QAccessible::Label),
                      (QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>{{label, QAccessible::Label}}));
            EXPECT_EQ(label->relations(QAccessible::Labelled),
                      (QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>{{ok, QAccessible::Labelled}}));
            EXPECT_EQ(label->text(QAccessible::Name), text);
            EXPECT_EQ(ok->text(QAccessible::Description), QString()) << "the text is told once, as the label";
            // A screen reader's press closes the box as a click does.
            ASSERT_TRUE(ok->actionInterface());
            ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            // The button may act on the press only after further events are handled, so the box is
            // given up to two seconds. It must be hidden before the callback returns, or NextBox
            // would close it and closedByItself would stay false.
            EXPECT_TRUE(QTest::qWaitFor([&box] { return !box.isVisible(); }, 2000));
        });
        if (c.error)
            prompter.error(text);
        else
            prompter.message(text);
        EXPECT_EQ(inspected, 1);
        EXPECT_TRUE(next.closedByItself) << "the press closed the box";
    }
}

// The end of an inner scope has to bring back the outer text, not clear it: about() goes from
// empty to the outer text, the inner, the outer again and back to empty.
TEST(PrompterAbout, ScopesNestAndTheInnerOneCounts)
{
    QtPrompter prompter;
    EXPECT_EQ(prompter.about(), QString());
    {
        const Prompter::About outer(prompter, QStringLiteral("Hľadaj a čísluj"));
        {
            const Prompter::About inner(prompter, QStringLiteral("Hľadaj len cestu"));
            EXPECT_EQ(prompter.about(), QStringLiteral("Hľadaj len cestu"));
        }
        EXPECT_EQ(prompter.about(), QStringLiteral("Hľadaj a čísluj"));
    }
    EXPECT_EQ(prompter.about(), QString());
}

// A box of a window is its child, so that the window manager keeps it above the
// window (on X11 it is transient for it); it is centred on the screen that holds
// the window. The test runs on two screens as well (tests/CMakeLists.txt); the
// window stands on the last one.
TEST(QtPrompter, ABoxOfAWindowIsItsChildCentredOnTheWindowsScreen)
{
    // With one screen this is the primary one; with two, a box centred on the primary screen by
    // mistake would fail the offset check.
    QScreen* screen = QGuiApplication::screens().last();
    QWidget window;
    window.setScreen(screen);
    // The window stands near the screen's top left corner, so that a box centred on the window
    // can't pass for one centred on the screen.
    window.setGeometry(QRect(screen->availableGeometry().topLeft() + QPoint(40, 40), QSize(300, 200)));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.screen(), screen);
    QtPrompter prompter;
    prompter.setWindow(&window);
    for (const bool error : {false, true}) {
        SCOPED_TRACE(error ? "error box" : "outcome box");
        int inspected = 0;
        NextBox next([&](MessageBox& box) {
            ++inspected;
            EXPECT_EQ(box.parentWidget(), &window);
            // A child widget without a window flag would be drawn inside its parent; the box has
            // to be a child and a top-level window at once.
            EXPECT_TRUE(box.isWindow());
            ASSERT_NE(box.windowHandle(), nullptr);
            EXPECT_EQ(box.windowHandle()->transientParent(), window.windowHandle());
            EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
            EXPECT_EQ(box.icon(), error ? QMessageBox::Critical : QMessageBox::NoIcon);
            ASSERT_EQ(box.buttons().size(), 1);
            const QPoint offset = box.frameGeometry().center() - screen->geometry().center();
            EXPECT_LE(std::abs(offset.x()), 1) << "box centred at " << offset.x() << " px from its screen's centre";
            EXPECT_LE(std::abs(offset.y()), 1) << "box centred at " << offset.y() << " px from its screen's centre";
        });
        if (error)
            prompter.error(QStringLiteral("'x' is not a valid integer value."));
        else
            prompter.message(QStringLiteral("Mám"));
        EXPECT_EQ(inspected, 1);
    }
}

// The window is active again as soon as its box is closed, before any
// dispatch of the window system's events: a walk's delay after the found
// text would hold that back, and a screen reader takes no keys of its own
// for a window that is not active.
TEST(QtPrompter, TheWindowIsActiveAgainAsItsBoxCloses)
{
    QWidget window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QtPrompter prompter;
    prompter.setWindow(&window);
    // The callback does nothing, so it is NextBox that closes the box once it is active.
    NextBox next([](MessageBox&) {});
    prompter.message(QStringLiteral("Mám"));
    // Checked straight after the call, with no wait in between: a wait would handle events and
    // hide a late activation.
    EXPECT_EQ(QApplication::activeWindow(), &window);
}

TEST(QtPrompter, ErrorBoxShowsTheMessageAsPlainTextWithTheErrorIcon)
{
    QtPrompter prompter;
    // Under Qt's automatic format detection the tags would turn into bold type and vanish from the
    // text, so the message holds markup on purpose.
    const QString text = QStringLiteral("'<b>7</b>' is not a valid integer value.");
    int inspected = 0;
    NextBox next([&](MessageBox& box) {
        ++inspected;
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_EQ(box.windowTitle(), programTitle());
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        // What the user sees and can select is the text itself, tags included.
        QLabel* label = textLabel(box);
        ASSERT_NE(label, nullptr);
        // The selection covers the whole label, including marks added for display only;
        // selectedMessage() has to leave those out to equal the text.
        label->setSelection(0, int(label->text().size()));
        EXPECT_EQ(box.selectedMessage(), text);
    });
    prompter.error(text);
    EXPECT_EQ(inspected, 1);
}

// A style that puts an icon on every dialog button, as some desktops' do.
class IconsOnButtons : public QProxyStyle {
public:
    // Only the one hint is overridden; the others go to the base style, so the boxes otherwise
    // look as usual.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

TEST(QtPrompter, TheOkButtonShowsItsTextAloneWhateverTheStyle)
{
    QStyle* before = QApplication::style();
    // The name is saved, not the pointer: setStyle() may delete the style it replaces, and
    // `before` must not be used after that.
    const QString styleName = before->name();
    QApplication::setStyle(new IconsOnButtons);
    QtPrompter prompter;
    for (const bool error : {false, true}) {
        SCOPED_TRACE(error ? "error box" : "outcome box");
        int inspected = 0;
        NextBox next([&](MessageBox& box) {
            ++inspected;
            QAbstractButton* ok = box.button(QMessageBox::Ok);
            ASSERT_NE(ok, nullptr);
            EXPECT_TRUE(ok->icon().isNull());
            EXPECT_FALSE(ok->text().isEmpty());
        });
        if (error)
            prompter.error(QStringLiteral("'x' is not a valid integer value."));
        else
            prompter.message(QStringLiteral("Mám"));
        EXPECT_EQ(inspected, 1);
    }
    // Makes a new style from the saved name, so that later tests don't run with icons on their
    // buttons. The ASSERT in the loop leaves only its callback, so this line is reached even when
    // it fails.
    QApplication::setStyle(styleName);
}

struct LongText {
    const char* name;
    QString quoted;  // the user's text inside "'...' is not a valid integer value."
};

// GoogleTest picks this up for the parameter in its output. Without it the struct would be printed
// as raw bytes.
void PrintTo(const LongText& t, std::ostream* os)
{
    *os << t.name;
}

class AnyText : public ::testing::TestWithParam<LongText> {
protected:
    // The parameter is only the quoted part; the tests need the whole sentence around it.
    static QString message() { return notAnInteger(GetParam().quoted); }
};

// However long the text and whatever it holds, the box fits the screen, shows
// its one OK button, and gives the whole message to copying and to a screen reader.
TEST_P(AnyText, TheBoxFitsTheScreenAndGivesTheWholeMessage)
{
    const QString text = message();
    QtPrompter prompter;
    int inspected = 0;
    NextBox next([&](MessageBox& box) {
        ++inspected;
        // The available area leaves out panels and docks, so a box that fits the bare screen but
        // reaches under a panel fails here.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(area.contains(box.frameGeometry())) << "the box reaches outside the screen's available area";
        ASSERT_EQ(box.buttons().size(), 1) << "one OK button, no details button";
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isVisible());
        // A visible button may still lie partly outside the box, so its rectangle is mapped into
        // the box's coordinates and must be contained whole.
        EXPECT_TRUE(box.rect().contains(QRect(ok->mapTo(&box, QPoint()), ok->size()))) << "OK is cut off";
        QLabel* label = textLabel(box);
        ASSERT_NE(label, nullptr);
        EXPECT_LE(label->sizeHint().height(), box.height()) << "the text is cut off below";
        EXPECT_LE(box.shown().lineCount(), MessageBox::maxLines(box));
        EXPECT_FALSE(label->wordWrap()) << "the box wraps the lines itself, at its own width";

        // Copying with nothing selected takes the whole message; so does copying all of it.
        QGuiApplication::clipboard()->clear();
        pressKeys(box, QKeySequence::Copy);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
        // Emptied again, so that the second copy can't pass on what the first one left behind.
        QGuiApplication::clipboard()->clear();
        pressKeys(box, QKeySequence::SelectAll);
        EXPECT_TRUE(label->hasSelectedText());
        // Keys go to the focus widget, so this sends the next Ctrl+C to the label: copying there
        // has to give the whole message too, although the label may show it cut.
        label->setFocus();
        pressKeys(box, QKeySequence::Copy);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), text) << "copied from the label";

        QAccessibleInterface* boxReader = QAccessible::queryAccessibleInterface(&box);
        ASSERT_NE(boxReader, nullptr);
        EXPECT_EQ(boxReader->role(), QAccessible::AlertMessage);
        // The box gives the message as its value and the label, below, as its name. Both have to
        // be the full text, not the shortened one on the screen.
        EXPECT_EQ(boxReader->text(QAccessible::Value), text);
        QAccessibleInterface* labelReader = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(labelReader, nullptr);
        EXPECT_EQ(labelReader->text(QAccessible::Name), text);
    });
    prompter.error(text);
    EXPECT_EQ(inspected, 1);
}

// Some rows hold the very characters the box uses for display: U+2028 separates its shown lines
// and U+2069 closes its isolate around the quotation. Dropping these by value alone would lose the
// user's own, so the box has to tell them apart.
const LongText LongTexts[] = {
    {"Short", QStringLiteral("abc")},
    {"FortyThousandDigits", QString(40000, QLatin1Char('7'))},
    {"FortyThousandWithSpaces", repeated(QStringLiteral("12 345 "), 40000)},
    {"MillionCharacters", repeated(QStringLiteral("1234567890 "), 1000000)},
    {"ControlCharacters",
     QStringLiteral("a") + QChar(0) + QStringLiteral("b\tc\nd\re") + QChar(0x7F) + QChar(0x2028) + QChar(0x85)},
    {"RightToLeftAndCombiningMarks", QStringLiteral("שלום 12 e\u0301\u0323 مرحبا")},
    {"LongRightToLeft", repeated(QStringLiteral("שלום עולם "), 40000)},
    {"BidiControls", QStringLiteral("\u2069\u202E\u2067abc")},
};

// The row's name becomes part of the test's name, so names must be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Texts, AnyText, ::testing::ValuesIn(LongTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QtPrompter, ACopyOfPartOfTheShownTextIsThatPartOfTheMessage)
{
    const QString text = notAnInteger(QString(40000, QLatin1Char('5')));
    QtPrompter prompter;
    NextBox next([&](MessageBox& box) {
        QLabel* label = textLabel(box);
        ASSERT_NE(label, nullptr);
        const QString shown = label->text();
        const qsizetype ellipsis = shown.indexOf(QChar(0x2026));
        ASSERT_GT(ellipsis, 0) << "a text this long is cut";
        // The end of the message stays in view, after the ellipsis.
        EXPECT_TRUE(shown.endsWith(QStringLiteral("5\u2069' is not a valid integer value.")));
        // The first line, without the direction mark before it: the text
        // without the isolate that opens the quotation.
        const qsizetype firstBreak = shown.indexOf(QChar(0x2028));
        // Starts after the mark at index 0 and stops before the break: with the break at 61, the
        // 60 characters at 1 to 60 are selected.
        label->setSelection(1, int(firstBreak - 1));
        EXPECT_EQ(box.selectedMessage(), shown.mid(1, firstBreak - 1).remove(QChar(0x2068)));
        EXPECT_TRUE(text.startsWith(box.selectedMessage()));
        // From the ellipsis to the end: all that the ellipsis hides and all after it.
        label->setSelection(int(ellipsis), int(shown.size() - ellipsis));
        // Despite its name this is a length: how many characters at the message's end the
        // selection stands for, which is what right() takes.
        const qsizetype hiddenFrom = box.selectedMessage().size();
        EXPECT_EQ(box.selectedMessage(), text.right(hiddenFrom));
        // The label shows only a cut text, so a count this large can come only from the digits
        // behind the ellipsis.
        EXPECT_GT(hiddenFrom, 30000);

        // The label's own menu copies what the selection stands for.
        label->setSelection(int(ellipsis), 1);
        QGuiApplication::clipboard()->clear();
        // Scheduled before the menu is asked for: the clipboard is read right after sendEvent()
        // returns, so the menu has to be worked while that call is still running. If no menu
        // opens, nothing is triggered and the size check below fails on an empty clipboard.
        QTimer::singleShot(50, [] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                ASSERT_FALSE(menu->actions().isEmpty());
                menu->actions().front()->trigger();
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(label, &event);
        const QString middle = QGuiApplication::clipboard()->text();
        EXPECT_GT(middle.size(), 30000);
        // The selected ellipsis stands for digits alone: neither a quotation mark nor a part of
        // the closing words may slip in.
        EXPECT_EQ(middle, QString(middle.size(), QLatin1Char('5')));
    });
    prompter.error(text);
    EXPECT_TRUE(next.seen);
}

TEST(QtPrompter, TheQuotationIsIsolatedInWhatIsShownOnly)
{
    const QString text = QStringLiteral("'שלום' is not a valid integer value.");
    QtPrompter prompter;
    NextBox next([&](MessageBox& box) {
        const QString shown = textLabel(box)->text();
        EXPECT_TRUE(shown.contains(QStringLiteral("'\u2068שלום\u2069'")))
            << "first-strong isolate around the quotation";
        // The message's first letter with a direction is Hebrew, so without marks the whole
        // sentence would be taken as right to left and its words would be laid out in the wrong
        // order.
        EXPECT_FALSE(shown.isRightToLeft()) << "the sentence stays left to right";
        EXPECT_EQ(box.message(), text);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&box)->text(QAccessible::Value), text);
    });
    prompter.error(text);
    EXPECT_TRUE(next.seen);
}

// One row of the key table. `unmarked` counts only together with heldBefore; a fresh key is sent
// as one plain press and release.
struct HeldKey {
    const char* name;
    int key;
    bool heldBefore;  // held down since before the box opened: only its repeats arrive
    bool closes;
    bool unmarked = false;  // the repeats come as X11 sends them, a release and a press of one moment, unmarked
};

void PrintTo(const HeldKey& k, std::ostream* os)
{
    *os << k.name;
}

class KeysInTheBox : public ::testing::TestWithParam<HeldKey> {};

TEST_P(KeysInTheBox, AKeyHeldSinceBeforeTheBoxOpenedDoesNotRepeatIntoIt)
{
    const HeldKey& k = GetParam();
    QtPrompter prompter;
    NextBox next([&](MessageBox& box) {
        if (k.heldBefore && k.unmarked) {
            // Twenty pairs, at 1000, 1040 and so on up to 1760. The equal timestamps within a pair
            // are what makes it a repeat, since neither event is marked.
            for (quint64 t = 1000; t < 1800; t += 40) {
                sendKey(keyTarget(box), QEvent::KeyRelease, k.key, false, {}, t);
                sendKey(keyTarget(box), QEvent::KeyPress, k.key, false, {}, t);
            }
            // No press shares this moment, 70 ms after the last pair, so it is the real release.
            sendKey(keyTarget(box), QEvent::KeyRelease, k.key, false, {}, 1830);
        } else if (k.heldBefore) {
            for (int i = 0; i < 20; ++i)
                sendKey(keyTarget(box), QEvent::KeyPress, k.key, true);
            sendKey(keyTarget(box), QEvent::KeyRelease, k.key, false);
        } else {
            sendKey(keyTarget(box), QEvent::KeyPress, k.key, false);
            // A dialog may close at the press already, so the target is looked up again for the
            // release.
            sendKey(keyTarget(box), QEvent::KeyRelease, k.key, false);
        }
    });
    prompter.message(QStringLiteral("Mám"));
    ASSERT_TRUE(next.seen);
    // When the repeats are dropped the box is still open after the callback, NextBox closes it and
    // closedByItself stays false.
    EXPECT_EQ(next.closedByItself, k.closes);
}

// Return, Space and Escape come both held and fresh, so a box that simply ignored these keys would
// fail as surely as one that let the repeats through.
INSTANTIATE_TEST_SUITE_P(Keys, KeysInTheBox,
                         ::testing::Values(HeldKey{"HeldEnter", Qt::Key_Return, true, false},
                                           HeldKey{"HeldEnterRepeatingUnmarked", Qt::Key_Return, true, false, true},
                                           HeldKey{"HeldKeypadEnter", Qt::Key_Enter, true, false},
                                           HeldKey{"HeldSpace", Qt::Key_Space, true, false},
                                           HeldKey{"HeldEscape", Qt::Key_Escape, true, false},
                                           HeldKey{"FreshEnter", Qt::Key_Return, false, true},
                                           HeldKey{"FreshSpace", Qt::Key_Space, false, true},
                                           HeldKey{"FreshEscape", Qt::Key_Escape, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QtPrompter, AKeyPressedInTheBoxRepeatsAsUsual)
{
    QtPrompter prompter;
    NextBox next([&](MessageBox& box) {
        QLabel* label = textLabel(box);
        ASSERT_NE(label, nullptr);
        // Taken once, so that the press, its repeat and the release reach the same widget, as for
        // a key held down without a change of focus.
        QWidget* target = keyTarget(box);
        // Ctrl+A pressed afresh selects the text; held, each repeat selects it again.
        sendKey(target, QEvent::KeyPress, Qt::Key_A, false, Qt::ControlModifier);
        EXPECT_TRUE(label->hasSelectedText());
        // The selection is cleared between the two presses; otherwise the first one's selection
        // would still be there and the repeat would seem to work even if dropped.
        label->setSelection(0, 0);
        ASSERT_FALSE(label->hasSelectedText());
        sendKey(target, QEvent::KeyPress, Qt::Key_A, true, Qt::ControlModifier);
        EXPECT_TRUE(label->hasSelectedText()) << "the repeat of a key pressed in the box was dropped";
        sendKey(target, QEvent::KeyRelease, Qt::Key_A, false, Qt::ControlModifier);
        EXPECT_TRUE(box.isVisible());
    });
    prompter.message(QStringLiteral("Mám"));
    EXPECT_TRUE(next.seen);
}

// Counts the boxes that reach the screen.
class Shown : public QObject {
public:
    // A filter on the application sees events for objects throughout it, so boxes are counted
    // without a pointer to them.
    Shown() { QApplication::instance()->installEventFilter(this); }
    ~Shown() override { QApplication::instance()->removeEventFilter(this); }
    int boxes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched))
            ++boxes;
        // The base class returns false, so the event goes on to its object: counting doesn't
        // change what happens.
        return QObject::eventFilter(watched, event);
    }
};

TEST(QtPrompter, APendingCloseRequestShowsNoBoxAtAll)
{
    CloseRequest close([] {});
    // While this scope is open a close request can't be carried out at once: request() returns
    // false and the request stays pending for the calls below.
    const CloseRequest::Busy busy(close);
    ASSERT_FALSE(close.request());
    QtPrompter prompter(&close);
    Shown shown;
    // Should a box come up against expectation, this closes it, so the test fails instead of
    // hanging.
    NextBox next([](MessageBox&) {});
    prompter.message(QStringLiteral("Mám"));
    prompter.error(QStringLiteral("'x' is not a valid integer value."));
    // With no box open nothing has run an event loop yet, so NextBox's timer couldn't have fired
    // and `seen` would be false in any case. Fifty milliseconds leave time for several polls.
    QTest::qWait(50);
    EXPECT_FALSE(next.seen) << "no box may wait for the user once the window is to close";
    // The count also catches a box that is shown and gone between two polls, which NextBox would
    // miss.
    EXPECT_EQ(shown.boxes, 0) << "a box that would close at once is never shown, so no alert is sent";
}

TEST(QtPrompter, AShownBoxIsCounted)
{
    // The counter above sees a box that is shown.
    QtPrompter prompter;
    Shown shown;
    NextBox next([](MessageBox&) {});
    prompter.message(QStringLiteral("Mám"));
    EXPECT_EQ(shown.boxes, 1);
}

}  // namespace
