// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "maze/Bludisko.h"
#include "maze/RandomSource.h"
#include "search/Trace.h"
#include "search/Walk.h"
#include "toolkit/CloseRequest.h"
#include "toolkit/Prompter.h"
#include "ui/HlasBehu.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class ImageControl;
class MemoLog;
class NumberBox;
class WindowFlush;
class MergedAccessibility;
class Announcer;
class StopSignals;
struct RenderTarget;
class TabulkaBludiska;
struct SearchTexts;

// The program's state that lives for the whole run.
extern TBludisko bludisko;
extern bool najdeny;
extern bool zastaveny;

// Where a window keeps its grid and run flags, and how it reaches the outside
// world; the program uses the module-level state and real boxes, tests their own.
struct TForm1Env {
    TBludisko* grid = &bludisko;
    bool* najdeny = &::najdeny;
    bool* zastaveny = &::zastaveny;
    Prompter* prompter = nullptr;    // null: real message boxes
    RandomSource* random = nullptr;  // null: the window's own, seeded from the clock
    std::function<void()> onQuit;    // null: end the application's event loop
    int maxSearches = 0;             // searches that may run inside one another; 0: what the stack holds
    Trace* trace = nullptr;          // null: the searches are not traced
};

// The one window of the program.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(TForm1Env env = {});
    ~TForm1() override;

    // The controls, named as the window designer named them.
    QPushButton* btnVytvor = nullptr;
    QPushButton* btnKresli = nullptr;
    QPushButton* btnHladaj1 = nullptr;
    MemoLog* Memo1 = nullptr;
    QSlider* TrackBar1 = nullptr;
    NumberBox* SEd_netvor_y = nullptr;
    NumberBox* SEd_y = nullptr;
    NumberBox* SEd_x = nullptr;
    QLabel* Label1 = nullptr;
    NumberBox* SEd_netvor_x = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;
    NumberBox* SEd_dimension = nullptr;
    QLabel* Label3 = nullptr;
    ImageControl* Image1 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* btnStoj = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* btnHladaj2 = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Label6 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;

    void btnVytvorClick(QObject* Sender);
    void btnKresliClick(QObject* Sender);
    // The design's drawing of one cell; uncalled: btnKresliClick draws every cell through vykresliBludisko.
    void VykresliBunku(int x, int y, TBunka cell);
    void btnHladaj1Click(QObject* Sender);
    void Hladaj1(int x, int y, int krok, int smer);
    void Hladaj2(int x, int y, int krok, int smer);
    void FormCreate(QObject* Sender);
    void SEd_dimensionChange(QObject* Sender);
    void btnStojClick(QObject* Sender);
    void btnHladaj2Click(QObject* Sender);
    void nuluj();

    std::uint8_t dimension() const { return rozmer; }
    TBludisko& grid() { return *env_.grid; }
    const CloseRequest& closeRequest() const { return closeRequest_; }
    // Where the window's boxes go: the real ones, or a test's recorder.
    Prompter& prompter() { return *prompter_; }
    // How many searches may run inside one another, and how many run now.
    int maxSearches() const { return maxSearches_; }
    int searchesRunning() const { return searchesRunning_; }
    // What the program exits with: 0, or what a stop signal asks for.
    int exitStatus() const { return exitStatus_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildControls();
    // Carries out a close request recorded during a search, once the search has returned.
    void honourClose();
    // SIGTERM, SIGHUP or SIGINT, in the event dispatch: every running search
    // stopped as the stop button stops it, and the window closed once they
    // have unwound, so that the files named are written whole.
    void stopOnSignal(int signal);
    void wire();
    void umiestniNetvora();
    // A search that would start with maxSearches() running: the beep, and nothing else.
    bool refuseSearch();
    // What both search commands do right before their walk: the area's marks
    // cleared, the monster placed, the maze drawn anew, both flags and the log cleared.
    void pripravBeh();
    // The other steps both search commands share: the build disabled and the
    // stop button shown; the walk from (sx, sy) between the image's two
    // descriptions; the build enabled again and the stop button hidden.
    void zacniBeh();
    // Returns what a screen reader is told of the outcome, once its box is closed.
    QString behni(void (TForm1::*walk)(int x, int y, int krok, int smer), int sx, int sy);
    void ukonciBeh();
    RunFlags flags() { return {*env_.najdeny, *env_.zastaveny}; }
    // What a rendering of the walk works on: this window's surface, grid, log, delay and boxes.
    RenderTarget cielKreslenia();
    // The delay after a walk's step: the slider's position in ms, then every pending event.
    void krokPauza();
    // Runs the walk from (x, y) with `rendering`, told to a screen reader (HlasBehu).
    void hladajNahlas(Rendering& rendering, int x, int y, int krok, int smer);
    // The command's message for the outcome of the run that has just returned.
    void oznamVysledok(const SearchTexts& texts);

    bool fitOuterSize();

    std::uint8_t rozmer = 10;
    bool outerSizeFitted_ = false;
    int maxSearches_ = 0;
    int searchesRunning_ = 0;
    int exitStatus_ = 0;

    TForm1Env env_;
    QtPrompter qtPrompter_;
    Prompter* prompter_ = nullptr;
    MtRandom ownRandom_;
    RandomSource* random_ = nullptr;
    CloseRequest closeRequest_;
    WindowFlush* windowFlush_ = nullptr;               // a child of this window
    MergedAccessibility* logAccessibility_ = nullptr;  // a child of this window
    Announcer* oznam_ = nullptr;                       // a child of this window: what a screen reader is told
    StopSignals* stopSignals_ = nullptr;               // a child of this window
    std::unique_ptr<TabulkaBludiska> tabulka_;         // the image's cells for a screen reader
    std::vector<const HlasBehu*> hlasy_;               // the running walks, the innermost last
    StavBehu poslednyBeh_;                             // where the walk that returned last ended
    int spusteneHladania_ = 0;                         // searches started in the window's life
};

// The window of this program run; set as soon as the window is allocated.
extern TForm1* Form1;
