#!/usr/bin/env bash
# Runs every code and script block of the README, as a reader would:
#   readme.sh SOURCE BINARY WORK PREFIX
# in WORK, where build/ is the build tree BINARY, docs/ and examples/ are the
# checkout's, HOME is WORK/home and there is no display; PREFIX holds the
# installed library (for the C++ blocks).
#
# What runs a block is its language: sh (bash, stopping at the first failing
# command), script (the demo, headless), dfm (formview --shots; a lone
# control is put on a form), canvas (canvas-render), cpp (compiled with every
# installed header and run with a TForm* named form to put controls on).
# A script line's comment `# prints "TEXT"` must hold: TEXT is a line of the
# run's output. An HTML comment on the line before the fence changes that:
#   <!-- file: NAME -->       the block is the file NAME, written before anything runs;
#                             the text just before names it (`NAME`) for the reader
#   <!-- illustrative -->     the block is shown, never run (say why after a colon)
#   <!-- qt -->               the block runs where the build has the Qt host (else skipped)
#   <!-- gtk -->              the block runs where the build has the GTK host (else skipped)
#   <!-- imgui -->            the block runs where the build has the ImGui host (else skipped)
set -euo pipefail
source=$1 binary=$2 work=$3 prefix=$4
readme="$source/README.md"

rm -rf "$work"
mkdir -p "$work/home" "$work/.blocks"
ln -s "$binary" "$work/build"
ln -s "$source/docs" "$work/docs"
ln -s "$source/examples" "$work/examples"
export HOME="$work/home"
unset DISPLAY

fail() {
  echo "README.md:$1: $2" >&2
  failed=1
}

