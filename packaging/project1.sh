#!/bin/sh
# The lessons' videos are named relative to the working directory: start beside them.
cd "$(dirname "$(readlink -f "$0")")/../lib/project1" || exit 1
exec ./Project1 "$@"
