#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
# clang and libclang-rt-dev build the fuzz targets (libFuzzer and the sanitizers' runtimes).
# poppler-utils reads printed PDFs back as text in the window tests; python3 runs the check of
# docs/ARCHITECTURE.md against the code (scripts/check_guide.py). The last line is for the
# test under a real X server (tests/x11): a virtual X server, a small window manager, and the
# tools that type, click and read the clipboard through it.
# The speech line is the reading program's: the speech service, its Japanese voice, MeCab with its
# dictionary for kana readings, IPADIC's sources with MeCab's tools, which build the reader's
# dictionary of the program's own words, Unicode's data with the kanji's readings for the same
# dictionary, and the accessibility bus's client library for reading the windows.
# libgmp-dev gives the statistics exact sums of the table's decimals, and the tests exact rational
# arithmetic for their reference values; g++ brings libquadmath, the tests' quadruple precision.
# The last line is for the tests of speech and of the accessibility bus: a session bus, the
# accessibility bus with its Python client, a clipboard manager, and Orca, the screen reader the
# program is heard beside.
packages=(g++ cmake make pkg-config libgtest-dev qt6-base-dev libx11-dev libgl-dev clang libclang-rt-dev
          fonts-ipafont-gothic fonts-ipafont-mincho poppler-utils python3
          xvfb openbox xdotool xclip x11-utils x11-xserver-utils
          speech-dispatcher libspeechd-dev espeak-ng mecab mecab-ipadic-utf8 libmecab-dev
          mecab-ipadic mecab-utils unicode-data libatspi2.0-dev libgmp-dev
          dbus libglib2.0-bin at-spi2-core python3-pyatspi xfce4-clipman orca)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" = 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
