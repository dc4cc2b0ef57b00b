"""Every question a screen reader asks over the accessibility bus, asked of
every accessible of a window with offsets and points at and past the edges:
each call must come back within a short time, with an answer that lies
inside the text or the box it is about."""

import time

from xsession import SessionError

# A call that takes longer has hung the game, which answers in milliseconds.
LONGEST_CALL_S = 5


class Questions:
    def __init__(self, reader):
        self.pyatspi = reader.pyatspi
        self.calls = 0
        self.faults = []

    def ask(self, what, call, *args):
        start = time.monotonic()
        try:
            answer = call(*args)
        except NotImplementedError:
            return None
        except Exception as error:  # the bus's own errors, among them its timeout
            raise SessionError(f"{what}{args} failed: {error}") from None
        finally:
            self.calls += 1
        if time.monotonic() - start > LONGEST_CALL_S:
            raise SessionError(f"{what}{args} took {time.monotonic() - start:.1f} s")
        return answer

    def fault(self, accessible, message):
        self.faults.append(f"{accessible.name!r}: {message}")

    def tree(self, accessible):
        self.node(accessible)
        for index in range(self.ask("childCount", lambda: accessible.childCount)):
            child = self.ask("getChildAtIndex", accessible.getChildAtIndex, index)
            if child is None:
                self.fault(accessible, f"has no child {index}")
                continue
            if self.ask("getIndexInParent", child.getIndexInParent) != index:
                self.fault(child, f"is not child {index} of its parent")
            self.tree(child)

    def node(self, accessible):
        accessible.clearCache()
        for what, call in (("getRoleName", accessible.getRoleName), ("getState", accessible.getState),
                           ("getRelationSet", accessible.getRelationSet),
                           ("getAttributes", accessible.getAttributes),
                           ("description", lambda: accessible.description)):
            self.ask(what, call)
        count = self.ask("childCount", lambda: accessible.childCount)
        for index in (-1, count, count + 5):
            if self.ask("getChildAtIndex", accessible.getChildAtIndex, index) is not None:
                self.fault(accessible, f"gives a child at {index} of {count}")
        self.component(accessible)
        self.action(accessible)
        self.text(accessible)

    def component(self, accessible):
        component = self.ask("queryComponent", accessible.queryComponent)
        if component is None:
            return
        coords = self.pyatspi.DESKTOP_COORDS
        box = self.ask("getExtents", component.getExtents, coords)
        self.ask("getPosition", component.getPosition, coords)
        self.ask("getSize", component.getSize)
        self.ask("getLayer", component.getLayer)
        for x, y in ((box.x + box.width // 2, box.y + box.height // 2), (box.x - 5, box.y - 5), (-100000, -100000)):
            self.ask("contains", component.contains, x, y, coords)
            self.ask("getAccessibleAtPoint", component.getAccessibleAtPoint, x, y, coords)

    def action(self, accessible):
        action = self.ask("queryAction", accessible.queryAction)
        if action is None:
            return
        for index in range(self.ask("nActions", lambda: action.nActions)):
            for call in ("getName", "getDescription", "getKeyBinding"):
                self.ask(call, getattr(action, call), index)

    def text(self, accessible):
        text = self.ask("queryText", accessible.queryText)
        if text is None:
            return
        count = self.ask("characterCount", lambda: text.characterCount)
        whole = self.ask("getText", text.getText, 0, -1)
        if len(whole) != count:
            self.fault(accessible, f"counts {count} characters of {whole!r}")
        for start, end in ((-1, -1), (count, 0), (-5, count + 5), (count + 1, count + 2)):
            piece = self.ask("getText", text.getText, start, end)
            if piece not in whole:
                self.fault(accessible, f"gives {piece!r} from {start} to {end} of {whole!r}")
        p = self.pyatspi
        boundaries = (p.TEXT_BOUNDARY_CHAR, p.TEXT_BOUNDARY_WORD_START, p.TEXT_BOUNDARY_WORD_END,
                      p.TEXT_BOUNDARY_SENTENCE_START, p.TEXT_BOUNDARY_SENTENCE_END,
                      p.TEXT_BOUNDARY_LINE_START, p.TEXT_BOUNDARY_LINE_END)
        coords = p.DESKTOP_COORDS
        for offset in [-2, -1] + list(range(count + 2)):
            for boundary in boundaries:
                for call in ("getTextAtOffset", "getTextBeforeOffset", "getTextAfterOffset"):
                    answer = self.ask(call, getattr(text, call), offset, boundary)
                    piece, start, end = answer
                    inside = 0 <= start <= end <= count and whole[start:end] == piece
                    none = piece == "" and (start, end) in ((-1, -1), (0, 0), (count, count))
                    if not (inside or none):
                        self.fault(accessible, f"{call}({offset}, {boundary}) gives {piece!r} [{start}, {end}) "
                                   f"of {whole!r}")
            x, y, width, height = self.ask("getCharacterExtents", text.getCharacterExtents, offset, coords)
            if width > 0 and height > 0:
                back = self.ask("getOffsetAtPoint", text.getOffsetAtPoint, x + width // 2, y + height // 2,
                                coords)
                if not 0 <= back < count:
                    self.fault(accessible, f"gives offset {back} at the centre of character {offset}")
            self.ask("getAttributeRun", text.getAttributeRun, offset)
        self.ask("getRangeExtents", text.getRangeExtents, 0, count, coords)
        self.ask("getNSelections", text.getNSelections)
        self.ask("caretOffset", lambda: text.caretOffset)
