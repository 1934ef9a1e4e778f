#!/usr/bin/env python3
"""Fills unfinished entries of translations/*.ts from translations/glossary.json.

The glossary maps an English source text to its translation per language file
name ("Zh_SM", "Japanese", ...). English.ts gets every text as itself.
Entries already translated in a .ts file are left alone; texts the glossary
does not know are listed so that they can be added.
"""
import json
import os
import sys
import xml.etree.ElementTree as ET

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS_DIR = os.path.join(TOP, "translations")


def main():
    with open(os.path.join(TS_DIR, "glossary.json"), encoding="utf-8") as f:
        glossary = json.load(f)
    missing = set()
    for name in sorted(os.listdir(TS_DIR)):
        if not name.endswith(".ts"):
            continue
        lang = name[:-3]
        path = os.path.join(TS_DIR, name)
        tree = ET.parse(path)
        for message in tree.iter("message"):
            source = message.findtext("source")
            tr = message.find("translation")
            if tr is None or source is None:
                continue
            if tr.get("type") != "unfinished" and (tr.text or ""):
                continue
            if lang == "English":
                text = source
            else:
                text = glossary.get(source, {}).get(lang)
            if text is None:
                missing.add(source)
                continue
            tr.text = text
            if "type" in tr.attrib:
                del tr.attrib["type"]
        tree.write(path, encoding="utf-8", xml_declaration=True)
    for source in sorted(missing):
        print("no translation yet:", repr(source), file=sys.stderr)


if __name__ == "__main__":
    main()
