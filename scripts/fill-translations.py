#!/usr/bin/env python3
"""Fills unfinished entries of translations/*.ts from translations/glossary.json
and the fragments in translations/glossary/*.json (one per area, so that work
on different areas never edits the same glossary file).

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


def load_glossary():
    paths = [os.path.join(TS_DIR, "glossary.json")]
    frag_dir = os.path.join(TS_DIR, "glossary")
    if os.path.isdir(frag_dir):
        paths += [os.path.join(frag_dir, n) for n in sorted(os.listdir(frag_dir))
                  if n.endswith(".json")]
    glossary = {}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            for source, langs in json.load(f).items():
                glossary.setdefault(source, {}).update(langs)
    return glossary


def main():
    glossary = load_glossary()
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
