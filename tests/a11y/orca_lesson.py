# SPDX-FileCopyrightText: The Bludisko developers
#
# SPDX-License-Identifier: MIT

"""A blind student's lesson with Orca: following a search, exploring the maze, hearing the outcome.

Each check is a function of its own that starts the program afresh with the
command line it needs (a seeded maze, a speed) in the running Orca session,
so that checks can be added beside these without touching them. run_orca
calls every function of LESSON in turn.
"""

import os
import re
import struct
import subprocess
import tempfile
import time
import zlib

import orca_session

SIZE = 7
SEED = "42"
WALLS = "12"
MONSTER = (7, 7)  # row, column
SIDES = ("vpravo", "vľavo", "dole", "hore")  # as the cells' names list them
CELL = re.compile(r"voľno ((?:vpravo|vľavo|dole|hore)(?:(?:, | a )(?:vpravo|vľavo|dole|hore))*)|všade stena")
SECONDS_PER_CHARACTER = 0.06  # what the session's voice takes to say a character
FAST = re.compile(r"vstup \d+, krok \d+, \d+ \d+")  # where a fast run is
CELL_SAID = re.compile(r"\b\d+ \d+\.?$")  # a walk's phrase ends with the cell's row and column


def maze_args(speed, start=(1, 1), walls=WALLS, size=SIZE, monster=MONSTER):
    return ["--size", str(size), "--seed", SEED, "--walls", walls, "--monster", f"{monster[0]},{monster[1]}",
            "--start", f"{start[0]},{start[1]}", "--speed", str(speed), "--draw"]


