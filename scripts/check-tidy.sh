#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when clang-tidy, with the repository's .clang-tidy (the bug-prone and performance
# checks), reports anything in the program's sources or in the headers they include. Run
# after a build of BUILD (default build): it reads BUILD/compile_commands.json and the
# headers that Qt's moc made there. The files are found in the tree
# (scripts/source-files.sh), so no .git is needed; finding none, or a build that compiled
# none of them, fails.
#
# clang-tidy spends most of a file's time matching its checks over the system headers it
# includes (Qt's and the standard library's), so the files of one target are checked
# together, as one translation unit that includes them all: each header is then matched
# once per target, not once per file. Files that do not compile together (two files with a
# helper of the same name) are checked apart.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "check-tidy: $build/compile_commands.json is missing: build $build first" >&2
  exit 1
fi
list=$(scripts/source-files.sh program) || exit 1
mapfile -t files <<<"$list"
# Every file must be one the build compiled: clang-tidy guesses the flags of any other, and
# a file that no target lists would be checked with the wrong ones or not at all.
missing=()
for file in "${files[@]}"; do
  grep -qF "\"file\": \"$PWD/$file\"" "$build/compile_commands.json" || missing+=("$file")
done
if [ ${#missing[@]} -ne 0 ]; then
  printf 'check-tidy: not in %s/compile_commands.json: %s\n' "$build" "${missing[*]}" >&2
  exit 1
fi

tidy_db=$PWD/$build/tidy
rm -rf "$tidy_db"
mkdir -p "$tidy_db/together" "$tidy_db/logs"
printf '%s\n' "${files[@]}" >"$tidy_db/files.txt"
# The build's commands, without its precompiled headers (they are GCC's and clang cannot
# read them; every file includes what it needs itself), and commands for files in together/
# that include several files of one target: together/TARGET.N.cpp, N from 0 to 7, each
# compiled as the target's files are. members.txt lists each target's files, singles.txt
# the files alone in their target.
slots=8
sed -e 's# -Winvalid-pch##g' -e 's# -include [^ ]*/cmake_pch\.hxx##g' \
  "$build/compile_commands.json" |
  awk -v root="$PWD" -v out="$tidy_db" -v slots="$slots" '
    function field(line, name) {
      sub("^  \"" name "\": \"", "", line)
      sub("\",?$", "", line)
      return line
    }
    function replace(text, old, new,    at) {
      at = index(text, old)
      return at ? substr(text, 1, at - 1) new substr(text, at + length(old)) : text
    }
    FNR == NR { wanted[root "/" $0] = 1; next }
    /^  "directory": / { directory = field($0, "directory"); next }
    /^  "command": / { command = field($0, "command"); next }
    /^  "file": / {
      file = field($0, "file")
      entries[++n] = "{\n  \"directory\": \"" directory "\",\n  \"command\": \"" command \
                     "\",\n  \"file\": \"" file "\"\n}"
      if (!(file in wanted)) next
      target = file
      if (match(command, /\/CMakeFiles\/[^ \/]+\.dir\//)) {
        target = substr(command, RSTART + 12, RLENGTH - 17)
      }
      if (!(target in count)) {
        order[++targets] = target
        first_command[target] = command
        first_directory[target] = directory
        first_file[target] = file
      }
      member[target, ++count[target]] = file
    }
    END {
      members = out "/members.txt"
      singles = out "/singles.txt"
      printf "" >members
      printf "" >singles
      for (t = 1; t <= targets; t++) {
        target = order[t]
        if (count[target] == 1) {
          print member[target, 1] >singles
          continue
        }
        for (m = 1; m <= count[target]; m++) print target "\t" member[target, m] >members
        command = first_command[target]
        object = command
        if (match(command, / -o [^ ]+/)) object = substr(command, RSTART + 4, RLENGTH - 4)
        for (slot = 0; slot < slots; slot++) {
          together = out "/together/" target "." slot ".cpp"
          line = replace(command, " -o " object, " -o " out "/together/" target "." slot ".o")
          line = replace(line, " -c " first_file[target], " -c " together)
          entries[++n] = "{\n  \"directory\": \"" first_directory[target] "\",\n  \"command\": \"" \
                         line "\",\n  \"file\": \"" together "\"\n}"
        }
      }
      print "["
      for (e = 1; e <= n; e++) print entries[e] (e < n ? "," : "")
      print "]"
    }' "$tidy_db/files.txt" - >"$tidy_db/compile_commands.json"

# tidy_one FILE: clang-tidy's report on FILE in logs/, and its exit status beside it.
tidy_one() {
  local name=${1//\//_}
  local status=0
  clang-tidy -p "$tidy_db" --quiet --extra-arg=-ferror-limit=0 "$1" \
    >"$tidy_db/logs/$name.log" 2>&1 || status=$?
  echo "$status" >"$tidy_db/logs/$name.status"
}
export tidy_db
export -f tidy_one
run_all() { xargs -P "$(nproc)" -n 1 bash -c 'tidy_one "$0"'; }

# together TARGET FILE...: sets `made` to the next free together/ file of TARGET, now
# including FILEs, or to nothing once the target's together/ files are used up.
declare -A next_slot
together() {
  local target=$1
  shift
  local slot=${next_slot[$target]:-0}
  made=
  [ "$slot" -lt "$slots" ] || return 0
  next_slot[$target]=$((slot + 1))
  made=$tidy_db/together/$target.$slot.cpp
  {
    echo "// Files of $target, checked together."
    printf '#include "%s"  // NOLINT(bugprone-suspicious-include)\n' "$@"
  } >"$made"
  printf '%s\n' "$target" "$@" >"$made.members"
}

# The first round: each target's files together, the files alone in theirs alone.
pending=()
mapfile -t singles <"$tidy_db/singles.txt"
[ -s "$tidy_db/singles.txt" ] && pending+=("${singles[@]}")
mapfile -t targets < <(cut -f 1 "$tidy_db/members.txt" | uniq)
for target in "${targets[@]}"; do
  mapfile -t own < <(awk -F '\t' -v t="$target" '$1 == t { print $2 }' "$tidy_db/members.txt")
  together "$target" "${own[@]}"
  pending+=("$made")
done
# A together/ file that clang cannot compile (two of its files define a helper of the same
# name) is split: the files that the errors name go on to a file of their own, the rest to
# another; where no file is named, or the target's together/ files run out, its files are
# checked one by one. Only runs that compiled count.
checked=()
while [ ${#pending[@]} -ne 0 ]; do
  printf '%s\n' "${pending[@]}" | run_all
  next=()
  for job in "${pending[@]}"; do
    log=$tidy_db/logs/${job//\//_}.log
    if [[ $job != "$tidy_db/together/"* ]] || ! grep -q '\[clang-diagnostic-error\]' "$log"; then
      checked+=("$job")
      continue
    fi
    mapfile -t own <"$job.members"
    target=${own[0]}
    own=("${own[@]:1}")
    named=()
    rest=()
    for file in "${own[@]}"; do
      if grep -qF "$file:" <(grep '\[clang-diagnostic-error\]' "$log"); then
        named+=("$file")
      else
        rest+=("$file")
      fi
    done
    if [ ${#named[@]} -ne 0 ] && [ ${#rest[@]} -ne 0 ]; then
      for part in named rest; do
        declare -n files_of=$part
        if [ ${#files_of[@]} -eq 1 ]; then
          next+=("${files_of[0]}")
        else
          together "$target" "${files_of[@]}"
          if [ -n "$made" ]; then next+=("$made"); else next+=("${files_of[@]}"); fi
        fi
        unset -n files_of
      done
    else
      next+=("${own[@]}")
    fi
  done
  pending=("${next[@]}")
done

failed=0
: >"$build/clang-tidy.log"
for job in "${checked[@]}"; do
  name=${job//\//_}
  cat "$tidy_db/logs/$name.log" >>"$build/clang-tidy.log"
  [ "$(cat "$tidy_db/logs/$name.status")" = 0 ] || failed=1
done
if [ "$failed" -ne 0 ]; then
  grep -E 'warning:|error:' "$build/clang-tidy.log" | sort -u >&2 || cat "$build/clang-tidy.log" >&2
  echo "check-tidy: clang-tidy reports the findings above" >&2
  exit 1
fi
echo "check-tidy: ${#files[@]} files clean (${#checked[@]} runs of clang-tidy)"
