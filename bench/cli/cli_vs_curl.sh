#!/usr/bin/env bash
# tolvam-cli against curl doing the same requests in one sequential run, each on a fresh simulator with
# the same seed (the same session cookie and pass token, so the same bodies are valid again):
#   list:  the sign-in and 41 pages of 25 transactions (the 41st, empty, ends the list)
#   leave: the sign-in, the pages and 1000 feedback posts; curl sends the very bodies the program sent
# Usage, from the repository root after a build: bench/cli/cli_vs_curl.sh [latency-ms]
# Prints "list <ours-s> <curl-s> <ours-cpu-s> <requests>" and the same for "leave"; the CPU time is
# tolvam-cli's own (user and system), over its requests (the sign-in, the pages and the posts).
set -euo pipefail
latency="${1:-30}"
bin="${BIN:-build/bin}"
work="$(mktemp -d)"
sim=""
trap 'stop_site; rm -rf "$work"' EXIT

start_site() {
    rm -f "$work/port"
    "$bin/auction-sim" --port 0 --port-file "$work/port" --transactions 1000 --per-page 25 --seed 5 \
        --latency-ms "$latency" --clock "2003-04-20 12:00:00" >/dev/null &
    sim=$!
    for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.05; done
    host="127.0.0.1:$(cat "$work/port")"
    printf '[site]\nscheme=http\nsignInHost=%s\naccountHost=%s\nfeedbackHost=%s\nitemViewHost=%s\n' \
        "$host" "$host" "$host" "$host" >"$work/program/tolvam.ini"
}
stop_site() { [ -n "$sim" ] && kill "$sim" 2>/dev/null && wait "$sim" 2>/dev/null || true; sim=""; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", (b - a) / 1e9 }'; }

# The program in a folder of its own, which is then its data folder.
mkdir -m 700 "$work/program"
cp "$bin/tolvam-cli" "$work/program/"
cli() {
    (cd "$work/program" && echo demo | /usr/bin/time -f "%U %S" -o "$work/cpu" ./tolvam-cli "$@" --user demo \
        --password-stdin >/dev/null 2>&1) || true
}
cpu() { awk '{ printf "%.3f", $1 + $2 }' "$work/cpu"; }

sign_in() {
    curl -s -o /dev/null -c "$work/cookies" \
        --data "MfcISAPICommand=SignInWelcome&userid=demo&pass=demo" "http://$host/aw-cgi/eBayISAPI.dll"
}
pages=()
page_urls() {
    pages=()
    for page in $(seq 41); do
        pages+=("http://$host/aw-cgi/eBayISAPI.dll?GetAndShowTransactions&item=0&nflw=1&page=$page" -o /dev/null)
    done
}

# list
start_site
t0=$(date +%s%N); cli list; t1=$(date +%s%N)
list_cpu="$(cpu)"
stop_site
start_site
page_urls
t2=$(date +%s%N); sign_in; curl -s -b "$work/cookies" "${pages[@]}"; t3=$(date +%s%N)
stop_site
echo "list $(seconds "$t0" "$t1") $(seconds "$t2" "$t3") $list_cpu 42"

# leave: the program's own feedback bodies, read back from the site's request log, are curl's.
start_site
t0=$(date +%s%N); cli leave --comment "Smooth deal, many thanks!"; t1=$(date +%s%N)
leave_cpu="$(cpu)"
curl -s "http://$host/_sim/requests" >"$work/requests.json"
stop_site
python3 - "$work/requests.json" "$work/bodies" <<'PY'
import json, sys
requests = json.load(open(sys.argv[1]))
posts = [r["body"] for r in requests if r["method"] == "POST"][1:]  # the first is the sign-in
open(sys.argv[2], "w").write("\n".join(posts) + "\n")
PY
start_site
page_urls
args=()
first=1
while IFS= read -r body; do
    [ "$first" = 1 ] || args+=(--next)
    first=0
    args+=(-s -o /dev/null -b "$work/cookies" --data-binary "$body" "http://$host/aw-cgi/eBayISAPI.dll")
done <"$work/bodies"
t2=$(date +%s%N); sign_in; curl -s -b "$work/cookies" "${pages[@]}"; curl "${args[@]}"; t3=$(date +%s%N)
stop_site
echo "leave $(seconds "$t0" "$t1") $(seconds "$t2" "$t3") $leave_cpu 1042"
