#!/usr/bin/env bash
# The whole performance table from one run of every benchmark program: each line is our figure, the
# reference figure measured in the same run, and their ratio. Run from the repository root after a
# build, on a display or under xvfb-run (./run bench does both):
#   bench/run-all.sh [build/bin]
set -euo pipefail
bin="${1:-build/bin}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

row() { # <measure> <ours> <reference> <ratio text>
    printf '%-48s | %-30s | %-30s | %s\n' "$1" "$2" "$3" "$4"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

row "Measure" "Tolvamere" "Reference" "Ratio"
row "------------------------------------------------" "------------------------------" \
    "------------------------------" "-----------------------"

# Cipher: bytes in memory and a file, against OpenSSL.
"$bin/cipher_bench" --dir "$work" --file-mib 64 --rounds 3 >"$work/cipher.txt"
while read -r what ours_ms ours_rate reference_ms reference_rate ratio; do
    row "Blowfish $what vs OpenSSL" "$ours_ms ms, $ours_rate MiB/s" "$reference_ms ms, $reference_rate MiB/s" \
        "speed ratio $ratio"
done < <(sed -n 's/^\([A-Za-z]*\) *clsBlowfish *\([0-9.]*\) ms *\([0-9.]*\) MiB\/s | OpenSSL *\([0-9.]*\) ms *\([0-9.]*\) MiB\/s | speed ratio \([0-9.]*\)$/\1 \2 \3 \4 \5 \6/p' "$work/cipher.txt")
sed -n 's/^memory *clsBlowfish *\([0-9.]*\) MiB peak | openssl enc *\([0-9.]*\) MiB peak$/\1 \2/p' "$work/cipher.txt" |
    while read -r ours reference; do
        row "EncryptFile peak memory vs openssl enc" "$ours MiB" "$reference MiB" \
            "memory ratio $(awk -v a="$ours" -v b="$reference" 'BEGIN { printf "%.2f", a / b }')"
    done

# Page reading: a 5 MB page against one memmem pass for the record marker.
"$bin/bench_page_reading" --benchmark_color=false 2>/dev/null >"$work/pages.txt"
reading="$(awk '$1 == "ReadWholePage" { print $4 }' "$work/pages.txt")"
memmem="$(awk '$1 == "MemmemMarkerPass" { print $4 }' "$work/pages.txt")"
row "Reading a 5 MB page vs a memmem pass" "$reading ms CPU" "$memmem ms CPU" \
    "time ratio $(awk -v a="$reading" -v b="$memmem" 'BEGIN { printf "%.2f", a / b }')"

# Retrieval: 41 pages through the window against curl fetching the same pages, three runs each; the
# ratio is the median of the three runs' ratios (run i of the window against run i of curl).
for latency in 0 30; do
    BIN="$bin" bench/retrieval/retrieval_vs_curl.sh "$latency" 3 >"$work/retrieval.txt" 2>/dev/null
    part() { awk -v want="$1" '/^window/ { part = "w" } /^curl/ { part = "c" } part == want && /^run/' "$work/retrieval.txt"; }
    window="$(part w | awk '{ print $3 }' | median)"
    window_cpu="$(part w | awk '{ gsub(/\(/, "", $5); print $5 }' | median)"
    curl="$(part c | awk '{ print $3 / 1000 }' | median)"
    ratio="$(paste <(part w | awk '{ print $3 }') <(part c | awk '{ print $3 / 1000 }') |
        awk '{ print $1 / $2 }' | median)"
    row "41 pages (1,000 transactions) vs curl, $latency ms" \
        "$window s, $(awk -v c="$window_cpu" 'BEGIN { printf "%.2f", c * 1000 / 41 }') ms CPU/page" "$curl s" \
        "time ratio $(printf '%.3f' "$ratio") (median of 3)"
done

# Retrieval at scale: 10,000 transactions (401 pages) on a site answering at once, three runs; the
# median page time over the last 100 pages against the first 100, and the resident size once the
# retrieval has ended (its peak beside it), medians of the three.
for _ in 1 2 3; do "$bin/bench_retrieval_growth" 10000 2>/dev/null; done >"$work/growth.txt"
growth() { sed -n "s/^growth.*first 100 \([0-9.]*\) ms, last 100 \([0-9.]*\) ms, ratio \([0-9.]*\); resident before \([0-9.]*\) MiB, after \([0-9.]*\) MiB, peak \([0-9.]*\) MiB$/\\$1/p" "$work/growth.txt" | median; }
row "10,000 transactions at 0 ms: page time, last 100 vs first 100" "$(growth 2) ms (median)" "$(growth 1) ms (median)" \
    "time ratio $(growth 3) (median of 3)"
