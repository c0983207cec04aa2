#!/usr/bin/env python3
"""Draws the window icons as XPM sources and the about box logo as a PNG.

The output is committed under src/app/pictures; run this only to redraw them:
    tools/draw_pictures.py src/app/pictures

The logo is a PNG rather than an XPM because Qt's XPM reader takes about
160 instructions a pixel, 2 million for the logo's 192 x 64, while the
about box that shows it is built at start-up; the PNG reads in a tenth of
that. The icons are small enough for either.
"""
import struct
import sys
import zlib
from pathlib import Path

COLOURS = {
    'y': '#FFFF00', 'k': '#000000', 'r': '#FF0000', 'w': '#FFFFFF', 'b': '#0000FF',
}


def xpm(name, rows):
    height, width = len(rows), len(rows[0])
    assert all(len(r) == width for r in rows), name
    used = sorted({c for r in rows for c in r})
    lines = [f'/* XPM */', f'static const char *{name}[] = {{',
             f'"{width} {height} {len(used)} 1",']
    lines += [f'"{c} c {COLOURS[c]}",' for c in used]
    lines += [f'"{r}",' for r in rows]
    lines[-1] = lines[-1].rstrip(',')
    lines.append('};')
    return '\n'.join(lines) + '\n'


def png(rows):
    """A PNG of one byte a pixel, indexed into the colours that the rows use."""
    height, width = len(rows), len(rows[0])
    assert all(len(r) == width for r in rows)
    used = sorted({c for r in rows for c in r})
    index = {c: i for i, c in enumerate(used)}
    palette = b''.join(bytes.fromhex(COLOURS[c][1:]) for c in used)
    pixels = b''.join(b'\0' + bytes(index[c] for c in r) for r in rows)   # filter type 0 on each row

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 3, 0, 0, 0))
            + chunk(b'PLTE', palette) + chunk(b'IDAT', zlib.compress(pixels, 9)) + chunk(b'IEND', b''))


def band(colour, height, width):
    return [colour * width] * height


def side_by_side(letters, gap='y'):
    """Joins letter bitmaps of equal height with one column of gap between and around."""
    rows = []
    for i in range(len(letters[0])):
        rows.append(gap + gap.join(letter[i] for letter in letters) + gap)
    return rows


def ink(rows, on='k', off='y'):
    return [r.replace('#', on).replace('.', off) for r in rows]


# Thai input off: A B C, square-cornered, 4 x 9, rows 3 to 11.
SQUARE = {
    'A': ['####', '#..#', '#..#', '#..#', '####', '#..#', '#..#', '#..#', '#..#'],
    'B': ['####', '#..#', '#..#', '#..#', '####', '#..#', '#..#', '#..#', '####'],
    'C': ['####', '#...', '#...', '#...', '#...', '#...', '#...', '#...', '####'],
}
abcicon = band('y', 3, 16) + side_by_side([ink(SQUARE[c]) for c in 'ABC']) + band('y', 4, 16)

# Phonetic input: A B C with rounded corners, 4 x 7, rows 1 to 7, over the flag.
ROUND = {
    'A': ['.##.', '#..#', '#..#', '####', '#..#', '#..#', '#..#'],
    'B': ['###.', '#..#', '#..#', '###.', '#..#', '#..#', '###.'],
    'C': ['.###', '#...', '#...', '#...', '#...', '#...', '.###'],
}
THAI_FLAG_16 = ['r', 'w', 'b', 'b', 'w', 'r']
abcthaiicon = (band('y', 1, 16) + side_by_side([ink(ROUND[c]) for c in 'ABC']) + band('y', 2, 16)
               + [c * 16 for c in THAI_FLAG_16])

# Typing by sound: the letter ko kai, 6 x 7, and two sound waves spreading
# from it, rows 1 to 7, over the flag as in the phonetic input's icon.
KO_KAI_7 = ['.####.', '##..##', '.#...#', '##...#', '.#...#', '.#...#', '.#...#']
SOUND_WAVES = ['....#..', '.#...#.', '..#...#', '..#...#', '..#...#', '.#...#.', '....#..']
soundicon = (band('y', 1, 16) + side_by_side([ink(KO_KAI_7), ink(SOUND_WAVES)]) + band('y', 2, 16)
             + [c * 16 for c in THAI_FLAG_16])

# Thai key map: the flag across the whole width, framed in black above and below.
thaiicon = (band('k', 2, 16) + band('r', 2, 16) + band('w', 2, 16) + band('b', 3, 16)
            + band('w', 2, 16) + band('r', 2, 16) + band('k', 3, 16))

# Program icon: the flag in the top 11 rows, then a black key cap bearing the
# letter ko kai on a yellow field.
KEYCAP = [
    '....................',
    '.##################.',
    '#..................#',
    '#......######......#',
    '#.....##....##.....#',
    '#....##......##....#',
    '#.....#.......#....#',
    '#....##.......#....#',
    '#....##.......#....#',
    '#.....#.......#....#',
    '#.....#.......#....#',
    '#.....#.......#....#',
    '#.....#.......#....#',
    '#.....#.......#....#',
    '#..................#',
    '.##################.',
    '..################..',
]
programicon = (band('r', 2, 32) + band('w', 2, 32) + band('b', 3, 32) + band('w', 2, 32)
               + band('r', 2, 32) + band('y', 2, 32)
               + ['y' * 6 + r + 'y' * 6 for r in ink(KEYCAP)] + band('y', 2, 32))

# About box logo, 192 x 64: "KORVO" in block letters between two flag bands.
BLOCK = {
    'K': ['#...#', '#..#.', '#.#..', '##...', '#.#..', '#..#.', '#...#'],
    'O': ['.###.', '#...#', '#...#', '#...#', '#...#', '#...#', '.###.'],
    'R': ['####.', '#...#', '#...#', '####.', '#.#..', '#..#.', '#...#'],
    'V': ['#...#', '#...#', '#...#', '#...#', '.#.#.', '.#.#.', '..#..'],
}


def logo():
    scale, width = 6, 192
    word = 'KORVO'
    letter_w, gap = 5 * scale, 6
    text_w = len(word) * letter_w + (len(word) - 1) * gap
    left = (width - text_w) // 2
    rows = []
    for y in range(7 * scale):
        line = ['w'] * width
        for i, ch in enumerate(word):
            bitmap = BLOCK[ch][y // scale]
            for x in range(letter_w):
                if bitmap[x // scale] == '#':
                    line[left + i * (letter_w + gap) + x] = 'k'
        rows.append(''.join(line))
    flag = ['r', 'r', 'w', 'w', 'b', 'b', 'b', 'b', 'w', 'w', 'r', 'r']
    out = [c * width for c in flag[:6]] + band('w', 5, width) + rows + band('w', 5, width)
    out += [c * width for c in flag[6:]]
    assert len(out) == 64, len(out)
    return out


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else 'src/app/pictures')
    for name, rows in [('abcicon', abcicon), ('abcthaiicon', abcthaiicon), ('thaiicon', thaiicon),
                       ('soundicon', soundicon),
                       ('programicon', programicon)]:
        (folder / f'{name}.xpm').write_text(xpm(name, rows))
    (folder / 'company.png').write_bytes(png(logo()))


if __name__ == '__main__':
    main()
