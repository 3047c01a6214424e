#!/usr/bin/env bash
# Every key the tools' --json output writes is a loan word in camelCase, never a window's control
# name, is listed in the README and named in the command's --help; no text carries a CR.
set -uo pipefail
readme="$(dirname "$0")/../../README.md"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

runs=(
  "calc --mode traditional --amount 100000 --rate 7 --payment 665.30"
  "calc --mode interest --amount 100000 --rate 7.3 --settlement 01/01/2004 --start 01/31/2004"
  "keypad 9 / 0 ="
  "prequalify --gross 5000 --auto 300 --card 100 --years 30 --rate 6 --down 10000"
  "compare --start 01/15/2004 --amount 200000 --rate-a 6 --term-a 30 --rate-b 5.5 --term-b 30 --fees-b 5000"
  "buyrent --loan 160000 --rate 6 --years 30 --price 200000 --rent 1200 --year 2"
)
status=0
for run in "${runs[@]}"; do
  command=${run%% *}
  # shellcheck disable=SC2086
  "$VARDENHOLT_CLI" $run --json >"$out/json" || { echo "$run --json failed"; exit 1; }
  "$VARDENHOLT_CLI" "$command" --help >"$out/help" 2>&1
  python3 - "$out/json" "$readme" "$out/help" "$run" <<'EOF' || status=1
import json, re, sys
data = json.load(open(sys.argv[1]))
readme = open(sys.argv[2]).read()
section = readme[readme.index("#### The `--json` keys"):]
help_text = " ".join(open(sys.argv[3]).read().split())
run = sys.argv[4]
keys, texts = [], []
def walk(v):
    if isinstance(v, dict):
        for k, x in v.items():
            keys.append(k)
            walk(x)
    elif isinstance(v, list):
        for x in v:
            walk(x)
    elif isinstance(v, str):
        texts.append(v)
walk(data)
bad = False
for k in dict.fromkeys(keys):
    if not re.fullmatch(r"[a-z][a-zA-Z0-9]*", k) or re.match(r"(lbl|txt|cmb|cmd|opt|Label|Text|Frame)[A-Z0-9]", k):
        print(f"{run}: '{k}' is no loan word in camelCase"); bad = True
    if f"`{k}`" not in section:
        print(f"{run}: '{k}' is not listed in the README"); bad = True
    if not re.search(rf"\b{k}\b", help_text):
        print(f"{run}: '{k}' is not named in the command's --help"); bad = True
for t in texts:
    if "\r" in t:
        print(f"{run}: a text carries a CR: {t!r}"); bad = True
sys.exit(1 if bad else 0)
EOF
done
exit $status
