#!/bin/sh
# Stands in for xdg-open, first in the PATH of a program under test, so that the program's web
# links open no browser: each call only appends its arguments, as one line, to the file that
# VX_OPENED_URLS names, where the test counts them.
if [ -z "${VX_OPENED_URLS:-}" ]; then
  echo "xdg-open stand-in: VX_OPENED_URLS names no file to note the address in" >&2
  exit 1
fi
printf '%s\n' "$*" >>"$VX_OPENED_URLS"