# Splits the README into .blocks/LINE (the text) and .blocks/index
# (LINE LANGUAGE MARKER per block; LINE is the fence's).
# A fence may be indented (a block inside a list item): so is its text.
parse() {
  local n=0 line text previous="" fence=0 indent=0 start=0 lang="" marker=""
  while IFS= read -r line || [[ -n "$line" ]]; do
    n=$((n + 1))
    text=${line#"${line%%[! ]*}"}
    if ((fence)); then
      if [[ "$text" == '```' ]]; then
        fence=0
        printf '%s\t%s\t%s\n' "$start" "$lang" "$marker" >>"$work/.blocks/index"
      else
        printf '%s\n' "${line:$((${#line} - ${#text} < indent ? ${#line} - ${#text} : indent))}" \
          >>"$work/.blocks/$start"
      fi
      continue
    fi
    if [[ "$text" == '```'* ]]; then
      fence=1 indent=$((${#line} - ${#text})) start=$n lang=${text#'```'} marker=""
      [[ "$previous" =~ ^\<!--\ (.*)\ --\>$ ]] && marker=${BASH_REMATCH[1]}
      : >"$work/.blocks/$start"
    fi
    [[ -n "$text" ]] && previous=$text
  done <"$readme"
}

write_files() {
  local start lang marker name
  while IFS=$'\t' read -r start lang marker; do
    [[ "$marker" == file:* ]] || continue
    name=${marker#file: }
    if [[ "$name" == /* || "$name" == *..* ]]; then
      fail "$start" "a file block names a file inside the work folder, not '$name'"
      continue
    fi
    # The comment is invisible on the page: the text before says the name.
    sed -n "$((start > 12 ? start - 12 : 1)),$((start - 1))p" "$readme" | grep -qF -- "\`$name\`" ||
      fail "$start" "the text before the block does not name its file \`$name\`"
    mkdir -p "$work/$(dirname "$name")"
    cp "$work/.blocks/$start" "$work/$name"
  done <"$work/.blocks/index"
}

# run START WHAT COMMAND...: runs COMMAND in the work folder; its output is
# shown when it fails.
run() {
  local start=$1 what=$2
  shift 2
  if ! (cd "$work" && "$@") >"$work/.blocks/$start.out" 2>&1; then
    fail "$start" "$what failed:"
    sed 's/^/    /' "$work/.blocks/$start.out" >&2
  fi
}

# check_prints START: each `# prints "TEXT"` of a script block is a line
# of what the script printed.
check_prints() {
  local start=$1 want
  while IFS= read -r want; do
    grep -qxF -- "$want" "$work/.blocks/$start.out" || fail "$start" "the script did not print '$want'"
  done < <(sed -n 's/.*# prints "\(.*\)"$/\1/p' "$work/.blocks/$start")
}

# A resource whose root is a lone control goes on a form.
as_form() {
  if head -n 1 "$1" | grep -q ': TForm$'; then
    cat "$1"
  else
    printf 'object ReadmeForm: TForm\n  ClientWidth = 400\n  ClientHeight = 300\n'
    sed 's/^/  /' "$1"
    printf 'end\n'
  fi
}

# Every cpp block in one program, each in a function of its own run with a
# fresh form; compile errors and exceptions name the README line.
run_fragments() {
  [[ -s "$work/.blocks/fragments" ]] || return 0
  local program="$work/.blocks/fragments.cpp" start
  {
    # The hosts' headers need their toolkits: their own sections build them.
    (cd "$prefix/include/qxglowpanel" && find . -name '*.hpp' -not -path './hosts/*' | sort | sed 's|^\./\(.*\)|#include "\1"|')
    printf '#include <exception>\n#include <iostream>\n\nnamespace {\n'
    while read -r start; do
      printf '\nvoid Block%s([[maybe_unused]] TForm* form) {\n#line %s "README.md"\n' "$start" $((start + 1))
      cat "$work/.blocks/$start"
      printf '}\n'
    done <"$work/.blocks/fragments"
    printf '\n}  // namespace\n\nint main() {\n    RegisterGlowpanelClasses();\n    int failed = 0;\n'
    printf '    const struct {\n        int Line;\n        void (*Run)(TForm*);\n    } blocks[] = {\n'
    while read -r start; do printf '        {%s, Block%s},\n' "$start" "$start"; done <"$work/.blocks/fragments"
    printf '    };\n    for (const auto& block : blocks) {\n        try {\n'
    printf '            TForm form(nullptr);\n            form.SetBounds(0, 0, 400, 300);\n'
    printf '            block.Run(&form);\n        } catch (const std::exception& e) {\n'
    printf '            std::cerr << "README.md:" << block.Line << ": " << e.what() << std::endl;\n'
    printf '            failed = 1;\n        }\n    }\n    return failed;\n}\n'
  } >"$program"
  local pc
  pc=$(dirname "$(find "$prefix" -name qxglowpanel.pc)")
  # shellcheck disable=SC2046  # the flags are separate words
  if ! c++ -std=c++20 -Wall -Wextra "$program" -o "$work/.blocks/fragments" \
      $(PKG_CONFIG_PATH="$pc" pkg-config --cflags --libs qxglowpanel) 2>"$work/.blocks/fragments.out"; then
    echo "the cpp blocks do not compile:" >&2
    cat "$work/.blocks/fragments.out" >&2
    failed=1
    return
  fi
  (cd "$work" && .blocks/fragments) || failed=1
}

failed=0
parse
write_files
: >"$work/.blocks/fragments"
while IFS=$'\t' read -r start lang marker; do
  [[ "$marker" == file:* || "$marker" == illustrative* ]] && continue
  # A host's block where the build has that host: QX_QT, QX_GTK, QX_IMGUI in its cache.
  [[ "$marker" == qt || "$marker" == gtk || "$marker" == imgui ]] &&
    ! grep -q "^QX_${marker^^}:INTERNAL=ON\$" "$work/build/CMakeCache.txt" && continue
  block="$work/.blocks/$start"
  case $lang in
  sh) run "$start" "the sh block" bash -eo pipefail "$block" ;;
  script)
    run "$start" "the script" build/demo/qxGlowpanelSamples --headless --script "$block"
    check_prints "$start"
    ;;
  dfm)
    as_form "$block" >"$block.dfm"
    run "$start" "the resource" build/tools/formview "$block.dfm" --shots "$block.shots"
    ;;
  canvas) run "$start" "the canvas case" build/tools/canvas-render "$block" "$block.png" ;;
  cpp) echo "$start" >>"$work/.blocks/fragments" ;;
  *) fail "$start" "nothing runs a '$lang' block: write sh, script, dfm, canvas or cpp, or mark it
    <!-- file: NAME --> or <!-- illustrative: why -->" ;;
  esac
done <"$work/.blocks/index"
run_fragments
if ((failed)); then exit 1; fi
echo "every block of the README runs"
