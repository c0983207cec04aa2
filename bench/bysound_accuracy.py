#!/usr/bin/env python3
"""The accuracy of typing by sound, one line per figure:
    <figure>: value=<share> goal=<share> hits=<n> of=<n>

bysound-provinces-top1, -top5: the English names of Thailand's provinces in
ISO 3166-2 (Debian's iso-codes), lower-cased, typed as the input; a hit is
the province's Thai name, from iso-codes' Thai translation with its spaces
taken out, among the first one or five candidates. Bangkok, a metropolitan
administration, counts as the province it is; Phatthaya, a special
administrative city inside Chon Buri, is no province and is left out. The
two names that the translation leaves in Latin letters (Krung Thep Maha
Nakhon and Bueng Kan) are given their Thai below.

bysound-everyday-top1, -top5: the table bench/bysound-everyday.tsv of
everyday words and phrases as people type them; a hit is its Thai first, or
among the first five.

bysound-everyday-presses-per-character: the keys pressed for each Thai
character written, over the same table: the letters and spaces typed, and
one press to take the word (Enter or Space for the first candidate, a digit
for the second to the ninth); a word not among the nine counts as failed and
is listed among the misses, and its keys are left out.

bysound-development-top1, -top5 (for information): the set of everyday words
and Bangkok's districts that the rules were developed against,
bench/bysound-development.tsv; an input on several lines has several right
answers.

The candidates come from korvo-candidates (one input a line on standard
input, its candidates tab-separated on standard output, one line each) with
the system's Thai dictionary. Without the dictionary or iso-codes, a figure
says so and is skipped. The misses (figure, input, expected, first
candidate) go to standard error, or to the file given with --misses.

    bench/bysound_accuracy.py [--candidates PROGRAM] [--dictionary FILE]
                              [--misses FILE]
"""
import argparse
import contextlib
import gettext
import json
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
SYSTEM_DICTIONARY = '/usr/share/hunspell/th_TH.dic'
ISO_3166_2 = '/usr/share/iso-codes/json/iso_3166-2.json'
ISO_3166_2_THAI = '/usr/share/locale/th/LC_MESSAGES/iso_3166-2.mo'
EVERYDAY = HERE / 'bysound-everyday.tsv'
DEVELOPMENT = HERE / 'bysound-development.tsv'

# The Thai of the subdivisions whose names iso-codes' Thai translation leaves
# untranslated; used only while the translation lacks them.
UNTRANSLATED = {
    'TH-10': 'กรุงเทพมหานคร',
    'TH-38': 'บึงกาฬ',
}
# Subdivision types that are no province.
NOT_PROVINCES = {'Special administrative city'}


def is_thai(text):
    return any('\u0e01' <= c <= '\u0e5b' for c in text)


def broken(what):
    print(f'bysound_accuracy.py: {what}', file=sys.stderr)
    sys.exit(2)


def skipped(figures, why):
    for name in figures:
        print(f'{name}: skipped, {why}')


def provinces():
    """(input, expected Thai) for each province, or a reason for none."""
    for path, package in ((ISO_3166_2, 'iso-codes'), (ISO_3166_2_THAI, 'iso-codes')):
        if not Path(path).is_file():
            return None, f'no {path} ({package})'
    with open(ISO_3166_2, encoding='utf-8') as f:
        subdivisions = json.load(f)['3166-2']
    with open(ISO_3166_2_THAI, 'rb') as f:
        thai = gettext.GNUTranslations(f)
    cases = []
    for entry in subdivisions:
        if not entry['code'].startswith('TH-') or entry['type'] in NOT_PROVINCES:
            continue
        expected = thai.gettext(entry['name'])
        if not is_thai(expected):
            expected = UNTRANSLATED.get(entry['code'], '')
        if not expected:
            print(f"bysound_accuracy.py: no Thai for {entry['code']} {entry['name']}; left out", file=sys.stderr)
            continue
        cases.append((entry['name'].lower(), expected.replace(' ', '')))
    if not cases:
        return None, f'no Thai province in {ISO_3166_2}'
    return cases, None


def table(path):
    cases = []
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            fields = line.split('\t')
            if len(fields) != 2 or not fields[0] or not is_thai(fields[1]):
                broken(f'{path}:{number}: not "romanised<TAB>Thai"')
            cases.append((fields[0], fields[1]))
    return cases


