#!/usr/bin/env bash
# The layers of the build: fails when our libraries link in a loop, or when a
# folder includes a folder it must not see (data/ and state/ are the bottom of
# the game; the engine, the platform and the backend never see the game).
#   check_layers.sh <link graph: "library dependency" lines> <source root>
set -uo pipefail
graph="$1"
root="$2"
status=0

if [ ! -s "$graph" ]; then
  echo "no link graph at $graph"
  exit 1
fi
if ! loop=$(tsort "$graph" 2>&1 >/dev/null) || [ -n "$loop" ]; then
  echo "library cycle in the link graph:"
  echo "$loop"
  status=1
fi

# folder: the top folders its files may include from.
declare -A allowed=(
  [engine]="engine"
  [data]="data engine"
  [state]="state data engine"
  [platform]="platform engine"
  [backend]="backend data engine"
)
for folder in "${!allowed[@]}"; do
  [ -d "$root/$folder" ] || continue
  while IFS= read -r hit; do
    file="${hit%%:*}"
    target=$(sed -E 's/.*#include "([^"/]+)\/.*/\1/' <<<"$hit")
    if ! grep -qw -- "$target" <<<"${allowed[$folder]}"; then
      echo "$folder/ includes from above: ${file#$root/} includes $target/"
      status=1
    fi
  done < <(grep -rEn --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include "[^"/]+/' "$root/$folder")
done

# Nothing in the game includes the composition root or the executables.
for folder in server shell battle weapons collection economy modes; do
  [ -d "$root/$folder" ] || continue
  if grep -rEn --include='*.h' --include='*.cpp' '#[[:space:]]*include "(game|app)/' "$root/$folder"; then
    echo "$folder/ includes from above: the composition root or an executable"
    status=1
  fi
done

[ $status -eq 0 ] && echo "layers hold"
exit $status