row "Resident size after 10,000 transactions" "$(growth 5) MiB (peak $(growth 6))" "$(growth 4) MiB before retrieval" \
    "$(growth 5) MiB (median of 3, goal 45 MB)"

# The list of transactions alone (Google Benchmark, medians of 3): a page appended at the end of a
# retrieval of 10,000 (7,500 rows listed) against one at its start.
"$bin/bench_transaction_list" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null >"$work/list.txt"
per_page() { awk -F, -v name="\"AppendPages/listed:$1_median\"" '$1 == name { printf "%.2f", $NF * 1e6 }' "$work/list.txt"; }
row "TransactionList::Append, a page at 7,500 rows vs at 0" "$(per_page 7500) us a page" "$(per_page 0) us a page" \
    "time ratio $(awk -v a="$(per_page 7500)" -v b="$(per_page 0)" 'BEGIN { printf "%.2f", a / b }')"

# The command line: tolvam-cli list (41 pages) and leave (1000 posts) against curl, latency 30 ms.
BIN="$bin" bench/cli/cli_vs_curl.sh 30 >"$work/cli.txt" 2>/dev/null
while read -r what ours reference cpu requests; do
    case "$what" in
    list) measure="tolvam-cli list, 41 pages vs curl, latency 30 ms" ;;
    leave) measure="tolvam-cli leave, 1000 posts vs curl, latency 30 ms" ;;
    *) continue ;;
    esac
    row "$measure" "$ours s, $(awk -v c="$cpu" -v n="$requests" 'BEGIN { printf "%.2f", c * 1000 / n }') ms CPU/request" \
        "$reference s" \
        "time ratio $(awk -v a="$ours" -v b="$reference" 'BEGIN { printf "%.2f", a / b }')"
done <"$work/cli.txt"

# Posting: 1000 feedback posts through the window against curl posting the same bodies, three rounds;
# the ratio is the median of the rounds' ratios. The bare transport (no window) beside them says what
# Qt's own stack costs.
"$bin/bench_feedback_run" --posts 1000 --rounds 3 30 0 >"$work/posting.txt" 2>/dev/null
for latency in 30 0; do
    runs() { sed -n "s/^latency *$latency ms, \([0-9]*\) posts: window \([0-9.]*\) s (\([0-9.]*\) s CPU), bare transport \([0-9.]*\) s (\([0-9.]*\) s CPU), curl \([0-9.]*\) s; window\/curl \([0-9.]*\), transport\/curl \([0-9.]*\)$/\\$1/p" "$work/posting.txt" | median; }
    posts="$(runs 1)"
    [ -n "$posts" ] || continue
    row "$posts feedback posts vs curl, $latency ms" \
        "$(runs 2) s, $(awk -v c="$(runs 3)" -v n="$posts" 'BEGIN { printf "%.2f", c * 1000 / n }') ms CPU/post" "$(runs 6) s" \
        "time ratio $(runs 7) (median of 3)"
    row "  the bare transport, $latency ms" \
        "$(runs 4) s, $(awk -v c="$(runs 5)" -v n="$posts" 'BEGIN { printf "%.2f", c * 1000 / n }') ms CPU/post" "$(runs 6) s" \
        "time ratio $(runs 8) (median of 3)"
done

# Memory over a long run: 10,000 posts at 0 ms, resident size once the posts are done (the report's
# text included, before its window shows it) against the size before the click; and with the report
# shown in the results window.
"$bin/bench_feedback_run" --memory 10000 2>/dev/null |
    sed -n 's/^memory, \([0-9]*\) posts: before \([0-9.]*\) MiB, after \([0-9.]*\) MiB, grown \([0-9.]*\) MiB, report text \([0-9.]*\) MiB; with the report shown \([0-9.]*\) MiB.*$/\1 \2 \3 \4 \5 \6/p' |
    while read -r posts before after grown report shown; do
        row "$posts posts: resident size after vs before" "$after MiB (+$grown, report $report)" "$before MiB" \
            "memory ratio $(awk -v a="$after" -v b="$before" 'BEGIN { printf "%.2f", a / b }')"
        row "$posts posts: with the report shown" "$shown MiB" "$before MiB" \
            "memory ratio $(awk -v a="$shown" -v b="$before" 'BEGIN { printf "%.2f", a / b }')"
    done

