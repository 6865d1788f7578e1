#!/usr/bin/env python3
"""Reads every text the program can say through the reader and espeak-ng's Japanese voice.

Every string literal with Japanese in src/ (but the reader's own), the help texts and the sample tables of data/ go
through the reader's readings (one process for all) and then through one espeak-ng process.
What the voice is given must hold nothing but kana, blanks and the pauses the voice knows: no
kanji, no Latin letter, digit or sign, each of which the voice drops, says in English or names.
And espeak-ng must name no letter it cannot read (for those it says "Chinese letter", "Japanese
letter" or "letter ff21", all with the phonemes of "letter") and switch to no other language (its
phonemes show the switch as "(en)"). Read for a voice that reads kanji (--kanji), a text may keep
its kanji but no Latin letter, digit or sign either. The English words of the program's texts must
each be read as a word, not letter by letter.

usage: program_texts_read.py SOURCE_ROOT READINGS_TOOL
"""
import pathlib
import re
import subprocess
import sys

JAPANESE = re.compile(r'[\u3040-\u30ff\u3400-\u9fff\uf900-\ufaff\uff61-\uff9f々〆]')
KANJI_LETTERS = r'\u3400-\u9fff\uf900-\ufaff\U00020000-\U0003ffff々〆'
KANJI = re.compile(f'[{KANJI_LETTERS}]')
# Comments and character literals are matched too, so that their quotes start no string.
TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|\'(?:[^\'\\\n]|\\.)*\'|(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"',
                   re.DOTALL)
ESCAPES = {'n': '\n', 'r': '\r', 't': '\t', '"': '"', '\\': '\\', "'": "'"}
# Kana, the prolonged sound mark, blanks, line breaks and the marks the voice pauses at.
SAID_LETTERS = r'\u3041-\u3096\u30a1-\u30fa\u30fc \t\r\n\u3000、。！？'
SAID = re.compile(f'[{SAID_LETTERS}]*')
SAID_WITH_KANJI = re.compile(f'[{SAID_LETTERS}{KANJI_LETTERS}]*')
LETTER_NAMED = "l'et@"
LANGUAGE_SWITCH = re.compile(r'\((?!ja\))[a-z-]+\)')
HELP_TEXTS = ['readme.txt', 'zobペルナについて.txt', 'コードファイルを利用した置換機能について.txt',
              '他ファイルを参照して記録を並べ替える機能について.txt', '音声案内について.txt',
              'ﾃｷｽﾄﾃﾞｰﾀの記入の仕方.txt']
# The tables of letters the program converts with; a table is never said.
LETTER_TABLES = ('アイウエオカキクケコ', 'ｱｲｳｴｵｶｷｸｹｺ', '＞＜＝')
# A text box's lines given one by one; the box holds them as one text, a word may run on.
BOX_LINES = re.compile(r'\blines\(\{(.*?)\}\)', re.DOTALL)
SAMPLE_TABLES = ['サンプル住所録.txt', 'サンプル試験結果.txt', 'kアドレス帖.txt', 'k家計簿.txt']


def unescaped(literal):
    return re.sub(r'\\(.)', lambda m: ESCAPES.get(m.group(1), m.group(0)), literal)


def literals(code):
    """The string literals of the code; literals written one after another are one."""
    joined, end = [], None
    for match in TOKEN.finditer(code):
        if match.group(1) is None:
            continue
        if end is not None and not code[end:match.start()].strip():
            joined[-1] += match.group(1)
        else:
            joined.append(match.group(1))
        end = match.end()
    return [unescaped(text) for text in joined]


def source_texts(src):
    """The string literals with Japanese, each text box's lines as one text."""
    texts = []
    for path in sorted(src.rglob('*')):
        # The reader's own words are its tables and its usage, never said.
        if path.suffix not in ('.cpp', '.h') or path.parent.name == 'reader':
            continue
        code = path.read_text(encoding='utf-8')
        texts += ['\n'.join(literals(box.group(1))) for box in BOX_LINES.finditer(code)]
        texts += literals(BOX_LINES.sub('', code))
    return [text for text in texts
            if JAPANESE.search(text) and not any(table in text for table in LETTER_TABLES)]


def data_lines(data, names):
    return [line for name in names
            for line in (data / name).read_bytes().decode('cp932').splitlines()]


