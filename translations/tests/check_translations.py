#!/usr/bin/python3
"""Every text of the game translated in every language, and nothing of it lost.

usage: check_translations.py --lupdate LUPDATE --options OPTIONS --languages "de;es;fr"
           --ts-folder FOLDER --desktop FILE --metainfo FILE --sources SOURCE...

Runs lupdate with OPTIONS (separated by ";") over the SOURCEs into copies of the
zellan_xx.ts files of FOLDER, as `update_translations` would, so that a text added to the
sources and not yet in a .ts file is seen. Then, in every language:
  - every text has a translation (none unfinished or empty, one for each plural form);
  - each translation keeps the placeholders (%1 ... %9) of its English text and adds
    none, and the text's line breaks at its end;
  - a text with a mnemonic (&G) keeps exactly one, on a letter or digit;
  - the desktop entry has Name, GenericName, Comment and Keywords in the language, and
    the AppStream description has the summary and every paragraph and list item of
    each description (after the English one, in the same element) in the language.
Prints how many texts each language has translated.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%([1-9])")
LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


def mnemonics(text):
    """The letters after a single &, as Qt reads them ("&&" is an ampersand)."""
    return re.findall(r"(?<!&)&([^&])", text.replace("&&", ""))


def check_ts(path, language):
    """Problems of one .ts file, and the number of texts it translates."""
    problems = []
    root = ET.parse(path).getroot()
    if root.get("language", "").split("_")[0] != language:
        problems.append("%s: its language is %r, not %r" % (path, root.get("language"), language))
    count = 0
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = "%s: %s %r" % (language, name, source if len(source) < 60 else source[:57] + "...")
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "missing"
            if kind in ("vanished", "obsolete"):
                continue
            count += 1
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""] if translation is not None else [""]
            if kind in ("unfinished", "missing") or not forms or not all(forms):
                problems.append("%s: no translation" % where)
                continue
            for form in forms:
                if placeholders(form) != placeholders(source):
                    problems.append("%s: %r has the placeholders %s, the English text %s"
                                    % (where, form, placeholders(form), placeholders(source)))
                if form.endswith("\n") != source.endswith("\n"):
                    problems.append("%s: %r does not end as the English text does" % (where, form))
                wanted = mnemonics(source)
                got = mnemonics(form)
                if wanted and (len(got) != 1 or not got[0].isalnum()):
                    problems.append("%s: %r needs one mnemonic (&) on a letter, as the English text has" % (where, form))
                if not wanted and got:
                    problems.append("%s: %r has a mnemonic the English text has not" % (where, form))
    return problems, count


def check_desktop(path, languages):
    problems = []
    keys = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if "=" in line and not line.startswith("#"):
                key, value = line.rstrip("\n").split("=", 1)
                keys[key] = value
    for key in ("Name", "GenericName", "Comment", "Keywords"):
        for language in languages:
            value = keys.get("%s[%s]" % (key, language), "")
            if not value:
                problems.append("%s: no %s[%s]" % (os.path.basename(path), key, language))
            elif key == "Keywords" and not value.endswith(";"):
                problems.append("%s: Keywords[%s] does not end with ;" % (os.path.basename(path), language))
    return problems


def check_metainfo(path, languages):
    """Each English summary, paragraph and list item is followed, in its element, by one
    translation per language, in any order."""
    problems = []
    root = ET.parse(path).getroot()
    name = os.path.basename(path)
    parents = [root] + [d for d in root.iter("description")] + [u for u in root.iter("ul")]
    for parent in parents:
        children = list(parent)
        for i, child in enumerate(children):
            if child.tag not in ("summary", "p", "li") or child.get(LANG) is not None:
                continue
            found = set()
            for after in children[i + 1:]:
                if after.tag != child.tag or after.get(LANG) is None:
                    break
                if (after.text or "").strip():
                    found.add(after.get(LANG))
            for language in languages:
                if language not in found:
                    problems.append("%s: <%s> %r has no translation into %s"
                                    % (name, child.tag, (child.text or "").strip()[:50], language))
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--options", required=True)
    parser.add_argument("--languages", required=True)
    parser.add_argument("--ts-folder", required=True)
    parser.add_argument("--desktop", required=True)
    parser.add_argument("--metainfo", required=True)
    parser.add_argument("--sources", nargs="+", required=True)
    a = parser.parse_args()
    languages = [l for l in a.languages.split(";") if l]
    options = [o for o in a.options.split(";") if o]

    problems = []
    counts = {}
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for language in languages:
            copy = os.path.join(work, "zellan_%s.ts" % language)
            shutil.copyfile(os.path.join(a.ts_folder, "zellan_%s.ts" % language), copy)
            copies.append(copy)
        run = subprocess.run([a.lupdate] + options + a.sources + ["-ts"] + copies,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0:
            print(run.stdout)
            print("check_translations: lupdate failed (status %d)" % run.returncode)
            return 1
        for language, copy in zip(languages, copies):
            found, counts[language] = check_ts(copy, language)
            problems += found
    problems += check_desktop(a.desktop, languages)
    problems += check_metainfo(a.metainfo, languages)

    for line in problems:
        print("check_translations: " + line)
    for language in languages:
        print("check_translations: %s: %d texts translated" % (language, counts[language]))
    if problems:
        return 1
    print("check_translations: every text is translated, with its placeholders and mnemonics")
    return 0


if __name__ == "__main__":
    sys.exit(main())