# CPU while a post waits 10 s for its answer.
"$bin/bench_feedback_run" --wait 2>/dev/null |
    sed -n 's/^.*: \([0-9.]*\) s wall, \([0-9.]*\) s CPU (\([0-9.]*\) % of one core)$/\1 \2 \3/p' |
    while read -r wall cpu percent; do
        row "CPU while a post waits for a 10 s answer" "$cpu s CPU" "$wall s wall" "CPU share $percent %"
    done

# Start-up to the first painted main window against a minimal Qt Widgets window.
"$bin/bench_startup" 2>/dev/null |
    sed -n 's/^.*main window \([0-9.]*\) ms | minimal Qt Widgets window \([0-9.]*\) ms | time ratio \([0-9.]*\)$/\1 \2 \3/p' |
    while read -r ours reference ratio; do
        row "Start-up to first painted window vs minimal Qt" "$ours ms" "$reference ms" "time ratio $ratio"
    done

# Feedback history: a write (on the path of every post), and the history window's queries on a file
# of 100,000 rows, against the budget and goals they must stay within.
"$bin/bench_history" --dir "$work" 2>/dev/null >"$work/history.txt"
sed -n 's/^writes: .* mean \([0-9.]*\) ms, .* CPU \([0-9.]*\) ms per write | budget \([0-9.]*\) ms | mean\/budget \([0-9.]*\)$/\1 \2 \3 \4/p' \
    "$work/history.txt" | while read -r mean cpu budget ratio; do
    row "History write, mean of 1000" "$mean ms (CPU $cpu ms)" "$budget ms budget (2 % of 20 ms)" "budget share $ratio"
done
sed -n 's/^first rows: \([0-9]*\) rows, .* count \([0-9.]*\) ms, CPU \([0-9.]*\) ms .* | goal \([0-9]*\) ms | time\/goal \([0-9.]*\)$/\1 \2 \3 \4 \5/p' \
    "$work/history.txt" | while read -r rows ms cpu goal ratio; do
    row "History: first 100 of $rows rows, with count" "$ms ms (CPU $cpu ms)" "$goal ms goal" "goal share $ratio"
done
sed -n 's/^search: \([0-9]*\) keystrokes, median \([0-9.]*\) ms, worst \([0-9.]*\) ms, worst CPU \([0-9.]*\) ms .* | goal \([0-9]*\) ms | worst\/goal \([0-9.]*\)$/\1 \2 \3 \4 \5 \6/p' \
    "$work/history.txt" | while read -r keys median worst cpu goal ratio; do
    row "History search, worst of $keys keystrokes" "$worst ms (CPU $cpu, median $median)" "$goal ms goal" \
        "goal share $ratio"
done

# The history on the path of a feedback run: 1000 posts at 20 ms through the window, history on and off.
"$bin/bench_feedback_run" --history 2>/dev/null |
    sed -n 's/^history: \([0-9]*\) posts at 20 ms, history on \([0-9.]*\) s, off \([0-9.]*\) s; on\/off \([0-9.]*\)$/\1 \2 \3 \4/p' |
    while read -r posts on off ratio; do
        row "$posts posts at 20 ms, history on vs off" "$on s" "$off s" "time ratio $ratio (goal 1.02)"
    done
# The real history window on 100,000 rows: Ctrl+H to its first rows painted, and each search keystroke.
"$bin/bench_history" --dir "$work" --window 2>/dev/null >"$work/history-window.txt"
sed -n 's/^window open: .* median \([0-9.]*\) ms, worst \([0-9.]*\) ms .* | goal \([0-9]*\) ms | worst\/goal \([0-9.]*\)$/\1 \2 \3 \4/p' \
    "$work/history-window.txt" | while read -r median worst goal ratio; do
    row "History window: Ctrl+H to first rows, 100,000" "$worst ms worst (median $median)" "$goal ms goal" \
        "goal share $ratio"
done
sed -n 's/^window search: \([0-9]*\) keystrokes, median \([0-9.]*\) ms, worst \([0-9.]*\) ms | goal \([0-9]*\) ms | worst\/goal \([0-9.]*\)$/\1 \2 \3 \4 \5/p' \
    "$work/history-window.txt" | while read -r keys median worst goal ratio; do
    row "History window: search, worst of $keys keys" "$worst ms worst (median $median)" "$goal ms goal" \
        "goal share $ratio"
done