def sample_fields(data):
    """The fields of the sample tables, as the program reads a cell."""
    return [field for line in data_lines(data, SAMPLE_TABLES)
            for field in re.split(r'[ 　]{2,}', line.strip())]


# The names the reader gives Latin letters it spells.
LETTER_NAMES = {'エー', 'ビー', 'シー', 'ディー', 'イー', 'エフ', 'ジー', 'エイチ', 'アイ', 'ジェイ',
                'ケー', 'エル', 'エム', 'エヌ', 'オー', 'ピー', 'キュー', 'アール', 'エス', 'ティー',
                'ユー', 'ブイ', 'ダブリュー', 'エックス', 'ワイ', 'ゼット'}
# An English word as the program writes one: three letters or more, lower case after the first.
ENGLISH_WORD = re.compile(r"(?<![A-Za-z.])[A-Za-z][a-z]{2,}(?:'[a-z]+)?(?![A-Za-z])")
UTF16_LITERAL = r'\bu"(?:[^"\\\n]|\\.)*"'
UTF16_TEXT = re.compile(f'{UTF16_LITERAL}(?:\\s*{UTF16_LITERAL})*')
# Texts the program writes in lower case that are no words: a date format, letters in order, and
# the file names of its work files.
NOT_WORDS = {'yyyy', 'zxy', 'pim'}


def english_words(src):
    """The English words of the program's texts (its UTF-16 literals, u"...", those written one
    after another joined)."""
    words = set()
    for path in sorted(src.rglob('*')):
        if path.suffix not in ('.cpp', '.h') or path.parent.name == 'reader':
            continue
        for match in UTF16_TEXT.finditer(path.read_text(encoding='utf-8')):
            text = ''.join(literals(match.group(0)))
            words.update(word for word in ENGLISH_WORD.findall(text)
                         if word.lower() not in NOT_WORDS)
    return sorted(words)


def spelled(reading):
    """Whether a reading is a Latin word's letters named one by one."""
    names = reading.split()
    return len(names) > 1 and all(name in LETTER_NAMES for name in names)


def espeak_phonemes(texts):
    result = subprocess.run(['espeak-ng', '-v', 'ja', '-q', '-x', '--stdin'],
                            input='\n'.join(texts) + '\n', capture_output=True, text=True,
                            check=True)
    return result.stdout


def readings(tool, texts, *options):
    """What the reader hands the voice for each text."""
    # The texts go to the reader and come back each ended by a NUL: they may hold line breaks.
    return subprocess.run([tool, *options], input='\0'.join(texts) + '\0', capture_output=True,
                          text=True, check=True).stdout.split('\0')[:len(texts)]


def main():
    root, tool = pathlib.Path(sys.argv[1]), sys.argv[2]
    texts = sorted(set(source_texts(root / 'src') + data_lines(root / 'data', HELP_TEXTS) +
                       sample_fields(root / 'data')))
    texts = [text for text in texts if JAPANESE.search(text)]
    read = readings(tool, texts)
    failures = [f'kanji left: {text} -> {voiced}'
                for text, voiced in zip(texts, read) if KANJI.search(voiced)]
    failures += [f'not kana: {text} -> {voiced}'
                 for text, voiced in zip(texts, read) if not SAID.fullmatch(voiced)]
    failures += [f'not kana with --kanji: {text} -> {voiced}'
                 for text, voiced in zip(texts, readings(tool, texts, '--kanji'))
                 if not SAID_WITH_KANJI.fullmatch(voiced)]

    def misread(phonemes):
        return LETTER_NAMED in phonemes or LANGUAGE_SWITCH.search(phonemes)

    if misread(espeak_phonemes(read)):
        # Found in the whole; each text alone shows which.
        failures += [f'misread: {text} -> {voiced} -> {espeak_phonemes([voiced]).strip()}'
                     for text, voiced in zip(texts, read) if misread(espeak_phonemes([voiced]))]
    # The program's English is heard as words, never spelled out.
    words = english_words(root / 'src')
    failures += [f'spelled: {word} -> {voiced}'
                 for word, voiced in zip(words, readings(tool, words)) if spelled(voiced)]
    print(f'{len(texts)} texts read, {len(words)} English words')
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
