"""Puts phrase lines into a phrase file of data/strings (the generators share it): each line replaces the
file's line of the same key or goes at the end; the file's other lines stay as they are."""
import re


def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def put_lines(path, lines):
    """lines: [(key, English, Russian)]."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for key, en, ru in lines:
        line = ('  <line frase="%s">\n    <en>%s</en>\n    <ru>%s</ru>\n    <fr></fr>\n  </line>\n'
                % (key, esc(en), esc(ru)))
        old = re.search(r'  <line frase="%s">.*?</line>\n' % re.escape(key), text, re.S)
        if old:
            text = text[:old.start()] + line + text[old.end():]
        else:
            end = text.rindex("</langos>")
            text = text[:end] + line + text[end:]
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
