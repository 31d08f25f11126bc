"""Walks the game's accessible objects as a screen reader sees them, through
AT-SPI on the session bus given in the environment. Prints one line per
object: role, name, description, action names (by commas) and states
("showing", "enabled", by commas), separated by tabs. Waits up to 20 s for
the game to show up on the bus."""
import sys
import time

import pyatspi


def find_game():
    deadline = time.time() + 20
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == "tollivar":
                return app
        time.sleep(0.5)
    return None


def actions_of(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def walk(node, depth=0):
    if node is None or depth > 12:
        return
    states = node.getState()
    flags = [name for name, state in (("showing", pyatspi.STATE_SHOWING), ("enabled", pyatspi.STATE_ENABLED))
             if states.contains(state)]
    line = [node.getRoleName(), node.name or "", node.description or "", ",".join(actions_of(node)), ",".join(flags)]
    print("\t".join(part.replace("\t", " ").replace("\n", " ") for part in line))
    for child in node:
        walk(child, depth + 1)


def main():
    game = find_game()
    if game is None:
        print("the game did not appear on the accessibility bus", file=sys.stderr)
        return 2
    walk(game)
    return 0


if __name__ == "__main__":
    sys.exit(main())
