"""Reads the accessible tree of a running tarnvell through AT-SPI and checks what a screen reader gets.

    accessible_tree.py PID SUPPORT_ADDRESS

The main window is a frame named by its title; the number fields are named by what they hold with
the unit, the signal field following the graduation; the selector and the description have names;
each banner hot spot is a button named by its caption, with a press action that does what a click
does; the About window's labels and buttons read as they show. F1 shows the About window. Keys are
typed with xdotool into the program's window.
"""

import subprocess
import sys
import time

import pyatspi

PID = int(sys.argv[1])
ADDRESS = sys.argv[2]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAILED: " + message, file=sys.stderr)
    return condition


def fresh(node):
    try:
        node.clear_cache()
    except Exception:
        pass
    return node


def walk(node):
    yield node
    for index in range(fresh(node).childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def wait_for(find, what, seconds=15):
    """Polls find() until it gives something; fails the test after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = find()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            sys.exit(f"FAILED: {what} within {seconds} s")
        time.sleep(0.2)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and fresh(app).get_process_id() == PID:
            return app
    return None


def frame(title, showing=True):
    app = application()
    if app is None:
        return None
    for window in app:
        if window is not None and fresh(window).name == title:
            is_showing = window.getState().contains(pyatspi.STATE_SHOWING)
            return window if is_showing == showing else None
    return None


def named(root, name):
    return [node for node in walk(root) if fresh(node).name == name]


def one(root, name, roles, what):
    nodes = named(root, name)
    if not check(len(nodes) == 1, f"{what}: {len(nodes)} accessible objects named '{name}', not 1"):
        return None
    node = nodes[0]
    check(node.getRole() in roles,
          f"{what} '{name}' is a {node.getRoleName()}, not one of {[str(role) for role in roles]}")
    return node


def press_actions(node):
    action = node.queryAction()
    return [i for i in range(action.nActions) if action.getName(i).lower() == "press"]


def press(node):
    actions = press_actions(node)
    if check(len(actions) == 1, f"'{node.name}' has no press action"):
        node.queryAction().doAction(actions[0])


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, capture_output=True, timeout=15)


BUTTON = (pyatspi.ROLE_PUSH_BUTTON,)
LABEL = (pyatspi.ROLE_LABEL,)
FIELD = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)

main = wait_for(lambda: frame("Tarnvell V1.0"), "a frame 'Tarnvell V1.0' on the accessibility bus")
check(main.getRole() == pyatspi.ROLE_FRAME, f"the main window is a {main.getRoleName()}, not a frame")

temperature = one(main, "温度 ℃", FIELD, "the temperature field")
signal = one(main, "电势 mV", FIELD, "the signal field")
for field in (temperature, signal):
    if field is not None:
        check(field.getState().contains(pyatspi.STATE_EDITABLE), f"'{field.name}' is not editable")
selectors = [node for node in walk(main) if node.getRole() == pyatspi.ROLE_COMBO_BOX]
check(len(selectors) == 1, f"{len(selectors)} combo boxes, not 1")
if selectors:
    selector = selectors[0]
    check(selector.name == "S 型热电偶", f"the graduation selector reads '{selector.name}', not 'S 型热电偶'")
    labels = [relation.getTarget(0).name for relation in selector.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets() == 1]
    check(labels == ["热电偶、热电阻分度号"], f"the graduation selector is labelled by {labels}")
memo = one(main, "分度号说明", FIELD, "the description")
if memo is not None:
    check(not memo.getState().contains(pyatspi.STATE_EDITABLE), "the description is editable")
for caption in ("热电偶、热电阻分度号", " ℃ 温度", "mV 电势"):
    nodes = [n for n in named(main, caption) if n.getRole() == pyatspi.ROLE_LABEL]
    check(len(nodes) == 1, f"no label reads '{caption}'")
for caption in ("关于", "退出"):
    one(main, caption, BUTTON, "the button")

hot_spots = {}
for caption in ("ITS-90 国际温标", "分度表 Tarnvell", "热电偶", "热电阻"):
    hot_spot = one(main, caption, BUTTON, "the banner's hot spot")
    if hot_spot is not None:
        check(len(press_actions(hot_spot)) == 1, f"the hot spot '{caption}' has no press action")
        hot_spots[caption] = hot_spot

# A resistance thermometer: the signal field is a resistance now. The selector has the focus at start;
# End picks the last graduation, BA3.
window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", r"^Tarnvell V1\.0$"],
                        check=True, capture_output=True, text=True, timeout=15).stdout.split()[0]
xdotool("windowfocus", "--sync", window)
xdotool("key", "--window", window, "End")
wait_for(lambda: [n for n in named(main, "Ω 欧姆") if n.getRole() == pyatspi.ROLE_LABEL],
         "the unit label 'Ω 欧姆' after picking BA3")
if signal is not None:
    wait_for(lambda: fresh(signal).name == "电阻 Ω", "the signal field named '电阻 Ω' for BA3 "
             f"(it is '{fresh(signal).name}')", seconds=5)

# F1 shows the About window, as "关于" does.
check(frame("关于") is None, "the About window shows before it was asked for")
xdotool("key", "--window", window, "F1")
about = wait_for(lambda: frame("关于"), "the About window after F1")
check(about.getRole() == pyatspi.ROLE_FRAME, f"the About window is a {about.getRoleName()}, not a frame")
for text in ("Tarnvell V1.0 Beta1", "作者： " + ADDRESS, "适用于： Windows95/98/ME/NT/2000/XP/2003",
             "技术支持： " + ADDRESS, "软件状态： 免费版"):
    one(about, text, LABEL, "the About window's label")
notices = [n for n in walk(about) if n.getRole() == pyatspi.ROLE_LABEL and n.name.startswith("本软件为免费软件")]
check(len(notices) == 1, "the terms of use do not read as they show")
buttons = {text: one(about, text, BUTTON, "the About window's button") for text in ("程序简介", "联系作者", "确定")}

# "确定" hides it; the hot spot over "分度表 Tarnvell" shows it again.
if buttons["确定"] is not None:
    press(buttons["确定"])
    wait_for(lambda: frame("关于") is None, "the About window hidden by the press action of '确定'")
if "分度表 Tarnvell" in hot_spots:
    press(hot_spots["分度表 Tarnvell"])
    wait_for(lambda: frame("关于"), "the About window after the press action of the hot spot '分度表 Tarnvell'")

if failures:
    sys.exit(1)
print("main window: frame 'Tarnvell V1.0'; fields '温度 ℃' and '电势 mV' (then '电阻 Ω' for BA3); selector, "
      "description, labels, buttons and four hot spots with press actions; About window: frame '关于', "
      "labels and buttons as shown; F1 and the hot spot show it")
