# SPDX-FileCopyrightText: The Bludisko developers
#
# SPDX-License-Identifier: MIT

"""Starts Orca as its launcher does, but beside any other Orca of the same user.

Orca's launcher (/usr/bin/orca) names its process "orca" and refuses to start
while another process of the user has that name (pgrep -u UID -x orca): a test
session could not run while the user's own screen reader does, and the user's
Orca, restarted meanwhile, would refuse because of the test's. This runs the
launcher's own main() under another process name and without that check; the
session's buses, X server and home are its own already (orca_session.py), so
neither Orca sees the other.

Usage: python3 orca_alone.py [Orca's options]
Exit status: Orca's; 2 when the launcher is not the one this was written for.
"""

import importlib.machinery
import importlib.util
import sys

LAUNCHER = "/usr/bin/orca"
# Not "orca", and short enough to be the whole process name (15 characters).
NAME = "bludisko-orca"


def main():
    loader = importlib.machinery.SourceFileLoader("orca_launcher", LAUNCHER)
    spec = importlib.util.spec_from_loader("orca_launcher", loader)
    launcher = importlib.util.module_from_spec(spec)
    sys.argv[0] = LAUNCHER
    loader.exec_module(launcher)
    missing = [name for name in ("main", "otherOrcas", "setProcessName") if not callable(getattr(launcher, name, None))]
    if missing:
        print(f"orca_alone: {LAUNCHER} has no {', '.join(missing)}: an Orca this was not written for", file=sys.stderr)
        return 2
    name_process = launcher.setProcessName
    launcher.setProcessName = lambda _name: name_process(NAME)
    # Another Orca of the user lives on other buses: it is no reason not to start.
    launcher.otherOrcas = lambda: []
    return launcher.main()


if __name__ == "__main__":
    sys.exit(main())
