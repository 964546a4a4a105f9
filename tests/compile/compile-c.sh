#!/usr/bin/env bash
# Compiles the generated C of the family modules with SDCC for the 8051, in C99 and in C89.
#   compile-c.sh [--cover MODULE.so]... SOURCES MODULE_FOLDER [SCENARIO.scn...]
# The configurations are the states the scenarios end in (a failed one included) with part windows
# of the modules in MODULE_FOLDER open, as the runner saved them when the scenarios ran with
# SETWISE_SCENARIO_C_SOURCES=SOURCES: the C source of each (Save Source As) and beside it the
# register names of its part's tables, in SOURCES/NAME/ for the scenario NAME.scn; a scenario
# without its folder has not run, which fails. With no scenario named, every configuration under
# SOURCES is compiled (there must be one). Each module named with --cover must have one at least.
# Each file compiles against headers written here and nowhere else: an empty compiler_defs.h and
# the part's defs header, which declares those registers and EXTRA_SFRS as SFRs (at any address),
# EA as a bit and every SFR page constant. The C89 pass turns the // comments into /* */ first.
# Assembler output is not compiled: its dialect is not SDCC's.
# Sourced (by its test), it only defines its functions.

# Prints a FAIL line for each module of the array cover that the array covered (the module file
# names of the configurations) does not name.
report_uncovered() {
    local -A seen=()
    local m
    for m in "${covered[@]}"; do seen[$m]=1; done
    for m in "${cover[@]}"; do
        [ -n "${seen[$m]:-}" ] || echo "FAIL $m: no scenario leaves a part window of this module open"
    done
}

# The SFR page constants the generated code may name.
PAGES="ACTIVE_PAGE ACTIVE2_PAGE ADC0_PAGE ADC1_PAGE ADC2_PAGE AES0_PAGE CAN0_PAGE CONFIG_PAGE
       CPT0_PAGE CPT1_PAGE CPT2_PAGE DAC0_PAGE DAC1_PAGE DMA0_PAGE DPPE_PAGE EMI0_PAGE ENC0_PAGE
       LCD0_PAGE LEGACY_PAGE PCA0_PAGE SMB0_PAGE SMBUS1_PAGE SPI0_PAGE SPI1_PAGE TIMER01_PAGE
       TMR2_PAGE TMR3_PAGE TMR4_PAGE UART0_PAGE UART1_PAGE"

# SFRs that generated texts write outside the register tables: the SFR page register of the page
# switches, the voltage regulator of the Abrel "Enable OSCBIAS" line, the port latch of the
# Dunmar external oscillator lines and the flash cache control around the Quenmar FLSCL line.
EXTRA_SFRS="SFRPAGE REG0CN P0 CCH0CN"

# Writes the headers of one configuration (SOURCES/NAME.c) and compiles it in C99 and C89; prints
# one line per failed standard with the compiler's first error.
compile() {
    local src=$1 name dir std err
    name=${src#"$sources"/}
    name=${name%.c}
    dir=$work/cc/$name
    mkdir -p "$dir"
    : >"$dir/compiler_defs.h"
    # The defs header (named by the file's include line) and the C89 copy, in one pass.
    awk -v dir="$dir" -v extra="$EXTRA_SFRS" -v pages="$PAGES" '
        FNR == NR { if (FNR > 1 && $0 != "") sfr[$0] = 1; next }
        FNR == 1 {
            n = split(extra, e, " "); for (i = 1; i <= n; ++i) sfr[e[i]] = 1
            n = split(pages, p, " "); for (i = 1; i <= n; ++i) defs = defs "#define " p[i] " " i "\n"
        }
        match($0, /^#include "[^"]*"/) {
            h = substr($0, 11, RLENGTH - 11)
            if (h != "compiler_defs.h" && header == "") header = h
        }
        { line = $0; sub(/\r$/, "", line); at = index(line, "//")
          c89 = c89 (at ? substr(line, 1, at - 1) "/*" substr(line, at + 2) " */" : line) "\r\n" }
        END {
            if (header == "") { print "the file includes no defs header"; exit 1 }
            out = dir "/" header
            printf "__sbit __at(0xAF) EA;\n" > out
            a = 0; for (s in sfr) printf "__sfr __at(0x%02X) %s;\n", 128 + a++ % 128, s > out
            printf "%s", defs > out
            printf "%s", c89 > dir "/c89.c"
        }' "${src%.c}.sfr" "$src" >"$dir/header.log" || { echo "FAIL $name: $(cat "$dir/header.log")"; return; }
    cp "$src" "$dir/c99.c"
    for std in c99 c89; do
        if ! sdcc -mmcs51 --std-$std -c "$dir/$std.c" -o "$dir/" >"$dir/$std.log" 2>&1; then
            err=$(grep -m 1 -i 'error' "$dir/$std.log" || head -n 1 "$dir/$std.log")
            echo "FAIL $name (${std^^}): ${err#"$dir/"}"
        fi
    done
}

[ "${BASH_SOURCE[0]}" = "$0" ] || return 0

set -uo pipefail
cover=()
while [ "${1:-}" = --cover ]; do
    cover+=("$2")
    shift 2
done
sources=$(cd "$1" 2>/dev/null && pwd -P) || { echo "FAIL: no folder $1: the scenarios have not run"; exit 1; }
modules=$(cd "$2" && pwd -P)
shift 2
command -v sdcc >/dev/null || { echo "FAIL: sdcc is not installed (./setwise.sh test installs it)"; exit 1; }

work=$(mktemp -d -t setwise-sdcc-XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir "$work/cc"

failed=0
found=()
if [ $# -eq 0 ]; then
    while IFS= read -r -d '' src; do found+=("$src"); done < <(find "$sources" -name '*.c' -print0 | sort -z)
    [ ${#found[@]} -gt 0 ] || { echo "FAIL: no configuration under $sources"; failed=1; }
fi
for scn in "$@"; do
    name=${scn##*/}
    name=${name%.scn}
    if [ ! -d "$sources/$name" ]; then
        echo "FAIL $name: the scenario saved no code (it has not run)"
        failed=1
        continue
    fi
    for src in "$sources/$name"/*.c; do
        [ -e "$src" ] && found+=("$src")
    done
done

export -f compile
export work sources EXTRA_SFRS PAGES

# Only the configurations of the program's own modules (not the test modules of test-modules).
covered=()
configurations=()
for src in "${found[@]}"; do
    module=$(head -n 1 "${src%.c}.sfr")
    [ "${module%/*}" = "$modules" ] || continue
    covered+=("${module##*/}")
    configurations+=("$src")
done
uncovered=$(report_uncovered)
[ -z "$uncovered" ] || { echo "$uncovered"; failed=1; }

[ ${#configurations[@]} -eq 0 ] || printf '%s\0' "${configurations[@]}" | xargs -0 -I{} -P "$(nproc)" bash -c 'compile "$1"' _ {} >"$work/compile.log"
touch "$work/compile.log"
bad=$(grep -c '^FAIL' "$work/compile.log")
sort "$work/compile.log"
echo "${#configurations[@]} configurations of $(printf '%s\n' "${covered[@]}" | sort -u | grep -c .) modules compiled in C99 and C89: $bad failures"
[ "$failed" -eq 0 ] && [ "$bad" -eq 0 ]
