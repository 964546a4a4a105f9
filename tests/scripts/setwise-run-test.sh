#!/usr/bin/env bash
# ./setwise.sh run, with the build, the package check, the virtual screen and the program
# replaced by stand-ins that record how they were called:
# - a file named relative to the caller's folder reaches the program as that file;
# - only the program and the family modules are built;
# - without a display it says that the window cannot be seen and how to end the program.
set -euo pipefail
script=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/tree/build/bin" "$tmp/stand-ins" "$tmp/caller/sub"
cp "$script" "$tmp/tree/setwise.sh"
cat >"$tmp/tree/build/bin/Setwise" <<'STANDIN'
#!/usr/bin/env bash
out="$(dirname "$0")/../../program-args"
: >"$out"
[ $# -eq 0 ] || printf '%s\n' "$@" >"$out"
STANDIN
cat >"$tmp/stand-ins/cmake" <<'STANDIN'
#!/usr/bin/env bash
[ "${1:-}" = --build ] && printf '%s\n' "$*" >>"$STANDIN_LOG/builds"
exit 0
STANDIN
cat >"$tmp/stand-ins/dpkg-query" <<'STANDIN'
#!/usr/bin/env bash
printf 'install ok installed'
STANDIN
cat >"$tmp/stand-ins/xvfb-run" <<'STANDIN'
#!/usr/bin/env bash
[ "$1" = -a ] && shift
exec "$@"
STANDIN
chmod +x "$tmp/tree/build/bin/Setwise" "$tmp/stand-ins/"*
export PATH="$tmp/stand-ins:$PATH" STANDIN_LOG=$tmp

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Without a display, from another folder, with a relative and an absolute file.
(cd "$tmp/caller" && env -u DISPLAY -u WAYLAND_DISPLAY "$tmp/tree/setwise.sh" run sub/p.tqn 2>"$tmp/stderr")
[ "$(cat "$tmp/tree/program-args")" = "$tmp/caller/sub/p.tqn" ] ||
    fail "the program got '$(cat "$tmp/tree/program-args")', not $tmp/caller/sub/p.tqn"
grep -q "cannot be seen" "$tmp/stderr" || fail "no word that the window cannot be seen: $(cat "$tmp/stderr")"
grep -q "Ctrl+C" "$tmp/stderr" || fail "no word how to end the program: $(cat "$tmp/stderr")"
grep -q -- "--target Setwise family_modules$" "$tmp/builds" || fail "built: $(cat "$tmp/builds")"

(cd "$tmp/caller" && DISPLAY=:99 "$tmp/tree/setwise.sh" run /abs/p.kvp 2>"$tmp/stderr")
[ "$(cat "$tmp/tree/program-args")" = /abs/p.kvp ] || fail "the program got '$(cat "$tmp/tree/program-args")'"
[ ! -s "$tmp/stderr" ] || fail "a display is there, yet: $(cat "$tmp/stderr")"

(cd "$tmp/caller" && DISPLAY=:99 "$tmp/tree/setwise.sh" run)
[ ! -s "$tmp/tree/program-args" ] || fail "started without a file, the program got '$(cat "$tmp/tree/program-args")'"
echo "PASS"
