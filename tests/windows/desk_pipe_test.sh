#!/bin/sh
# The desk's report of numerology.exe, redirected to a pipe, is the file's own
# bytes (CR LF, not CR CR LF) and equal to what -o writes; find answers there too.
#   desk_pipe_test.sh FOLDER-OF-THE-EXE EMULATOR...
set -eu
exe_dir=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$exe_dir/numerology.exe" "$work/"
cd "$work"
printf '\r\nDATE : Sun Jan 03 17:02:11 2027\r\nNAME : ASHA DEVI\r\nDOB  : 5/3/1980\r\n\t\t\t--------------\r\n' >numerology.txt
"$@" numerology.exe report "asha devi" 05-03-1980 </dev/null >piped.txt
"$@" numerology.exe report -o written.txt "asha devi" 05-03-1980 </dev/null
cmp piped.txt written.txt
grep -c "$(printf 'NAME : ASHA DEVI\r')" piped.txt >/dev/null
if grep -q "$(printf '\r\r')" piped.txt; then echo "a CR doubled"; exit 1; fi
"$@" numerology.exe find asha </dev/null | grep -q "ASHA DEVI"
echo "desk ok"