def restart(run, program, args):
    """Ends the program the session runs and starts it again with `args`; returns once Orca speaks its window."""
    s = run.s
    for name, proc in list(s.children):
        if name == "program":
            orca_session.run_e2e.stop(proc)
            s.children.remove((name, proc))
    run.settle()
    since = time.time()
    saved = dict(s.env)
    s.env.update({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_QPA_PLATFORM": "xcb"})
    try:
        s.start("program", [program] + args)
    finally:
        s.env = saved
    run.hear("the program's window is spoken", r"Bludisko - nastavenia|push button|spin button", since, timeout=60)
    run.settle()


def to_path_search(run):
    """From the window's first focus to "Hľadaj len cestu" (the drawing button is disabled after --draw)."""
    for _ in range(12):
        since = run.press("Tab", delay=0.2)
        heard = run.s.wait_heard(r"push button|spin button|text|slider", since=since, timeout=5)
        if heard and "Hľadaj len cestu" in heard[1]:
            run.settle()
            return
    run.check("Tab reaches the path search", False, str(run.s.heard_since(0)[-8:]))


def png_pixels(path):
    """Width, height and a function (x, y) -> (r, g, b) of an 8-bit RGB or RGBA PNG, as the export writes it."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height, channels = 8, b"", 0, 0, 3
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", chunk[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError(f"PNG of depth {depth}, colour type {colour}")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, lambda x, y: tuple(rows[y][x * channels:x * channels + 3])


def open_sides(program, args, workdir):
    """{(row, column): set of open sides} of the maze that `args` build, read off its exported picture."""
    picture = os.path.join(workdir, "maze.png")
    export = [a for a in args if a != "--draw"]
    subprocess.run([program] + export + ["--export", picture], check=True, timeout=60,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    width, height, pixel = png_pixels(picture)
    corner = next((x, y) for y in range(height) for x in range(width) if pixel(x, y) == (0, 0, 0))
    white = (255, 255, 255)
    sides = {}
    for row in range(1, SIZE + 1):
        for column in range(1, SIZE + 1):
            left, top = corner[0] + 30 * (column - 1), corner[1] + 30 * (row - 1)
            probes = {"vpravo": (left + 28, top + 15), "vľavo": (left, top + 15),
                      "dole": (left + 15, top + 28), "hore": (left + 15, top)}
            sides[(row, column)] = {side for side, at in probes.items() if pixel(*at) == white}
    return sides


def heard_sides(line):
    """The open sides of each cell a flat review line names, in order."""
    cells = []
    for m in CELL.finditer(line):
        cells.append(set(re.split(r", | a ", m.group(1))) if m.group(1) else set())
    return cells


def check_walk_is_heard(run, program):
    """A slow path search: each of the first five steps is told within 3 s, naming a direction and a cell."""
    restart(run, program, maze_args(2000))
    to_path_search(run)
    started = run.press("space", delay=0)
    run.hear("a slow search's start is told", r"Hľadanie začalo", started)
    time.sleep(11)
    # Every phrase of a slow walk names the cell, row and column ("vpravo, 1 2"; the start "Hľadanie začalo, 1 1").
    steps = [(t, text) for t, text in run.s.heard()
             if t >= started and "notification" in text and CELL_SAID.search(text)]
    for k in range(5):
        due = started + 2.0 * k
        told = [text for t, text in steps if due <= t <= due + 3.0]
        run.check(f"step {k + 1} of a 2000 ms search is told within 3 s", bool(told),
                  f"heard {[(round(t - started, 2), x) for t, x in run.s.heard() if t >= started]}")
    # Where-am-I on the stop button: the step, the depth and the cell, read when asked.
    asked = run.press("KP_Enter", delay=0)
    run.hear("where-am-I on the stop button during a run speaks the step", r"Zastav prehľadávanie.*[Kk]rok \d+",
             asked, timeout=6)
    stopped = run.press("space", delay=0)
    run.hear("the stop box of the slow run", r"Zastavené používateľom", stopped, timeout=8)
    run.settle()
    closed = run.press("Return")
    run.hear("after its box, the step the stop came at", r"Zastavené v kroku \d+ po \d+ vstup", closed, timeout=12)
    said = " | ".join(run.s.heard_since(stopped))
    box, phrase = said.rfind("Zastavené používateľom"), said.find("Zastavené v kroku")
    run.check("the stop box's text is heard before the phrase, never after it", 0 <= box < phrase, said)


def check_fast_walk_keeps_up(run, program):
    """At slider 0 the phrases say where the walk is now, and none is heard 3 s after the run; the stop box in 2.5 s."""
    # From row 9 of an open 20 x 20 maze the monster in row 8 is tried last: the run never ends by itself.
    restart(run, program, maze_args(0, walls="0", size=20, monster=(8, 8), start=(9, 1)))
    to_path_search(run)
    started = run.press("space", delay=0)
    run.hear("a fast run says where it is", FAST.pattern, started, timeout=8)
    time.sleep(4)
    stopped = run.press("space", delay=0)
    heard = run.hear("the stop box of a fast run", r"Zastavené používateľom", stopped, timeout=8)
    run.check("the stop box of a fast run is heard within 2.5 s", heard[0] - stopped <= 2.5,
              f"{heard[0] - stopped:.2f} s")
    time.sleep(4)
    late = [(round(t - stopped, 2), x) for t, x in run.s.heard() if t > stopped + 3.0 and FAST.search(x)]
    run.check("no walk phrase is heard more than 3 s after a fast run ended", not late, str(late))
    run.press("Return")
    run.settle()


def check_maze_table(run, program):
    """Flat review reads the seeded maze row by row; every cell's open sides match the maze's picture."""
    args = maze_args(200)
    with tempfile.TemporaryDirectory(prefix="bludisko-lesson-") as workdir:
        sides = open_sides(program, args, workdir)
    restart(run, program, args)
    lines = {}
    # Up from the focus to the column headers, then down over the rows.
    for _ in range(40):
        since = run.press("KP_Home", delay=0)
        heard = run.s.wait_heard(r".", since=since, timeout=4)
        run.settle(0.8)
        if heard and re.search(r"stĺpec 1\b", " ".join(run.s.heard_since(since))):
            break
    # The window's other controls make lines of their own between the rows.
    for _ in range(4 * SIZE + 6):
        if len(lines) == SIZE:
            break
        since = run.press("KP_Page_Up", delay=0)
        run.s.wait_heard(r".", since=since, timeout=4)
        run.settle(0.8)
        line = " ".join(run.s.heard_since(since))
        m = re.search(r"riadok (\d+)\b", line)
        if m:
            lines[int(m.group(1))] = line[m.end():]
    run.press("KP_Subtract")
    run.settle()
    for row in range(1, SIZE + 1):
        told = heard_sides(lines.get(row, ""))
        want = [sides[(row, column)] for column in range(1, SIZE + 1)]
        run.check(f"flat review reads row {row}'s cells with the maze's open sides", told == want,
                  f"heard {told}, the maze has {want}; line {lines.get(row)!r}")
    monster = lines.get(MONSTER[0], "")
    run.check("the monster's cell is named", "netvor" in monster, monster)


def check_find_is_heard(run, program):
    """After a find, once "Mám" is closed and the focus has settled, the path's length is heard whole."""
    restart(run, program, maze_args(0, walls="0", size=5, monster=(1, 5)))
    to_path_search(run)
    started = run.press("space", delay=0)
    run.hear("the found box", r"Mám", started, timeout=10)
    run.settle()
    closed = run.press("Return")
    heard = run.hear("after a find, the path's length", r"Netvor nájdený, cesta má 4 kroky", closed, timeout=12)
    run.settle()
    # The voice writes each utterance as it begins; one that begins while the
    # phrase still takes its time to say has cut it off.
    lasts = SECONDS_PER_CHARACTER * len(heard[1])
    after = [(round(t - heard[0], 2), x) for t, x in run.s.heard() if heard[0] < t < heard[0] + 0.9 * lasts]
    run.check("nothing cuts the find's phrase off", not after, f"{heard} then {after}")


# An open 20 x 20 maze from row 9: the monster in row 8 is tried last, so the run never ends by itself.
ENDLESS = {"walls": "0", "size": 20, "monster": (8, 8), "start": (9, 1)}
ECHO_LETTERS = "bcdfghjklm"  # keys a command button leaves alone
ECHO_MEDIAN = 0.3  # s from a key to its echo during a slow run, at the median
ECHO_LONGEST = 0.6  # s, any key
WHERE_AM_I = 0.6  # s from KP_Enter to its answer during a slow run
AFTER_BOX = (0.2, 0.5, 1.0, 1.5, 2.0, 3.0)  # s from closing a box to KP_Enter


def slow_endless_run(run, program):
    """A 2000 ms run that never ends by itself, the focus on its stop button; returns when the run is told."""
    restart(run, program, maze_args(2000, **ENDLESS))
    to_path_search(run)
    started = run.press("space", delay=0)
    run.hear("a slow endless search's start is told", r"Hľadanie začalo", started)
    run.settle()


def stop_slow_run(run):
    stopped = run.press("space", delay=0)
    run.hear("the stop box of the slow run", r"Zastavené používateľom", stopped, timeout=8)
    run.settle()
    run.press("Return")
    run.settle()


def check_keys_echoed_during_slow_run(run, program):
    """During a 2000 ms run Orca echoes each key at once: median under 0.3 s, none over 0.6 s."""
    slow_endless_run(run, program)
    lags = []
    for letter in ECHO_LETTERS:
        pressed = run.press(letter, delay=0)
        heard = run.s.wait_heard(rf"^{letter}\s*$", since=pressed, timeout=5)
        lags.append(heard[0] - pressed if heard else float("inf"))
        # Between the walk's steps, at different places in the delay.
        time.sleep(0.7)
    lags.sort()
    median = (lags[len(lags) // 2 - 1] + lags[len(lags) // 2]) / 2
    shown = [round(x, 3) for x in lags]
    print(f"key echo during a 2000 ms run: median {median:.3f} s, longest {lags[-1]:.3f} s, all {shown}")
    run.check(f"key echo during a 2000 ms run: median under {ECHO_MEDIAN} s", median < ECHO_MEDIAN, str(shown))
    run.check(f"key echo during a 2000 ms run: none over {ECHO_LONGEST} s", lags[-1] <= ECHO_LONGEST, str(shown))
    stop_slow_run(run)


def check_where_am_i_answered_at_once(run, program):
    """Where-am-I on the stop button during a 2000 ms run is answered within 0.6 s, each of three times."""
    slow_endless_run(run, program)
    for k in range(3):
        asked = run.press("KP_Enter", delay=0)
        heard = run.hear("where-am-I during a slow run", r"Zastav prehľadávanie", asked, timeout=6)
        lag = heard[0] - asked
        print(f"where-am-I during a 2000 ms run: {lag:.3f} s")
        run.check(f"where-am-I {k + 1} during a 2000 ms run within {WHERE_AM_I} s", lag <= WHERE_AM_I, f"{lag:.3f} s")
        run.settle()
        time.sleep(0.6 * (k + 1))
    stop_slow_run(run)


def check_where_am_i_after_a_box_presses_nothing(run, program):
    """KP_Enter, Orca's where-am-I, at six moments after "Mám" is closed starts no search."""
    restart(run, program, maze_args(0, walls="0", size=5, monster=(1, 5)))
    to_path_search(run)
    for wait in AFTER_BOX:
        started = run.press("space", delay=0)
        run.hear("the found box", r"Mám", started, timeout=10)
        run.settle()
        run.press("Return", delay=wait)
        asked = run.press("KP_Enter", delay=0)
        time.sleep(4)
        said = run.s.heard_since(asked)
        pressed = [x for x in said if re.search(r"Mám|Hľadanie začalo|Zastav prehľadávanie", x)]
        print(f"KP_Enter {wait} s after the box closed: {'a search' if pressed else 'nothing pressed'}")
        run.check(f"KP_Enter {wait} s after the box closed presses nothing", not pressed, str(said))
        run.settle()


LESSON = [check_walk_is_heard, check_fast_walk_keeps_up, check_maze_table, check_find_is_heard,
          check_keys_echoed_during_slow_run, check_where_am_i_answered_at_once,
          check_where_am_i_after_a_box_presses_nothing]
