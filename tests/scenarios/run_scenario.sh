#!/usr/bin/env bash
# Runs one driver scenario and compares its transcript with the expected one.
# usage: run_scenario.sh CLAVE MOVIES_DIR SCENARIO.script
# The script's header may say "# args: ..." (more driver options) and
# "# status: N" (the exit status it should end with; 0 when absent).
set -uo pipefail
clave=$1 movies=$2 script=$3
expected="${script%.script}.expected"
args=$(sed -n 's/^# args: //p' "$script" | head -n 1)
status=$(sed -n 's/^# status: //p' "$script" | head -n 1)
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
# shellcheck disable=SC2086  # the args line holds several words
"$clave" --headless --echo --movies "$movies" $args --script "$script" >"$actual" 2>&1
got=$?
if ! diff -u "$expected" "$actual"; then
  echo "transcript of $(basename "$script") differs from $(basename "$expected")"
  exit 1
fi
if [ "$got" -ne "${status:-0}" ]; then
  echo "exit status $got, expected ${status:-0}"
  exit 1
fi
