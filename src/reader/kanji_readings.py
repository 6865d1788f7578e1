#!/usr/bin/env python3
"""Writes a reading for every kanji alone, as lines of a MeCab user dictionary in IPADIC's format.

IPADIC reads a kanji inside the words it knows, but thousands of kanji (圧, 娃, and the NEC and
IBM kanji of CP932) have no entry of their own: alone or in a word it does not know they would
reach the voice as kanji, which espeak-ng names "Chinese letter". Every kanji of the Basic
Multilingual Plane gets an entry with its first on reading (its first kun reading where it has
none) as Unicode's Unihan data gives it, in katakana; one without a Japanese reading of its own
takes that of the form it is a variant of (a compatibility form's unified kanji, 栁 that of 柳), and
one without either is said as カンジ. The cost is so high that any word of IPADIC or of the program's
own that holds the kanji is chosen before the entry.

usage: kanji_readings.py UNIHAN_READINGS UNIHAN_VARIANTS OUTPUT.csv (Unihan's files, bz2 or not)
"""
import bz2
import re
import sys
import unicodedata

# Higher than any word's cost in IPADIC, within the 16 bits MeCab keeps a cost in.
COST = 30000
NOUN_ID = 1285
# The kanji of the Basic Multilingual Plane, where every CP932 kanji lies: the extension A, the
# unified ideographs and the compatibility ones.
KANJI_BLOCKS = (range(0x3400, 0x4DC0), range(0x4E00, 0xA000), range(0xF900, 0xFB00))

VOWELS = {'A': 0, 'I': 1, 'U': 2, 'E': 3, 'O': 4}
# The katakana of each consonant's row, in vowel order; None where the row has no such kana.
ROWS = {
    '': 'アイウエオ', 'K': 'カキクケコ', 'S': 'サ\0スセソ', 'T': 'タ\0\0テト', 'N': 'ナニヌネノ',
    'H': 'ハヒフヘホ', 'M': 'マミムメモ', 'Y': 'ヤ\0ユ\0ヨ', 'R': 'ラリルレロ', 'W': 'ワヰ\0ヱヲ',
    'G': 'ガギグゲゴ', 'Z': 'ザ\0ズゼゾ', 'D': 'ダヂヅデド', 'B': 'バビブベボ', 'P': 'パピプペポ',
    'SH': '\0シ\0\0\0', 'CH': '\0チ\0\0\0', 'TS': '\0\0ツ\0\0', 'F': '\0\0フ\0\0', 'J': '\0ジ\0\0\0',
}
# Consonants with a small ya, yu or yo: the kana of their i column and the small kana.
Y_SOUNDS = {'KY': 'キ', 'SH': 'シ', 'SHY': 'シ', 'CH': 'チ', 'CHY': 'チ', 'JY': 'ジ', 'NY': 'ニ', 'HY': 'ヒ', 'MY': 'ミ', 'RY': 'リ',
            'GY': 'ギ', 'J': 'ジ', 'BY': 'ビ', 'PY': 'ピ'}
SMALL = {'A': 'ャ', 'U': 'ュ', 'O': 'ョ'}
SYLLABLE = re.compile(r'(SHY|CHY|JY|KY|SH|CH|NY|HY|MY|RY|GY|BY|PY|TS|[KSTNHMYRWGZDBPFJ]?)([AIUEO])')


def katakana(romaji):
    """Hepburn romaji as Unihan writes it (KYOU, SHUTSU, GAKU) in katakana; None when it is not."""
    kana, i = '', 0
    while i < len(romaji):
        if romaji[i] == 'N' and (i + 1 == len(romaji) or romaji[i + 1] not in VOWELS and
                                 romaji[i + 1] != 'Y'):
            kana, i = kana + 'ン', i + 1
            continue
        if i + 1 < len(romaji) and romaji[i] == romaji[i + 1] and romaji[i] in 'KSTPC':
            kana, i = kana + 'ッ', i + 1
            continue
        match = SYLLABLE.match(romaji, i)
        if not match:
            return None
        consonant, vowel = match.groups()
        plain = ROWS.get(consonant, '\0' * 5)[VOWELS[vowel]]
        if plain != '\0':
            kana += plain
        elif consonant in Y_SOUNDS and vowel in SMALL:
            kana += Y_SOUNDS[consonant] + SMALL[vowel]
        elif consonant in Y_SOUNDS and vowel == 'E':
            kana += Y_SOUNDS[consonant] + 'ェ'
        else:
            return None
        i = match.end()
    return kana


def readings(lines):
    """For each kanji, its readings as Unihan gives them, the on readings first."""
    found = {}
    for line in lines:
        fields = line.rstrip('\n').split('\t')
        if len(fields) != 3 or fields[1] not in ('kJapaneseOn', 'kJapaneseKun'):
            continue
        said = [katakana(r) for r in fields[2].split()]
        kanji = found.setdefault(chr(int(fields[0][2:], 16)), {})
        kanji[fields[1]] = [r for r in said if r]
    return {kanji: kinds.get('kJapaneseOn', []) + kinds.get('kJapaneseKun', [])
            for kanji, kinds in found.items()}


def variants(lines):
    """For each kanji, the kanji Unihan gives as its variants, in its order."""
    found = {}
    for line in lines:
        fields = line.rstrip('\n').split('\t')
        if len(fields) != 3 or not fields[1].endswith('Variant'):
            continue
        found.setdefault(chr(int(fields[0][2:], 16)), []).extend(
            chr(int(value.split('<')[0][2:], 16)) for value in fields[2].split())
    return found


def opened(path):
    return bz2.open(path, 'rt', encoding='utf-8') if path.endswith('.bz2') else open(
        path, encoding='utf-8')


def reading(kanji, said, forms):
    for form in [kanji, unicodedata.normalize('NFKC', kanji)] + forms.get(kanji, []):
        if said.get(form):
            return said[form][0]
    return 'カンジ'


def main():
    with opened(sys.argv[1]) as lines:
        said = readings(lines)
    with opened(sys.argv[2]) as lines:
        forms = variants(lines)
    with open(sys.argv[3], 'w', encoding='utf-8') as out:
        for block in KANJI_BLOCKS:
            for code in block:
                kanji = chr(code)
                if unicodedata.category(kanji) != 'Lo':
                    continue
                read = reading(kanji, said, forms)
                out.write(f'{kanji},{NOUN_ID},{NOUN_ID},{COST},名詞,一般,*,*,*,*,{kanji},'
                          f'{read},{read}\n')


if __name__ == '__main__':
    main()
