# SPDX-FileCopyrightText: The Bludisko developers
#
# SPDX-License-Identifier: MIT

"""Orca, the screen reader, in a session of its own, and what it says.

Builds on run_e2e's session (its own X server, D-Bus session and accessibility
bus) and adds a private home, speech-dispatcher whose one voice writes each
utterance to a file and takes about as long as a voice would (so that Orca
interrupts it as it interrupts speech), and Orca with its own preferences.
"""

import importlib.machinery
import importlib.util
import os
import re
import subprocess
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def _load_run_e2e():
    loader = importlib.machinery.SourceFileLoader("run_e2e", os.path.join(HERE, "run_e2e"))
    spec = importlib.util.spec_from_loader("run_e2e", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


run_e2e = _load_run_e2e()
SetupError = run_e2e.SetupError

# The voice: one line per utterance, "seconds<TAB>text", then a pause of about
# the time the text takes to say. speech-dispatcher stops it when Orca interrupts.
VOICE = """#!/bin/sh
text=$(cat)
printf '%s\\t%s\\n' "$(date +%s.%N)" "$(printf %s "$text" | tr '\\n' ' ')" >>"$BLUDISKO_SPOKEN"
sleep "$(printf %s "$text" | wc -m | awk '{ printf "%.2f", $1 * 0.06 }')"
"""

SPEECHD_CONF = """AddModule "generic" "sd_generic" "{module}"
DefaultModule generic
DefaultLanguage "sk"
AudioOutputMethod "libao"
LogLevel 2
Timeout 0
"""

MODULE_CONF = """GenericExecuteSynth "printf %s \\'$DATA\\' | {voice}"
GenericStripPunctChars ""
GenericLanguage "sk" "sk" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "sk" "MALE1" "sk"
AddVoice "en" "MALE1" "en"
"""


class OrcaSession(run_e2e.Session):
    def __init__(self, workdir):
        super().__init__(workdir)
        home = os.path.join(workdir, "home")
        os.mkdir(home)
        self.spoken = os.path.join(workdir, "spoken.txt")
        self.orca_debug = os.path.join(workdir, "orca-debug.txt")
        self.env.update({
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "GSETTINGS_BACKEND": "memory",
            "LANG": "C.UTF-8",
            "LANGUAGE": "",
            "BLUDISKO_SPOKEN": self.spoken,
        })
        with open(os.path.join(home, ".libao"), "w") as f:
            f.write("default_driver=null\n")
        speechd = os.path.join(home, ".config", "speech-dispatcher")
        os.makedirs(speechd)
        voice = os.path.join(workdir, "voice")
        with open(voice, "w") as f:
            f.write(VOICE)
        os.chmod(voice, 0o755)
        module = os.path.join(speechd, "generic.conf")
        with open(module, "w") as f:
            f.write(MODULE_CONF.format(voice=voice))
        with open(os.path.join(speechd, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF.format(module=module))
        open(self.spoken, "w").close()

    def start_window_manager(self):
        # Orca follows the active window, and only a window manager makes one active.
        self.start("openbox", ["openbox", "--sm-disable"])

    def start_orca(self):
        prefs = os.path.join(self.workdir, "orca-prefs")
        os.mkdir(prefs)
        # Beside the user's own Orca, if one runs (orca_alone.py).
        self.start("orca", [run_e2e.PYTHON, os.path.join(HERE, "orca_alone.py"), "--user-prefs", prefs,
                            "--debug-file", self.orca_debug])

    def start_program(self, program, extra_env=None):
        env = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_QPA_PLATFORM": "xcb"}
        env.update(extra_env or {})
        saved = dict(self.env)
        self.env.update(env)
        try:
            return self.start("program", [program])
        finally:
            self.env = saved

    def heard(self):
        """Everything said so far: a list of (seconds, text)."""
        said = []
        with open(self.spoken, errors="replace") as f:
            for line in f:
                stamp, _, text = line.rstrip("\n").partition("\t")
                try:
                    said.append((float(stamp), text))
                except ValueError:
                    pass
        return said

    def keys(self, *keys, delay=0.25):
        for key in keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], env=self.env, check=True, timeout=10)
            time.sleep(delay)

    def type_text(self, text):
        subprocess.run(["xdotool", "type", "--delay", "80", text], env=self.env, check=True, timeout=10)

    def wait_heard(self, pattern, since=0.0, timeout=20.0):
        """The first utterance after `since` that matches, or None after `timeout` seconds."""
        regex = re.compile(pattern)
        deadline = time.monotonic() + timeout
        while True:
            for stamp, text in self.heard():
                if stamp >= since and regex.search(text):
                    return stamp, text
            if time.monotonic() >= deadline:
                return None
            time.sleep(0.1)

    def heard_since(self, since):
        return [text for stamp, text in self.heard() if stamp >= since]
