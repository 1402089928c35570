#!/usr/bin/env bash
# Replay: a monkey session's script, run by the app with the same seed and
# device profile, gives the transcript the monkey saw, and the same one again
# on a second run, with every "tick N" split into N "tick 1" and with runs of
# ticks joined into one.
# usage: replay.sh CLAVE MONKEY MOVIES_DIR SEED COMMANDS [DEVICE_SETTINGS]
set -uo pipefail
clave=$1 monkey=$2 movies=$3 seed=$4 commands=$5 device=${6:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$monkey" --seed "$seed" --commands "$commands" ${device:+--device "$device"} \
  --write-script "$work/session.script" --write-transcript "$work/monkey.transcript" || exit 1
args=(--headless --movies "$movies" --seed "$seed" ${device:+--device "$device"})

# One tick a line, and each run of tick lines as one.
awk '$1 == "tick" { for (i = 0; i < ($2 == "" ? 1 : $2); i++) print "tick 1"; next } { print }' \
  "$work/session.script" >"$work/single.script"
awk '$1 == "tick" { sum += ($2 == "" ? 1 : $2); next }
     { if (sum) print "tick " sum; sum = 0; print }
     END { if (sum) print "tick " sum }' "$work/session.script" >"$work/batched.script"

status=0
for run in first:session second:session single:single batched:batched; do
  name=${run%%:*} script="$work/${run#*:}.script"
  if ! "$clave" "${args[@]}" --script "$script" >"$work/$name.transcript" 2>&1; then
    echo "the $name run of the script failed:"; tail -n 5 "$work/$name.transcript"; status=1
  fi
  if ! diff -u "$work/monkey.transcript" "$work/$name.transcript" | head -n 40; then :; fi
  if ! cmp -s "$work/monkey.transcript" "$work/$name.transcript"; then
    echo "the $name run's transcript differs from the monkey's (seed $seed, device \"$device\")"; status=1
  fi
done
exit $status
