#!/usr/bin/env bash
# The module check of compile-c.sh under pipefail, with lists of configurations long enough that
# anything ending early on a pipe would cut it.
set -euo pipefail
source "$(dirname "$0")/compile-c.sh"

many=()
for i in $(seq 1 5000); do many+=("DevFiller$i.so"); done

status=0
# cover | covered | expected output
check() {
    local want=$1 got
    got=$(report_uncovered) || { echo "FAIL: report_uncovered ended with $? (cover: ${cover[*]})"; status=1; return; }
    [ "$got" = "$want" ] || { echo "FAIL: cover ${cover[*]}: got '$got', want '$want'"; status=1; }
}
for run in $(seq 1 3); do
    cover=(DevAbrel.so); covered=(DevAbrel.so "${many[@]}"); check ""
    cover=(DevAbrel.so DevCalvet.so); covered=("${many[@]}" DevCalvet.so DevAbrel.so); check ""
    cover=(DevAbrel.so DevCalvet.so); covered=(DevAbrel.so "${many[@]}")
    check "FAIL DevCalvet.so: no scenario leaves a part window of this module open"
    cover=(); covered=("${many[@]}"); check ""
    cover=(DevAbrel.so); covered=(); check "FAIL DevAbrel.so: no scenario leaves a part window of this module open"
done
exit $status
