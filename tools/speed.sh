#!/bin/bash
# Prints the two figures by which the engine's speed is judged. Needs valgrind and stockfish.
#
# Instructions are counted for an x86-64-v3 build, which makes them comparable between machines.
set -euo pipefail
cd "$(dirname "$0")/.."
PATH=$PATH:/usr/games

for tool in valgrind stockfish; do
    command -v $tool >/dev/null || { echo "Please install $tool" >&2 && exit 1; }
done
make >/dev/null
cmake -S . -B build/v3 -DARCH=x86-64-v3 >/dev/null
cmake --build build/v3 --parallel "$(nproc)" >/dev/null

instructions() { # program, input
    printf '%b' "$2" | valgrind --tool=callgrind --callgrind-out-file="$1.callgrind" "$1" 2>&1 |
        awk '/Collected/ { print $NF }'
}

milliseconds() { # program, input: the best of five runs
    for _ in 1 2 3 4 5; do
        start=$(date +%s%N)
        printf '%b' "$2" | "$1" >/dev/null
        echo $((($(date +%s%N) - start) / 1000000))
    done | sort -n | sed -n 1p
}

net() { # measure, program, command: less a run with empty input
    idle=$("$1" "$2" '')
    echo $(($("$1" "$2" "$3\n") - idle))
}

for edition in quelbo ostrik; do
    nodes=$(echo bench | build/$edition | awk '/^Nodes/ { print $2 }')
    count=$(net instructions build/v3/$edition bench)
    echo "$edition bench: $nodes nodes, $((count / nodes)) instructions per node"
done

ours=$(net milliseconds build/quelbo 'divide 6')
theirs=$(net milliseconds stockfish 'go perft 6')
awk "BEGIN { printf \"divide 6: $ours ms, %.2f times the speed of stockfish ($theirs ms)\n\", $theirs / $ours }"
