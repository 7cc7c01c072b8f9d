#!/usr/bin/env bash
# A retrieval of 40 pages of 25 records through the real window against curl fetching the same pages
# (the 41st, empty page ends the retrieval, so both fetch pages 1 to 41) with the same session cookie
# in one sequential run, RUNS times each (default 3). Usage, from the repository root after a build:
#   xvfb-run -a -s "-screen 0 1280x1024x24" bench/retrieval/retrieval_vs_curl.sh [latency-ms [runs]]
set -euo pipefail
latency="${1:-50}"
runs="${2:-3}"
bin="${BIN:-build/bin}"
work="$(mktemp -d)"
trap 'kill "$sim" 2>/dev/null; rm -rf "$work"' EXIT

"$bin/auction-sim" --port 0 --port-file "$work/port" --transactions 1000 --per-page 25 \
    --latency-ms "$latency" --clock "2003-04-20 12:00:00" >/dev/null &
sim=$!
for _ in $(seq 50); do [ -s "$work/port" ] && break; sleep 0.1; done
host="127.0.0.1:$(cat "$work/port")"

echo "window (latency $latency ms):"
"$bin/bench_retrieval_window" "$host" "$runs"

curl -s -o /dev/null -c "$work/cookies" \
    --data "MfcISAPICommand=SignInWelcome&userid=demo&pass=demo" "http://$host/aw-cgi/eBayISAPI.dll"
urls=()
for page in $(seq 41); do
    urls+=("http://$host/aw-cgi/eBayISAPI.dll?GetAndShowTransactions&item=0&nflw=1&page=$page" -o /dev/null)
done
echo "curl (latency $latency ms), $runs runs:"
for run in $(seq "$runs"); do
    start=$(date +%s%N)
    curl -s -b "$work/cookies" "${urls[@]}"
    end=$(date +%s%N)
    echo "run $run: $(((end - start) / 1000000)) ms"
done
