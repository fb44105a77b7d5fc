#!/usr/bin/python3
"""Reads the running program over AT-SPI as a screen reader does, and checks
what a player who cannot see the window would hear.

  screen_reader.py tree           every control's role, name, label and
                                  description; the message box's text; the
                                  input box's field named by its prompt
  screen_reader.py announcements  a draw and the end of a run raise the
                                  events a screen reader listens for

Commands are given through each control's own accessible action, as
assistive technology gives them. Exits 1 with every failure listed."""
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TIMEOUT_S = 20
failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, file=sys.stderr)


def pump():
    """Delivers the events that have come in."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, found):
    """Polls found() until it gives something, and gives that back. An object
    that goes away while found() reads it (the window settles as it starts)
    counts as nothing found yet."""
    deadline = time.monotonic() + TIMEOUT_S
    while time.monotonic() < deadline:
        pump()
        try:
            result = found()
        except GLib.Error:
            result = None
        if result:
            return result
        time.sleep(0.05)
    raise TimeoutError("no " + what + " after %d s" % TIMEOUT_S)


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def program():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "sorbane":
            return app
    return None


def window(app, role, name):
    """The program's showing top-level window of that role and name."""
    for i in range(app.get_child_count()):
        child = app.get_child_at_index(i)
        if (child is not None and child.get_role() == role and child.get_name() == name
                and child.get_state_set().contains(Atspi.StateType.SHOWING)):
            return child
    return None


def find(root, role, name):
    matches = [n for n in descendants(root) if n.get_role() == role and n.get_name() == name]
    return matches[0] if len(matches) == 1 else None


def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def labels_of(node):
    """The names of the labels that the node says label it."""
    names = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            names += [relation.get_target(i).get_name() for i in range(relation.get_n_targets())]
    return names


def act(node):
    """Runs the control's own action, as a screen reader's "activate" does."""
    with warnings.catch_warnings():  # deprecated, with no replacement in this version
        warnings.simplefilter("ignore", DeprecationWarning)
        names = [Atspi.Action.get_action_name(node, i)
                 for i in range(Atspi.Action.get_n_actions(node))]
    for wanted in ("Press", "Toggle"):
        if wanted in names:
            Atspi.Action.do_action(node, names.index(wanted))
            return
    raise RuntimeError("%s %r has no action to press: %r" % (node.get_role_name(), node.get_name(), names))


def main_window():
    app = wait_for("program on the accessibility bus", program)
    frame = wait_for("main window", lambda: window(app, Atspi.Role.FRAME, "Sorbane V3.10"))
    wait_for("controls", lambda: find(frame, Atspi.Role.PUSH_BUTTON, "Arrêter si..."))
    return app, frame


ROLE = Atspi.Role
# Every control of the main window: role, name, the caption that labels it,
# and the description (the button's hint).
CONTROLS = [
    (ROLE.PUSH_BUTTON, "Générer un tirage", None,
     "Il faut générer une combinaison\navant de générer un tirage..."),
    (ROLE.PUSH_BUTTON, "Générer la combinaison", None,
     "+ ALT \n= Entrer une combinaison personnelle."),
    (ROLE.PUSH_BUTTON, "100 tirages", None, "Générer 100 tirages\n+ CTRL = 200\n+ SHIFT= 300"),
    (ROLE.PUSH_BUTTON, "1000 tirages", None,
     "Générer 1 000 tirages\n+ CTRL = 10 000\n+ SHIFT= 100 000"),
    (ROLE.PUSH_BUTTON, "Arrêter si...", None,
     "Arrêter si meilleur gain\nest supérieur ou égal\nà la somme saisie..."),
    (ROLE.PUSH_BUTTON, "Aide", None, ""),
    (ROLE.PUSH_BUTTON, "Quitter", None, ""),
    (ROLE.TEXT, "Numéros bleus", None, ""),
    (ROLE.TEXT, "Numéros bonus", "Numéros bonus", ""),
    (ROLE.TEXT, "Combinaison", None, ""),
    (ROLE.TEXT, "Ordre numérique :", "Ordre numérique : ", ""),
    (ROLE.TEXT, "Gagnants / Tirages", "Gagnants / Tirages", ""),
    (ROLE.TEXT, "GAIN :", "GAIN :", ""),
    (ROLE.TEXT, "Meilleur Gain :", "Meilleur Gain :", ""),
    (ROLE.TEXT, "Cumul gains :", "Cumul gains :", ""),
    (ROLE.TEXT, "Nombre de Numéros :", None, ""),  # the size selector's own field
    (ROLE.CHECK_BOX, "Bloquer les alertes", None, ""),
    (ROLE.IMAGE, "Gagné", None, ""),
    (ROLE.IMAGE, "Perdu", None, ""),
]
# Captions that stand beside a field.
LABELS = ["Numéros bonus", "Nombre de Numéros :", "Ordre numérique : ", "Gagnants / Tirages",
          "GAIN :", "Meilleur Gain :", "Cumul gains :"]
CONTROL_ROLES = {ROLE.PUSH_BUTTON, ROLE.TEXT, ROLE.CHECK_BOX, ROLE.IMAGE, ROLE.COMBO_BOX}


