#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each translation in translations/*.ts keeps what the program relies on in its texts: every
placeholder (%1, %2 ...) of the Russian text, blanks at the start and end where the Russian text
has them (the result box's title, the labels a value follows; a full-width colon at the end
carries its own space), the theory's paragraph indent, and no line break the Russian text does
not have. Units ("Unit") set their own blanks."""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

def problems(path):
    found = []
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source') or ''
            translation = message.find('translation')
            text = translation.text or '' if translation is not None else ''
            where = f'{path.name}: {name} «{source[:50]}»'
            if not text:
                continue  # an unfinished entry is check-translations.sh's to report
            if sorted(re.findall(r'%\d', source)) != sorted(re.findall(r'%\d', text)):
                found.append(f'{where}: placeholders differ: «{text}»')
            if text.count('\n') != source.count('\n'):
                found.append(f'{where}: line breaks differ')
            if name == 'Unit':
                continue
            if name == 'Theory' and source.startswith('     ') and not (
                    text.startswith('     ') and not text.startswith('      ')):
                found.append(f'{where}: a paragraph starts with five blanks: «{text[:30]}»')
            for edge, test in (('start', lambda s: s[:1].isspace()), ('end', lambda s: s[-1:].isspace())):
                # A full-width colon carries its own space: "误差：" takes its value as
                # "Tolerance: " does, and ends "方式：" as "Scheme:" ends.
                if edge == 'end' and text.endswith('\uff1a'):
                    continue
                if test(source) != test(text):
                    found.append(f'{where}: a blank at the {edge} in one text but not the other: «{text}»')
    return found

def main():
    paths = [Path(p) for p in sys.argv[1:]] or sorted(Path(__file__).resolve().parent.parent.glob('translations/*.ts'))
    found = [p for path in paths for p in problems(path)]
    for p in found:
        print(p)
    return 1 if found else 0

if __name__ == '__main__':
    sys.exit(main())
