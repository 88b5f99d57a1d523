#!/bin/bash
# Plays one short game against Fairy-Max in the real xboard: xboard_game.sh ENGINE
# It passes if the game ends on the board. Both search to a small depth, far inside their clocks.
set -euo pipefail
engine=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
ln -s "$engine" engine # xboard would split a path at its blanks

HOME=$scratch PATH=$PATH:/usr/games xvfb-run -a timeout -k 5 300 \
    xboard -fcp ./engine -scp fairymax -matchGames 1 -tc 2 -inc 1 -searchDepth 5 \
    -ponderNextMove true -autoCallFlag true -saveGameFile game.pgn -noGUI -animateMoving false \
    -soundProgram "" -soundMove "" -popupExitMessage false -saveSettingsOnExit false </dev/null

cat game.pgn
tr '\n' ' ' <game.pgn | grep -iqE \
    '\{[^}]*(mate|repetition|fifty|50.move|insufficient)[^}]*\} +(1-0|0-1|1/2-1/2)'
! grep -qiE 'forfeit|false|illegal|on time' game.pgn