def check_tree():
    app, frame = main_window()
    nodes = wait_for("whole tree", lambda: list(descendants(frame)))
    for role, name, label, description in CONTROLS:
        matches = [n for n in nodes if n.get_role() == role and n.get_name() == name]
        if len(matches) != 1:
            fail("%d %s named %r, not one" % (len(matches), Atspi.role_get_name(role), name))
            continue
        node = matches[0]
        if node.get_description() != description:
            fail("%r describes itself as %r" % (name, node.get_description()))
        if label is not None and labels_of(node) != [label]:
            fail("%r is labelled by %r" % (name, labels_of(node)))
    # On this desktop a combo box is named by its value; its caption labels it.
    combo = [n for n in nodes if n.get_role() == ROLE.COMBO_BOX]
    if len(combo) != 1 or labels_of(combo[0]) != ["Nombre de Numéros :"]:
        fail("size selector not labelled by its caption: %r" % [labels_of(n) for n in combo])
    nameless = ["%s in %s" % (n.get_role_name(), n.get_parent().get_role_name())
                for n in nodes if n.get_role() in CONTROL_ROLES and not n.get_name()]
    if nameless:
        fail("nameless controls: %r" % nameless)
    controls = [n for n in nodes if n.get_role() in CONTROL_ROLES]
    if len(controls) != 20:
        fail("%d controls, not 20" % len(controls))
    for caption in LABELS:
        if find(frame, ROLE.LABEL, caption) is None:
            fail("no label %r" % caption)

    # A draw without a combination answers in a message box.
    act(find(frame, ROLE.PUSH_BUTTON, "Générer un tirage"))
    box = wait_for("message box", lambda: window(app, ROLE.DIALOG, "Sorbane et combinaisons"))
    message = "Il faut générer une combinaison avant de générer un tirage..."
    if find(box, ROLE.LABEL, message) is None:
        fail("message box does not read %r: %r" % (message, [
            (n.get_role_name(), n.get_name()) for n in descendants(box)]))
    act(wait_for("OK button", lambda: find(box, ROLE.PUSH_BUTTON, "OK")))
    wait_for("message box closed",
             lambda: window(app, ROLE.DIALOG, "Sorbane et combinaisons") is None)

    # The input box's field is named and labelled by the prompt.
    act(find(frame, ROLE.PUSH_BUTTON, "Arrêter si..."))
    box = wait_for("input box", lambda: window(app, ROLE.DIALOG, "Arrêt si meilleur gain >= 36340 €"))
    prompt = "Saisissez une somme valide, sans espace ni caractère :"
    field = find(box, ROLE.TEXT, prompt)
    if field is None:
        fail("input box has no field named %r: %r" % (prompt, [
            (n.get_role_name(), n.get_name()) for n in descendants(box)]))
    else:
        if text_of(field) != "36340":
            fail("input box field holds %r" % text_of(field))
        if labels_of(field) != ["Saisissez une somme valide, sans espace ni\ncaractère :"]:
            fail("input box field is labelled by %r" % labels_of(field))
    act(wait_for("Annuler button", lambda: find(box, ROLE.PUSH_BUTTON, "Annuler")))
    wait_for("input box closed",
             lambda: window(app, ROLE.DIALOG, "Arrêt si meilleur gain >= 36340 €") is None)


def check_announcements():
    app, frame = main_window()
    heard = []

    def listen(event):
        try:
            heard.append((event.type, event.source.get_name(), event.detail1, event.any_data))
        except GLib.Error:
            pass  # an object gone meanwhile

    listener = Atspi.EventListener.new(listen)
    for kind in ("object:text-changed:insert", "object:property-change:accessible-name",
                 "object:state-changed:showing"):
        listener.register(kind)

    def field(name):
        return find(frame, ROLE.TEXT, name)

    act(find(frame, ROLE.CHECK_BOX, "Bloquer les alertes"))  # no box for a large win
    act(find(frame, ROLE.PUSH_BUTTON, "Générer la combinaison"))
    wait_for("combination", lambda: text_of(field("Combinaison")))

    def press(button, draws):
        """Presses the button, listening afresh, until the counter shows draws."""
        heard.clear()
        act(find(frame, ROLE.PUSH_BUTTON, button))
        wait_for(button + " counted",
                 lambda: text_of(field("Gagnants / Tirages")).endswith("/" + draws))

    def announced(name):
        """Waits until the field's text as it stands now has been told."""
        text = text_of(field(name))
        wait_for(name + " announced",
                 lambda: ("object:text-changed:insert", name, 0, text) in heard)

    # One draw: its numbers, the counters, the matches and the face are told.
    press("Générer un tirage", "1")
    for name in ("Numéros bleus", "Numéros bonus", "Gagnants / Tirages", "Meilleur Gain :",
                 "Cumul gains :"):
        announced(name)
    wait_for("matches announced", lambda: {
        n.split(" : ")[0] for kind, n, _, _ in heard
        if kind == "object:property-change:accessible-name"} >= {"Nos Bleus", "Nos Bonus"})
    wait_for("face shown", lambda: any(
        kind == "object:state-changed:showing" and n in ("Gagné", "Perdu") and shown == 1
        for kind, n, shown, _ in heard))

    # The end of a run tells its last counters.
    press("100 tirages", "101")
    announced("Gagnants / Tirages")
    listener.deregister("object:text-changed:insert")


def main():
    checks = {"tree": check_tree, "announcements": check_announcements}
    if len(sys.argv) != 2 or sys.argv[1] not in checks:
        print("usage: screen_reader.py tree|announcements", file=sys.stderr)
        return 2
    try:
        checks[sys.argv[1]]()
    except (TimeoutError, RuntimeError) as error:
        fail(str(error))
    if failures:
        return 1
    print("screen reader: %s checked" % sys.argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main())
