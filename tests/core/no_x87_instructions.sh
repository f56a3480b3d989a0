#!/usr/bin/env bash
# Built on the software 80-bit type, a program computes without the x87 at all: its disassembly holds
# no x87 instruction (their mnemonics, alone among x86-64's, begin with "f"). Lists the offenders.
#   no_x87_instructions.sh PROGRAM
set -euo pipefail
program=$1
found=$(objdump -d --no-show-raw-insn "$program" | awk -F'\t' '
  /^[0-9a-f]+ <.*>:$/ { function_name = $0 }
  NF >= 2 { split($2, words, " "); if (words[1] ~ /^f/) print function_name "  " words[1] }' | sort | uniq -c)
if [[ -n "$found" ]]; then
  echo "x87 instructions in $program:"
  echo "$found"
  exit 1
fi
echo "no x87 instruction in $program"
