# Sourced by the script tests. said WHAT WANT WORDS: the program run WHAT
# (its exit status in $status, what it printed in $out) ended with WANT and
# said WORDS; each miss is printed as a FAIL line, with what it said, and
# sets fail=1.
said() {
  local what=$1 want=$2 words=$3
  if [[ $status != "$want" ]]; then
    echo "FAIL: $what ended with status $status, not $want"
    fail=1
  fi
  if ! grep -qF -- "$words" <<<"$out"; then
    echo "FAIL: $what did not say \"$words\"; it said:"
    sed 's/^/  | /' <<<"$out" | head -8
    fail=1
  fi
}