def candidates_of(program, dictionary, inputs):
    """The candidates of each input, in order, from one run of the program."""
    text = ''.join(i + '\n' for i in inputs)
    try:
        run = subprocess.run([program, '--dictionary', dictionary], input=text.encode('utf-8'),
                             capture_output=True, check=False, timeout=600)
    except OSError as error:
        broken(f'cannot run {program}: {error}')
    if run.returncode != 0:
        broken(f'{program} ended with {run.returncode}: {run.stderr.decode(errors="replace").strip()}')
    lines = run.stdout.decode('utf-8').split('\n')
    if lines and lines[-1] == '':
        lines.pop()
    if len(lines) != len(inputs):
        broken(f'{program} wrote {len(lines)} lines for {len(inputs)} inputs')
    return [line.split('\t') if line else [] for line in lines]


def measure(program, dictionary, cases, goals, misses):
    """Prints a line for each (figure, first n, goal) of goals. Cases with the
    same input are one case with several right answers."""
    answers = {}
    for given, expected in cases:
        answers.setdefault(given, []).append(expected)
    cases = list(answers.items())
    found_of = candidates_of(program, dictionary, [given for given, _ in cases])
    for name, first, goal in goals:
        hits = 0
        for (given, expected), found in zip(cases, found_of):
            if any(e in found[:first] for e in expected):
                hits += 1
            else:
                print(f"{name}\t{given}\t{'|'.join(expected)}\t{found[0] if found else '-'}", file=misses)
        print(f'{name}: value={hits / len(cases):.2f} goal={goal} hits={hits} of={len(cases)}')
        sys.stdout.flush()


def measure_presses(program, dictionary, cases, goal, misses):
    """Prints the keys pressed for each Thai character written over the cases."""
    found_of = candidates_of(program, dictionary, [given for given, _ in cases])
    presses = characters = failed = 0
    name = 'bysound-everyday-presses-per-character'
    for (given, expected), found in zip(cases, found_of):
        if expected not in found[:9]:
            failed += 1
            print(f"{name}\t{given}\t{expected}\t{found[0] if found else '-'}", file=misses)
            continue
        presses += len(given) + 1
        characters += len(expected)
    value = presses / characters if characters else 0
    print(f'{name}: value={value:.2f} goal={goal} presses={presses} characters={characters} failed={failed}')
    sys.stdout.flush()


def main():
    parser = argparse.ArgumentParser(description='The accuracy figures of typing by sound.')
    parser.add_argument('--candidates', default=str(HERE.parent / 'build' / 'korvo-candidates'))
    parser.add_argument('--dictionary', default=SYSTEM_DICTIONARY)
    parser.add_argument('--misses', help='write the misses to this file instead of standard error')
    arguments = parser.parse_args()

    province_figures = [('bysound-provinces-top1', 1, '0.92'), ('bysound-provinces-top5', 5, '0.97')]
    everyday_figures = [('bysound-everyday-top1', 1, '0.85'), ('bysound-everyday-top5', 5, '0.95')]
    development_figures = [('bysound-development-top1', 1, '0.85'), ('bysound-development-top5', 5, 'info')]
    with (open(arguments.misses, 'w', encoding='utf-8') if arguments.misses
          else contextlib.nullcontext(sys.stderr)) as misses:
        print('figure\tinput\texpected\tfirst', file=misses)
        if not Path(arguments.dictionary).is_file():
            skipped([name for name, _, _ in province_figures + everyday_figures + development_figures]
                    + ['bysound-everyday-presses-per-character'],
                    f'no Thai dictionary at {arguments.dictionary} (hunspell-th)')
            return
        cases, why = provinces()
        if cases:
            measure(arguments.candidates, arguments.dictionary, cases, province_figures, misses)
        else:
            skipped([name for name, _, _ in province_figures], why)
        measure(arguments.candidates, arguments.dictionary, table(EVERYDAY), everyday_figures, misses)
        measure_presses(arguments.candidates, arguments.dictionary, table(EVERYDAY), '1.5', misses)
        measure(arguments.candidates, arguments.dictionary, table(DEVELOPMENT), development_figures, misses)


if __name__ == '__main__':
    main()
