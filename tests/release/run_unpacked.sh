#!/usr/bin/env bash
# Unpacks the release zip as a user would, into a folder whose path has spaces and Cyrillic
# letters, in a Wine prefix made for this run alone, and runs the test program there.
#   run_unpacked.sh STATE_DIR ZIP TEST_PROGRAM
set -euo pipefail
(($# == 3)) || { echo "usage: run_unpacked.sh STATE_DIR ZIP TEST_PROGRAM" >&2; exit 2; }
state=$1
zip=$(realpath "$2")
test_program=$3
env_script=$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-env.sh

bash "$env_script" "$state" stop >/dev/null 2>&1 || true
rm -rf "$state"
trap 'bash "$env_script" "$state" stop >/dev/null 2>&1 || true' EXIT
bash "$env_script" "$state" start
eval "$(bash "$env_script" "$state" env)"

# The folder the test program looks in: C:\Мои программы.
programs="$WINEPREFIX/drive_c/Мои программы"
mkdir -p "$programs"
(cd "$programs" && cmake -E tar xf "$zip")
bash "$env_script" "$state" run "$test_program"
